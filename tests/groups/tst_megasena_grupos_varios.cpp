// "Grupos que dão prêmios sempre." and "varios" of the Mega-Sena composite combiner: yields,
// the fixed pools of "15 jogos" with box 4 empty, the panel's values, radios and anchors.
#include "MegaSenaStonesSupport.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

class MegaSenaGruposVariosTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    void yields_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("within");   // every game within this many numbers (60: a partition)
        QTest::newRow("25 of 40") << "rb_grupo2" << "SpeedButton64" << 1 << "box 1" << 5 << 25 << 40;
        QTest::newRow("126 of 24") << "rb_12" << "SpeedButton55" << 1 << "sent" << 126 << 6 << 24;
        QTest::newRow("5 x 12") << "rb_12_2" << "spb12dez" << 1 << "sent" << 5 << 12 << 60;
        QTest::newRow("6 x 10") << "srb_10" << "SpeedButton130" << 1 << "box 1" << 6 << 10 << 60;
        QTest::newRow("6 x 10 R 2") << "srb_10" << "SpeedButton130" << 2 << "box 1" << 12 << 10 << 60;
    }
    void yields()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, repeat);
        QFETCH(QString, where);
        QFETCH(int, games);
        QFETCH(int, size);
        QFETCH(int, within);
        auto *w = openMegaSena();
        run(w, radio, radio == QLatin1String("rb_grupo2") ? "SpinEdit14" : "SpinEdit15", repeat, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QList<QList<int>> got;
        if (where == QLatin1String("sent")) {
            QCOMPARE(f->sender->sent.size(), 1);
            got = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
            QVERIFY(checked(w, "RadioButton11"));
            QVERIFY(w->box(1).isEmpty() && w->box(4).isEmpty());
        } else {
            got = numbersOf(w->box(1));
            QVERIFY(checked(w, radio.toLatin1().constData()));
            QVERIFY(unionOf(numbersOf(w->box(4))).contains(unionOf(got)));
        }
        QCOMPARE(got.size(), games);
        QVERIFY(allOfSize(got, size));
        if (within == 60 && repeat == 1)
            QCOMPARE(unionOf(got).size(), 60);
        else
            QVERIFY(unionOf(got).size() <= within);
        checkRunEnded(w);
    }

    // "15 jogos" (first row): fixed pools, box 4 sent although never filled (its refusal shown
    // once per run), boxes 1 and 2 replaced by each repetition, 8, 9, 13, 14 left in the pool.
    void fixedPoolsWithBox4Empty_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::newRow("R 1") << 1;
        QTest::newRow("R 3") << 3;
    }
    void fixedPoolsWithBox4Empty()
    {
        QFETCH(int, repeat);
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_grupo1"), "SpinEdit1", repeat, QStringLiteral("spb_grupo1"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());
        const QList<QList<int>> first = numbersOf(w->box(1)), second = numbersOf(w->box(2));
        QCOMPARE(second.size(), 6);
        QVERIFY(allOfSize(second, 2));
        QCOMPARE(unionOf(second), (QSet<int>{16, 17, 21, 22}));
        QCOMPARE(first.size(), 4);
        QVERIFY(allOfSize(first, 3));
        if (repeat == 1)
            QCOMPARE(unionOf(first), (QSet<int>{6, 7, 11, 12}));
        else   // later repetitions draw 4 of 6, 7, 8, 9, 11, 12, 13, 14
            QVERIFY((QSet<int>{6, 7, 8, 9, 11, 12, 13, 14}).contains(unionOf(first)));
        for (int n : {8, 9, 13, 14})
            QCOMPARE(int(w->pad().state(n)), int(Groups::CombinerPad::Pool));
        QVERIFY(checked(w, "concatenar4"));
        QVERIFY(checked(w, "rb_grupo1"));
        checkRunEnded(w);
    }

    // The guard of "15 jogos" comes after its ClearPad: the pad emptied, nothing else.
    void firstRowClearsThePadBeforeItsGuard()
    {
        auto *w = openMegaSena();
        w->SetNumberState(3, Groups::CombinerPad::Pool);
        w->names().press(QStringLiteral("spb_grupo1"));
        QCOMPARE(int(w->pad().state(3)), int(Groups::CombinerPad::Free));
        QVERIFY(f->dialogs->shown().isEmpty() && w->box(1).isEmpty());
    }

    // "SpeedButton138": the panel's F 0, P 1, G 6, D 6 on a first game of 10 numbers gives one
    // game of 6 of those 10 per repetition; values that make no game refuse and the run goes on.
    void panelValues()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rb_varios"));
        sizes(w, 0, 1, 10, 10);   // the player's configuration for the seed
        for (auto [spin, v] : {std::pair{"SpinEdit29", 0}, {"SpinEdit30", 1}, {"SpinEdit31", 6}, {"SpinEdit33", 6}})
            w->names().setValue(QLatin1String(spin), v);
        run(w, QString(), "SpinEdit15", 2, QStringLiteral("SpeedButton138"));
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QSet<int> ten = unionOf(numbersOf(w->box(4)));
        QCOMPARE(ten.size(), 10);
        const QList<QList<int>> games = numbersOf(w->box(1));
        QCOMPARE(games.size(), 2);
        QVERIFY(allOfSize(games, 6));
        QVERIFY(ten.contains(unionOf(games)));
        checkRunEnded(w);

        // More numbers than the matrix holds: the draw refuses, the run goes on and ends.
        f->dialogs->clear();
        w->names().setValue(QStringLiteral("SpinEdit31"), 12);
        w->names().setValue(QStringLiteral("SpinEdit33"), 12);
        w->names().press(QStringLiteral("SpeedButton138"));
        GroupsFixture::settle();
        QVERIFY(f->dialogs->texts().contains(QStringLiteral("Nr de pedras insuficientes.")));
        checkRunEnded(w);
    }

    void radios()
    {
        auto *w = openMegaSena();
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        w->SetNumberState(3, Groups::CombinerPad::Pool);
        w->names().press(QStringLiteral("rb_grupo1"));   // show-only: no ClearPad
        QCOMPARE(int(w->pad().state(3)), int(Groups::CombinerPad::Pool));
        QVERIFY(shown("Label30") && shown("SpinEdit1") && shown("spb_video") && !shown("spinFixas"));
        QCOMPARE(w->names().widget(QStringLiteral("spb_video"))->geometry(), QRect(608, 32, 40, 40));
        w->names().press(QStringLiteral("RadioButton9"));
        QVERIFY(!shown("spb_video") && shown("spinFixas") && !shown("Label45"));
        w->names().press(QStringLiteral("rb_12"));
        QVERIFY(shown("spb_video33") && shown("Label46") && !shown("spinFixas"));
        QCOMPARE(w->spinNrPedras->value(), 12);
        w->names().press(QStringLiteral("rb_varios"));   // no spins set, all 60 in the pool
        QCOMPARE(w->spinNrPedras->value(), 12);
        QCOMPARE(int(w->pad().state(60)), int(Groups::CombinerPad::Pool));
        w->names().press(QStringLiteral("RadioButton11"));
        QVERIFY(!shown("Label46") && !shown("SpinEdit15") && shown("spb_video33"));   // the video untouched
        // The panel's spins act on the configuration's own values.
        sizes(w, 0, 2, 3, 6);
        w->names().setValue(QStringLiteral("SpinEdit30"), 7);
        QCOMPARE(w->spinNrPedras->value(), 2);
    }
};

QTEST_MAIN(MegaSenaGruposVariosTest)
#include "tst_megasena_grupos_varios.moc"
