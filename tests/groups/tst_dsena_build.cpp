// Builds and "Sortear" of the Dupla Sena composite combiner: checks in their order, the
// lines, keep boxes, "Parar" per box, the count texts per box, the cap and the draw.
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;

// Fills the pad by clicks, presses a build or draw button and compares the box lines, the dialog
// texts and the current tab. The data-driven test covers one small build or refusal per row, while
// the later tests use larger pads where stopping, limiting and the cap matter. Clicks fill the
// fixed cells first and then the groups row by row, so the order of the click lists decides which
// number lands where. The answer to the count question is set before the press that asks it.
class DuplaSenaBuildTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_dsena *open() { return f->openFresh<TFTrevanorcomposto_dsena>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this after each data row as well, so every row of builds() starts without open
    // windows.
    void cleanup() { f->closeAll(); }

    void builds_data()
    {
        QTest::addColumn<QList<int>>("sizes");   // F, P, G, D
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QString>("message");
        // Click 7 goes to the fixed cell, the rest to groups 1 2 3, 4 5 6 and 8 9 10. D = 7 leaves
        // 6 numbers after the fixed one, which is two groups of three, and three groups give three
        // pairs. The fixed number is written last.
        QTest::newRow("the example") << QList<int>{1, 3, 3, 7} << QList<int>{7, 1, 2, 3, 4, 5, 6, 8, 9, 10}
                                     << QStringList{"01 02 03 04 05 06 07", "01 02 03 08 09 10 07",
                                                    "04 05 06 08 09 10 07"}
                                     << QString();
        // With D equal to F no group is needed, and the numbers keep their click order, 30 before
        // 20.
        QTest::newRow("fixed numbers alone") << QList<int>{2, 0, 0, 2} << QList<int>{30, 20}
                                             << QStringList{"30 20"} << QString();
        QTest::newRow("no group") << QList<int>{0, 0, 0, 1} << QList<int>{} << QStringList{}
                                  << QStringLiteral("Nenhum grupo para formar jogo.");
        // One click leaves the second fixed cell and both groups empty, so the text shows which
        // check comes first.
        QTest::newRow("fixed cell empty, groups not looked at")
            << QList<int>{2, 3, 2, 8} << QList<int>{5} << QStringList{} << QStringLiteral("Faltando informar dezena fixa.");
        // Five clicks for 2 x 3 = 6 cells leave the last cell of group 2 empty.
        QTest::newRow("group cell empty") << QList<int>{0, 3, 2, 6} << QList<int>{1, 2, 3, 4, 5} << QStringList{}
                                          << QStringLiteral("Faltando informar dezena(s) em um ou mais grupos.");
        // All ten cells are filled, so only the size can fail: 8 - 1 = 7 is not a multiple of 3.
        QTest::newRow("D not formed") << QList<int>{1, 3, 3, 8} << range(1, 10) << QStringList{}
                                      << QString::fromUtf8("Nr de dezenas não forma jogo.");
        // The groups are those of the "group cell empty" row, 1 2 3 and 4 5 with a gap, but one
        // fixed number is added. D = 7 needs two whole groups and only one is complete, so the
        // count of possible games is zero and that message is expected.
        QTest::newRow("short group 2 left out")
            << QList<int>{1, 3, 2, 7} << QList<int>{7, 1, 2, 3, 4, 5} << QStringList{}
            << QString::fromUtf8("Não é possível montar quantidade de jogos com as configurações indicadas.");
    }
    void builds()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, games);
        QFETCH(QString, message);
        auto *w = open();
        // The qualifier is needed because the fetched variable sizes hides the helper function of
        // the same name.
        CompositeSteps::sizes(w, sizes[0], sizes[1], sizes[2], sizes[3]);
        click(w, clicks);
        // A marker line: a successful build must replace it, a refused one must leave it alone.
        fill(w->box(6), {"99"});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos6"));
        // An empty message column marks a row that builds; it moves on to the games tab, while a
        // refusal stays on the settings tab and writes no label.
        if (message.isEmpty()) {
            QCOMPARE(lines(w->box(6)), games);
            QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        } else {
            QCOMPARE(f->dialogs->texts(), QStringList{message});
            QVERIFY(!f->dialogs->shown().isEmpty());
            QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
            QCOMPARE(lines(w->box(6)), QStringList{"99"});
            QVERIFY(w->boxLabel(6)->text().isEmpty());
            QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        }
    }

    void keepsStopsAndCounts()
    {
        auto *w = open();
        // Twenty groups of one number with D = 5 allow C(20, 5) = 15504 games, the upper limit
        // used further down.
        CompositeSteps::sizes(w, 0, 1, 20, 5);
        click(w, range(1, 20));
        // Box 4 kept: appended; box 5 always emptied.
        fill(w->box(4), {"old"});
        w->keepBox(4)->setChecked(true);
        QCOMPARE(w->keepBox(4)->objectName(), QStringLiteral("concatenar4A"));
        f->answerCount(2);
        w->names().press(QStringLiteral("btnMontarJogos4"));
        // A count of 2 takes the first two combinations, in which the last number advances first,
        // and puts them after the old line.
        QCOMPARE(lines(w->box(4)), (QStringList{"old", "01 02 03 04 05", "01 02 03 04 06"}));
        fill(w->box(5), {"old"});
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos5"));
        QCOMPARE(lines(w->box(5)), QStringList{"01 02 03 04 05"});
        // Cancel: nothing listed, lines kept.
        f->answerCount(-1);
        // A build that goes ahead empties box 5, so the surviving line requires the cancel to take
        // effect before the emptying.
        w->names().press(QStringLiteral("btnMontarJogos5"));
        QCOMPARE(lines(w->box(5)), QStringList{"01 02 03 04 05"});

        // "Parar": box 2 ends empty (kept lines stay), boxes 1 and 7 keep what was listed.
        for (const char *button : {"btnMontarJogos2", "btnMontarJogos1", "btnMontarJogos7"}) {
            // The stop has to be arranged before the press, because it must arrive while that
            // build is still running.
            duringBuild(w, [w] { w->names().press(QStringLiteral("btnCancelarMontagem")); }, 10);
            f->answerCount();
            w->names().press(QLatin1String(button));
        }
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(w->boxView(2)->isVisible());
        // More than zero shows that listed lines stayed, fewer than 15504 that the stop came
        // before the end.
        QVERIFY(w->box(1).count() > 0 && w->box(1).count() < 15504);
        QVERIFY(w->box(7).count() > 0 && w->box(7).count() < 15504);
        // Box 3 shows the other half of the rule: with its keep box ticked, a stop drops the new
        // lines and goes back to the ones from before the build.
        fill(w->box(3), {"kept"});
        w->keepBox(3)->setChecked(true);
        duringBuild(w, [w] { w->names().press(QStringLiteral("btnCancelarMontagem")); }, 10);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QCOMPARE(lines(w->box(3)), QStringList{"kept"});

        // The count texts of boxes 1, 4 and 9 for 120 lines of seven numbers.
        for (int k : {1, 4, 9}) {
            w->box(k).clear();
            for (int i = 0; i < 120; ++i)
                w->box(k).add(QStringLiteral("01 02 03 04 05 06 07"));
            // The lines were added directly and not by a build, so the count text is requested by
            // hand.
            w->GameCountText(k);
        }
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("120 jogos com 7 números"));
        QCOMPARE(w->boxLabel(4)->text(), QString::fromUtf8("120 jogos com 7 números por jogo"));
        // The trailing space belongs to the text of box 9 and is compared as well.
        QCOMPARE(w->boxLabel(9)->text(), QString::fromUtf8("120 jogos com 7 números "));
    }

    void capRefusedBeforeAnythingChanges()
    {
        auto *w = open();
        // Fifty groups of one with D = 6 give C(50, 6) = 15,890,700 games, above the limit of
        // 10,000,000.
        CompositeSteps::sizes(w, 0, 1, 50, 6);
        click(w, range(1, 50));
        fill(w->box(8), {"01"});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos8"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de jogos muito grande: 15.890.700. Escolha no máximo "
                                               "10.000.000 jogos.")});
        QCOMPARE(lines(w->box(8)), QStringList{"01"});
        // C(50, 25) passes what a count can hold: the zero-count message, before the question.
        f->dialogs->clear();
        // The pad stays as it is and only D changes; C(50, 25) is about 1.26 x 10^14.
        w->spinDezenasPorJogo->setValue(25);
        w->names().press(QStringLiteral("btnMontarJogos8"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Não é possível montar quantidade de jogos com as configurações indicadas.")});
        QCOMPARE(lines(w->box(8)), QStringList{"01"});
    }

    void drawFromThePool()
    {
        auto *w = open();
        // The mode is chosen before the sizes because switching between manual and pool resets the
        // pad and the spin boxes.
        w->rdoSortearDezenas->setChecked(true);
        CompositeSteps::sizes(w, 1, 3, 2, 7);
        // The cells need 1 + 2 x 3 = 7 numbers, so six marked ones are one too few.
        click(w, range(1, 6));
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Nr de pedras insuficientes.")});
        f->dialogs->clear();
        // Ten marked: seven placed, the other three stay grey.
        click(w, range(7, 10));
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->texts().isEmpty());
        int grey = 0;
        for (int n = 1; n <= 10; ++n)
            grey += w->padButtons()->numberColor(n) == Grey;
        QCOMPARE(grey, 3);
        QVERIFY(!w->pad().grids().fixedCell(0).isEmpty());
        // Indices start at zero: this is the third cell of the second group, the last one to be
        // filled.
        QVERIFY(!w->pad().grids().groupCell(1, 2).isEmpty());
        QVERIFY(w->isPoolMode());
        // G = 0.
        w->spinNrGrupos->setValue(0);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Nr de grupos não definido.")});
    }
};

QTEST_MAIN(DuplaSenaBuildTest)
#include "tst_dsena_build.moc"
