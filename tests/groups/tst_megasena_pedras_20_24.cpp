// "20 Pedras" and "24 pedras" of the Mega-Sena composite combiner: what each macro builds or
// sends, the tab spins, the guard, the mirror steps and the anchors of other tabs.
#include "MegaSenaStonesSupport.h"
#include "ToolWindows.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

class MegaSenaPedras2024Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    const QString mustBuild = QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");
    const QString emptySend = QStringLiteral("Carregue um arquivo para poder enviar");

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // Where the games end: "sent" (the one send) or "box k"; how many, of how many numbers.
    void yields_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        // 2 passes of C(9, 4) games of 10, each of them a matrix giving one game of 6.
        QTest::newRow("201 jogos") << "rb_20_1" << "SpeedButton22" << "SpinEdit5" << 1 << "box 2" << 252 << 6;
        QTest::newRow("jogos c/3") << "rb_20_4" << "SpeedButton127" << "SpinEdit5" << 1 << "box 1" << 66 << 3;
        QTest::newRow("jogos c/3 R 2") << "rb_20_4" << "SpeedButton127" << "SpinEdit5" << 2 << "box 1" << 132 << 3;
        QTest::newRow("four groups of 5") << "rb_20_3" << "SpeedButton115" << "SpinEdit5" << 1 << "box 1" << 16 << 5;
        QTest::newRow("24 jogos") << "rb_25" << "spb_25" << "SpinEdit6" << 1 << "sent" << 24 << 6;
        QTest::newRow("60 jogos") << "rb_24_2" << "SpeedButton32" << "SpinEdit6" << 1 << "sent" << 432 << 6;
        QTest::newRow("60 jogos R 0") << "rb_24_2" << "SpeedButton32" << "SpinEdit6" << 0 << "sent" << 432 << 6;
        QTest::newRow("60 jogos R 3") << "rb_24_2" << "SpeedButton32" << "SpinEdit6" << 3 << "sent" << 432 << 6;
        QTest::newRow("mirror") << "rb_24_3" << "SpeedButton56" << "SpinEdit6" << 1 << "sent" << 72 << 6;
        QTest::newRow("2 of 12") << "rb_24_4" << "SpeedButton57" << "SpinEdit6" << 1 << "sent" << 20 << 12;
        QTest::newRow("2 of 12 R 2") << "rb_24_4" << "SpeedButton57" << "SpinEdit6" << 2 << "sent" << 40 << 12;
        QTest::newRow("4 of 6 D 12") << "rb_24_5" << "SpeedButton59" << "SpinEdit6" << 1 << "sent" << 6 << 12;
    }
    void yields()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(QString, spin);
        QFETCH(int, repeat);
        QFETCH(QString, where);
        QFETCH(int, games);
        QFETCH(int, size);
        auto *w = openMegaSena();
        run(w, radio, spin.toLatin1().constData(), repeat, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QList<QList<int>> got;
        if (where == QLatin1String("sent")) {
            QCOMPARE(f->sender->sent.size(), 1);
            QCOMPARE(f->sender->sent[0].gameCode, 4u);
            got = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        } else {
            QVERIFY(f->sender->sent.isEmpty());
            got = numbersOf(w->box(where.mid(4).toInt()));
        }
        QCOMPARE(got.size(), games);
        QVERIFY(allOfSize(got, size));
        checkRunEnded(w);
        if (where == QLatin1String("sent")) {
            // "24 pedras" ends emptied, on its anchor (the mirror macro on "Retirar Pedras"' one).
            for (int b = 1; b <= w->boxCount(); ++b)
                QVERIFY2(w->box(b).isEmpty(), qPrintable(QStringLiteral("box %1").arg(b)));
            QCOMPARE(w->matrices().count(), 0);
            QVERIFY(checked(w, button == QLatin1String("SpeedButton56") ? "RadioButton2" : "RadioButton6"));
            QVERIFY(!checked(w, "concatenar1"));
        } else {
            // "20 Pedras" leaves its boxes, keep boxes and radio as the run made them.
            QVERIFY(checked(w, radio.toLatin1().constData()));
            QVERIFY(checked(w, "concatenar1"));
            QCOMPARE(w->box(4).count(), 1);
        }
    }

    // "24 jogos" through the mirror: the complements of box 1's games of 18 within the 24.
    void mirrorSendsComplementsWithinTheSeed()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_24_3"), "SpinEdit6", 1, QStringLiteral("SpeedButton56"));
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent.value(0).text);
        QCOMPARE(sent.size(), 72);
        QCOMPARE(unionOf(sent).size(), 24);
        auto *mirror = ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania"));
        QVERIFY(mirror);   // stays open, its lists emptied
        QVERIFY(checked(w, "rb_24_3"));
    }

    // R 0: box 1 empty, the mirror tool does not take it, its steps are skipped, also while
    // an earlier run left the tool open.
    void mirrorSkippedWhenBox1IsEmpty()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_24_3"), "SpinEdit6", 0, QStringLiteral("SpeedButton56"));
        QVERIFY(!ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
        QCOMPARE(f->dialogs->texts(), QStringList{mustBuild});
        QVERIFY(f->sender->sent.isEmpty());
        checkRunEnded(w);

        w->names().press(QStringLiteral("RadioButton6"));
        run(w, QStringLiteral("rb_24_3"), "SpinEdit6", 1, QStringLiteral("SpeedButton56"));
        QCOMPARE(f->sender->sent.size(), 1);
        f->dialogs->clear();
        w->names().press(QStringLiteral("RadioButton6"));
        run(w, QStringLiteral("rb_24_3"), "SpinEdit6", 0, QStringLiteral("SpeedButton56"));
        QCOMPARE(f->dialogs->texts(), QStringList{mustBuild});   // no send of the old tool's empty list
        QCOMPARE(f->sender->sent.size(), 1);
    }

    // "36 Jogos" has no seed: one pass per matrix line that the list holds.
    void thirtySixGamesPerMatrixLine()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rb_20_2"));
        w->names().press(QStringLiteral("SpeedButton58"));
        GroupsFixture::settle();
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(f->dialogs->shown().isEmpty());
        checkRunEnded(w);

        fill(w->matrices(), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20",
                             "41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60"});
        w->names().press(QStringLiteral("SpeedButton58"));
        GroupsFixture::settle();
        const QList<QList<int>> built = numbersOf(w->box(1));
        QCOMPARE(built.size(), 72);
        QVERIFY(allOfSize(built, 6));
        int low = 0;
        for (const QList<int> &g : built) {
            const bool first = std::all_of(g.begin(), g.end(), [](int n) { return n <= 20; });
            const bool second = std::all_of(g.begin(), g.end(), [](int n) { return n >= 41; });
            QVERIFY(first || second);
            low += first;
        }
        QCOMPARE(low, 36);
    }

    // "SpeedButton128": P, G and D from the tab's spins; box 7 sent whatever it holds.
    void tabSpinsDriveTheBuilds()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rb_20_5"));
        w->names().setValue(QStringLiteral("spindezgrupo"), 5);
        w->names().setValue(QStringLiteral("spinnumgrupo"), 4);
        w->names().setValue(QStringLiteral("spindeztotal"), 20);
        w->names().press(QStringLiteral("SpeedButton128"));
        GroupsFixture::settle();
        QCOMPARE(f->dialogs->texts(), QStringList{emptySend});   // box 7 is empty
        QCOMPARE(w->box(4).count(), 1);
        QCOMPARE(numbersOf(w->box(1)).size(), 1);
        QCOMPARE(unionOf(numbersOf(w->box(1))), unionOf(numbersOf(w->box(4))));
        checkRunEnded(w);

        // At 0: every draw refuses (shown once in the run), box 7 still sent.
        f->dialogs->clear();
        for (const char *s : {"spindezgrupo", "spinnumgrupo", "spindeztotal"})
            w->names().setValue(QLatin1String(s), 0);
        fill(w->box(7), {"01 02 03 04 05 06"});
        w->names().press(QStringLiteral("SpeedButton128"));
        GroupsFixture::settle();
        QCOMPARE(f->sender->sent.size(), 1);
        const QStringList texts = f->dialogs->texts();
        QCOMPARE(texts.size(), QSet<QString>(texts.begin(), texts.end()).size());
        QVERIFY(!f->dialogs->texts().isEmpty());
        checkRunEnded(w);
    }

    // "SpeedButton129" copies the tab's spins into the configuration and does nothing else.
    void copyButtonChangesTheFourSpinsOnly()
    {
        auto *w = openMegaSena();
        sizes(w, 3, 2, 2, 7);
        click(w, {4, 9});
        fill(w->box(1), {"01 02 03 04 05 06"});
        w->names().setValue(QStringLiteral("spindezgrupo"), 5);
        w->names().setValue(QStringLiteral("spinnumgrupo"), 4);
        w->names().setValue(QStringLiteral("spindeztotal"), 20);
        w->names().press(QStringLiteral("SpeedButton129"));
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 5);
        QCOMPARE(w->spinNrGrupos->value(), 4);
        QCOMPARE(w->spinDezenasPorJogo->value(), 20);
        QCOMPARE(w->box(1).count(), 1);
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(w->rximage->isHidden());
    }

    // A macro pressed with its radio unchecked, or again after its run went back to the
    // anchor: nothing happens (no pad cleared, no message).
    void silentGuards_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"SpeedButton22", "SpeedButton58", "SpeedButton115", "SpeedButton127", "SpeedButton128",
                              "spb_25", "SpeedButton32", "SpeedButton56", "SpeedButton57", "SpeedButton59"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void silentGuards()
    {
        QFETCH(QString, button);
        auto *w = openMegaSena();
        w->SetNumberState(3, Groups::CombinerPad::Pool);
        fill(w->box(2), {"01 02 03 04 05 06"});
        w->names().press(button);
        GroupsFixture::settle();
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(int(w->pad().state(3)), int(Groups::CombinerPad::Pool));
        QCOMPARE(w->box(2).count(), 1);
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(f->sender->sent.isEmpty());
    }
    void secondPressWithoutChoosingAgain()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_24_4"), "SpinEdit6", 1, QStringLiteral("SpeedButton57"));
        QCOMPARE(f->sender->sent.size(), 1);
        w->names().press(QStringLiteral("SpeedButton57"));
        GroupsFixture::settle();
        QCOMPARE(f->sender->sent.size(), 1);
    }

    // "24 jogos" puts "15 Pedras" back on its anchor only when one of its radios was chosen.
    void otherTabsAnchors()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rb_15"));
        QVERIFY(!w->names().widget(QStringLiteral("Label31"))->isHidden());
        run(w, QStringLiteral("rb_25"), "SpinEdit6", 1, QStringLiteral("spb_25"));
        QVERIFY(checked(w, "RadioButton3"));
        QVERIFY(w->names().widget(QStringLiteral("Label31"))->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("spb_video4"))->isHidden());
        // The shared anchor leaves this tab's repeat controls shown, hides those of "30 pedras".
        w->names().widget(QStringLiteral("Label35"))->show();
        run(w, QStringLiteral("rb_24_5"), "SpinEdit6", 1, QStringLiteral("SpeedButton59"));
        QVERIFY(checked(w, "RadioButton6"));
        QVERIFY(!w->names().widget(QStringLiteral("Label34"))->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("Label35"))->isHidden());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }

    // Radios: values, the repeat controls, the configuration as each row says; anchors undo.
    void radios()
    {
        auto *w = openMegaSena();
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        w->names().press(QStringLiteral("rb_20_1"));
        QVERIFY(shown("Label28") && shown("SpinEdit5") && shown("spinFixas"));
        QCOMPARE(w->spinNrPedras->value(), 4);
        QCOMPARE(w->spinNrGrupos->value(), 5);
        QCOMPARE(w->spinDezenasPorJogo->value(), 20);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());   // on only when the run starts
        w->names().press(QStringLiteral("rb_20_4"));
        QVERIFY(!shown("spinFixas") && !shown("gridGrupos"));
        w->names().press(QStringLiteral("RadioButton5"));
        QVERIFY(shown("spinFixas") && shown("gridGrupos") && !shown("Label28") && !shown("SpinEdit5"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        for (int n = 1; n <= 60; ++n)
            QCOMPARE(int(w->pad().state(n)), int(Groups::CombinerPad::Free));
        w->names().press(QStringLiteral("rb_24_4"));
        QCOMPARE(w->spinNrPedras->value(), 12);
        QVERIFY(shown("Label34") && shown("SpinEdit6") && !shown("spinFixas"));
        w->names().press(QStringLiteral("RadioButton6"));
        QVERIFY(shown("spinFixas") && shown("Label34"));
    }
};

QTEST_MAIN(MegaSenaPedras2024Test)
#include "tst_megasena_pedras_20_24.moc"
