// Builds and "Sortear" of the Quina composite combiner: the builders' table, the checks, the
// lines in row order, "Parar", the cap, the mirror file and the draw's refusals.
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_quina.h"

#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;

namespace {
// Compared as the caption of the refusal dialogs, apart from their message texts.
const QString Attention = QString::fromUtf8("A T E N Ç Ã O");
} // namespace

// Each test opens a new combiner, sets its four sizes, clicks numbers on the pad and presses a
// button by its name. The answer to the count question and the step to run midway are arranged
// before the press, because the checks right after it already read the finished result.
class QuinaBuildTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFresh<TFTrevanorcomposto_quina>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Runs after each test function and each data row. Several checks compare the whole list of
    // dialog texts, so they rely on no message being left from the test before.
    void cleanup() { f->closeAll(); }

    void gamesOfTheTable_data()
    {
        // F counts the fixed numbers, P the numbers per group, G the groups and D the numbers per
        // game. A game takes (D - F) / P groups: the first row takes 10 / 5 = 2 of its 3 groups,
        // which gives three games.
        QTest::addColumn<QList<int>>("sizes");   // F, P, G, D
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("games");
        QTest::newRow("two of three groups, rows in order")
            << QList<int>{0, 5, 3, 10} << range(1, 15)
            << QStringList{"01 02 03 04 05 06 07 08 09 10", "01 02 03 04 05 11 12 13 14 15",
                           "06 07 08 09 10 11 12 13 14 15"};
        // The first F clicks, 70 and 60, are the fixed numbers and the next ones fill the groups,
        // three each. (8 - 2) / 3 = 2 groups make the one game, in click order with the fixed
        // numbers at its end.
        QTest::newRow("groups then the fixed numbers, unsorted")
            << QList<int>{2, 3, 2, 8} << QList<int>{70, 60, 31, 32, 33, 11, 12, 13}
            << QStringList{"31 32 33 11 12 13 70 60"};
        QTest::newRow("the fixed number alone") << QList<int>{1, 0, 0, 1} << QList<int>{44} << QStringList{"44"};
        // 80 is fixed, and five clicks for three groups of two leave the third group with only 5.
        // Each game takes (3 - 1) / 2 = 1 group, so the two full groups give one game each.
        QTest::newRow("short row left out while F > 0")
            << QList<int>{1, 2, 3, 3} << QList<int>{80, 1, 2, 3, 4, 5} << QStringList{"01 02 80", "03 04 80"};
    }
    void gamesOfTheTable()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, games);
        auto *w = open();
        // The list fetched above hides the helper of the same name, so the call has to be
        // qualified.
        CompositeSteps::sizes(w, sizes[0], sizes[1], sizes[2], sizes[3]);
        click(w, clicks);
        QString caption;
        // The title is copied while the build runs, so the later check sees the progress text
        // whatever the title is once the build has ended.
        duringBuild(w, [w, &caption] { caption = w->gboxProgress->title(); });
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos4"));
        QCOMPARE(lines(w->box(4)), games);
        QCOMPARE(caption, QStringLiteral("Montando %1 jogos: ").arg(games.size()));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        QVERIFY(w->boxView(4)->isVisible());
        QVERIFY(f->dialogs->texts().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("message");
        // With no fixed number, 9 cannot be made up of whole groups of 2.
        QTest::newRow("D not formed") << QList<int>{0, 2, 5, 9} << range(1, 10)
                                      << QString::fromUtf8("Nr de dezenas não forma jogo.");
        QTest::newRow("no group") << QList<int>{0, 0, 0, 1} << QList<int>{} << QStringLiteral("Nenhum grupo para formar jogo.");
        QTest::newRow("fixed missing") << QList<int>{2, 0, 0, 2} << QList<int>{5} << QStringLiteral("Faltando informar dezena fixa.");
        // With F = 0 a half-filled group is refused, while the games table leaves such a group out
        // for F = 1.
        QTest::newRow("group cell missing") << QList<int>{0, 2, 2, 4} << QList<int>{1, 2, 3}
                                            << QStringLiteral("Faltando informar dezena(s) em um ou mais grupos.");
        // 80 is fixed and the second group holds only 3, so it drops out. A game needs (5 - 1) / 2
        // = 2 groups and one is left.
        QTest::newRow("no combination") << QList<int>{1, 2, 2, 5} << QList<int>{80, 1, 2, 3}
                                        << QString::fromUtf8("Não é possível montar quantidade de jogos com as configurações indicadas.");
    }
    void refusals()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, message);
        auto *w = open();
        CompositeSteps::sizes(w, sizes[0], sizes[1], sizes[2], sizes[3]);
        click(w, clicks);
        // The line and the label are set first to tell two effects apart: a refused build keeps
        // the box's line but still clears its label.
        fill(w->box(2), {"01 02"});
        w->boxLabel(2)->setText(QStringLiteral("Jogos2"));
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(f->dialogs->texts(), QStringList{message});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, Attention);
        QCOMPARE(lines(w->box(2)), QStringList{"01 02"});
        QVERIFY(w->boxLabel(2)->text().isEmpty());
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    }

    void countsKeepsAndCaption()
    {
        auto *w = open();
        // C(13, 5) = 1287 games: the caption groups thousands.
        CompositeSteps::sizes(w, 0, 1, 13, 5);
        click(w, range(1, 13));
        QString caption;
        duringBuild(w, [w, &caption] { caption = w->gboxProgress->title(); });
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(caption, QStringLiteral("Montando 1.287 jogos: "));
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("1287 jogos com 5 números "));
        // Two asked: the leading ones.
        f->answerCount(2);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02 03 04 05", "01 02 03 04 06"}));
        // Kept: appended.
        w->keepBox(2)->setChecked(true);
        QCOMPARE(w->keepBox(2)->text(), QString::fromUtf8("Não apagar jogos desta caixa abaixo"));
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(w->box(2).count(), 3);
        // Cancelled question: box kept, label left empty.
        f->answerCount(-1);
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QVERIFY(w->box(3).isEmpty());
        QVERIFY(w->boxLabel(3)->text().isEmpty());
        // Boxes 2 and 3 skip the question when asked to; box 4 still asks.
        w->SkipCountQuestion = true;
        w->names().press(QStringLiteral("btnMontarJogos3"));
        // No answer is queued for this press, and the whole count is built.
        QCOMPARE(w->box(3).count(), 1287);
        f->answerCount(3);
        w->names().press(QStringLiteral("btnMontarJogos4"));
        // 3 instead of 1287 shows that the answer was used although the flag is still set.
        QCOMPARE(w->box(4).count(), 3);
    }

    void stopKeepsOnlyWhatTheBoxKeeps()
    {
        auto *w = open();
        // 20 groups of one number, taken five at a time, make C(20, 5) = 15504 games.
        CompositeSteps::sizes(w, 0, 1, 20, 5);
        click(w, range(1, 20));
        // Box 1 keeps the lines made so far.
        duringBuild(w, [w] { w->names().press(QStringLiteral("btnCancelarMontagem")); }, 10);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        // How many lines exist when the stop lands is not fixed, so only bounds are checked: above
        // 0 shows that lines were kept, below 15504 that the build did not finish.
        QVERIFY(w->box(1).count() > 0 && w->box(1).count() < 15504);
        QVERIFY(w->boxLabel(1)->text().startsWith(QString::number(w->box(1).count()) + QStringLiteral(" jogos")));
        QVERIFY(w->boxView(1)->isVisible());
        // Box 4 ends empty.
        duringBuild(w, [w] { w->names().press(QStringLiteral("btnCancelarMontagem")); }, 10);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos4"));
        QVERIFY(w->box(4).isEmpty());
        QVERIFY(w->boxView(4)->isVisible());
        // Box 2 kept: its earlier lines stay, this build's go.
        fill(w->box(2), {"70 71 72 73 74"});
        w->keepBox(2)->setChecked(true);
        duringBuild(w, [w] { w->names().press(QStringLiteral("btnCancelarMontagem")); }, 10);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(lines(w->box(2)), QStringList{"70 71 72 73 74"});
    }

    void capRefusedBeforeAnythingChanges()
    {
        auto *w = open();
        // 40 groups of one number, taken ten at a time, make C(40, 10) = 847,660,528 games.
        CompositeSteps::sizes(w, 0, 1, 40, 10);
        click(w, range(1, 40));
        fill(w->box(5), {"01"});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos5"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de jogos muito grande: 847.660.528. Escolha no máximo "
                                               "10.000.000 jogos.")});
        QCOMPARE(lines(w->box(5)), QStringList{"01"});
    }

    void mirrorFileAlsoWhenEmpty()
    {
        auto *w = open();
        const QString file = f->folder->file(QStringLiteral("mespelho.txt"));
        // With D = P each group is a game by itself, hence two lines in the file, each ended by CR
        // LF.
        CompositeSteps::sizes(w, 0, 2, 2, 2);
        click(w, {1, 2, 3, 4});
        w->boxLabel(2)->setText(QStringLiteral("Jogos2"));
        f->answerCount();
        w->names().press(QStringLiteral("SpeedButton10"));
        QCOMPARE(f->folder->readFile(QStringLiteral("mespelho.txt")), QByteArray("01 02\r\n03 04\r\n"));
        // The games go to the file, yet box 2's label is rewritten, and the page does not change
        // to the games tab as it does after a build into box 4.
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Nenhum jogo"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        f->answerCount(-1);
        w->names().press(QStringLiteral("SpeedButton10"));
        // Checked apart from the content, to tell an empty file from an absent one.
        QVERIFY(QFile::exists(file));
        QCOMPARE(f->folder->readFile(QStringLiteral("mespelho.txt")), QByteArray());
    }

    void drawDealsThePool()
    {
        auto *w = open();
        // Chosen before the clicks, so that these mark pool numbers instead of filling fixed and
        // group cells.
        w->rdoSortearDezenas->setChecked(true);
        CompositeSteps::sizes(w, 1, 4, 2, 9);
        click(w, range(1, 20));
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->texts().isEmpty());
        QList<int> placed;
        int red = 0, green = 0, black = 0;
        for (int n = 1; n <= 20; ++n) {
            const QColor c = w->padButtons()->numberColor(n);
            red += c == Red;
            green += c == Green;
            black += c == Black;
            // Both passes collect in ascending order, so comparing the lists compares the sets of
            // numbers, whatever colour each one got.
            if (c != Black)
                placed << n;
        }
        // One fixed number is red, 2 groups of 4 are green, and the other 20 - 9 = 11 pool numbers
        // stay black.
        QCOMPARE(red, 1);
        QCOMPARE(green, 8);
        QCOMPARE(black, 11);
        QVERIFY(w->rdoSortearDezenas->isChecked());
        // Again: the same nine numbers.
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QList<int> again;
        for (int n = 1; n <= 20; ++n)
            if (w->padButtons()->numberColor(n) != Black)
                again << n;
        QCOMPARE(again, placed);
    }

    void drawRefusals()
    {
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        // The draw needs 1 + 4 × 2 = 9 numbers and the pool gets 8.
        CompositeSteps::sizes(w, 1, 4, 2, 9);
        click(w, range(1, 8));
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Nr de pedras insuficientes.")});
        f->dialogs->clear();

        w->rdoEscolherFixas->setChecked(true);
        // Two fixed numbers are needed and only 5 is clicked. Number 6 enters the pool through the
        // pad itself, not by a click, and the missing fixed number is the one message expected.
        CompositeSteps::sizes(w, 2, 1, 2, 4);
        click(w, {5});
        w->pad().SetNumberState(6, Groups::CombinerPad::Pool);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Escolha as dezenas fixas.")});
    }
};

QTEST_MAIN(QuinaBuildTest)
#include "tst_quina_build.moc"
