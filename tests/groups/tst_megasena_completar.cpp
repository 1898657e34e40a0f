// "Completar e ganhar" of the Mega-Sena composite combiner: the radios, the anchor, the
// partial-games macros and "60 Jogo".
#include "MegaSenaPresetSupport.h"
#include "ProgramFolder.h"
#include "ToolWindows.h"

#include <QFile>
#include <QToolButton>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;

// Runs the macros of the "Completar e ganhar" tab, each started by selecting its radio, setting
// the repeat count R and pressing its button. The results are checked by their properties, such as
// how many games there are and which numbers they share, and not against fixed lists. Box 1
// receives the games and box 4 the numbers they use, and the pad must agree with both. Other tests
// cover the state a radio sets up, R = 0 and a button pressed under the wrong radio.
class MegaSenaCompletarTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    void run(TFTrevanorcomposto_msena *w, const char *radio, const char *button, int r = 1)
    {
        // The order is fixed: the button does nothing unless its radio is selected, and R is set
        // after the radio so that selecting it cannot overwrite the value.
        w->names().press(QLatin1String(radio));
        w->names().setValue(QStringLiteral("SpinEdit10"), r);
        w->names().press(QLatin1String(button));
        GroupsFixture::settle();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAllAndSends();
        // sixtyGames() reads this file as proof that the macro wrote it, so a copy from an earlier
        // run must not be left behind.
        QFile::remove(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    }

    // Values, visibility, box 2 for "2 dez" and "3 dez", exactly one flat button.
    void radios_data()
    {
        // "button" is the one expected to turn flat for the radio, and "d" is the value the radio
        // puts in spinDezenasPorJogo. That is 60 in these rows except for "3 dez/31", which sets
        // 31.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("clearsBox2");
        QTest::addColumn<int>("d");
        QTest::newRow("1 dez/3") << "rbt_1_1" << "SpeedButton172" << false << 60;
        QTest::newRow("2 dez/40") << "rbt_2_7" << "SpeedButton198" << true << 60;
        QTest::newRow("3 dez/31") << "rbt_3_2" << "SpeedButton203" << true << 31;
        QTest::newRow("3 dez/57") << "rbt_3_7" << "SpeedButton168" << true << 60;
    }
    void radios()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(bool, clearsBox2);
        QFETCH(int, d);
        auto *w = openMegaSena();
        // Box 2 gets a line and a tick so that both effects can be seen. They go together: a radio
        // either empties the box and unticks it or leaves both alone.
        fill(w->box(2), {"01 02"});
        w->keepBox(2)->setChecked(true);
        w->names().press(radio);
        QCOMPARE(w->spinDezenasPorJogo->value(), d);
        QCOMPARE(w->box(2).isEmpty(), clearsBox2);
        QCOMPARE(w->keepBox(2)->isChecked(), !clearsBox2);
        QVERIFY(shown(w, "Label97") && shown(w, "SpinEdit10") && !shown(w, "SpinEdit11"));
        QVERIFY(!shown(w, "spinNrGrupos") && !shown(w, "gridGrupos"));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit10"))->value(), 1);
        int flat = 0;
        // The search takes in nested children as well, and the width of 55 picks out the buttons
        // that count here. Checking the name inside the loop and the total after it shows that the
        // expected button is flat and that no other one is.
        for (auto *b : w->names().widget(QStringLiteral("TabSheet19"))->findChildren<QToolButton *>())
            if (b->autoRaise() && b->width() == 55) {
                ++flat;
                QCOMPARE(b->objectName(), button);
            }
        QCOMPARE(flat, 1);
        // "Ãncora": configuration back, the tab's spins hidden, styles and Label97 left alone.
        w->names().press(QStringLiteral("RadioButton18"));
        QVERIFY(shown(w, "spinNrGrupos") && shown(w, "gridGrupos") && shown(w, "Label97"));
        QVERIFY(!shown(w, "SpinEdit10") && !shown(w, "SpinEdit11"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        // Going back to the anchor does not reset the button styles, so the button of the last
        // radio stays flat.
        QVERIFY(qobject_cast<QToolButton *>(w->names().widget(button))->autoRaise());
    }

    // One row per partial-games macro, R = 1: count and size, disjointness, box 4 their union.
    void partialGames_data()
    {
        // "spread" is how many different numbers the games use together. For disjoint games it
        // equals count times size, as in 15 x 2 = 30. "2 dez/3" has 3 pairs over only 3 numbers,
        // so they must overlap. "3 dez/31" uses 30, since 10 games of 3 cannot take a 31st.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("spread");
        QTest::addColumn<bool>("disjoint");
        QTest::newRow("1 dez/3") << "rbt_1_1" << "SpeedButton172" << 3 << 1 << 3 << true;
        QTest::newRow("1 dez/40") << "rbt_1_6" << "SpeedButton177" << 40 << 1 << 40 << true;
        QTest::newRow("2 dez/3") << "rbt_2_1" << "SpeedButton178" << 3 << 2 << 3 << false;
        QTest::newRow("2 dez/6") << "rbt_2_2" << "SpeedButton179" << 3 << 2 << 6 << true;
        QTest::newRow("2 dez/30") << "rbt_2_6" << "SpeedButton190" << 15 << 2 << 30 << true;
        QTest::newRow("3 dez/4") << "rbt_3_1" << "SpeedButton204" << 4 << 3 << 4 << false;
        QTest::newRow("3 dez/31") << "rbt_3_2" << "SpeedButton203" << 10 << 3 << 30 << true;
        QTest::newRow("3 dez/57") << "rbt_3_7" << "SpeedButton168" << 19 << 3 << 57 << true;
    }
    void partialGames()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(int, spread);
        QFETCH(bool, disjoint);
        auto *w = openMegaSena();
        run(w, radio.toLatin1().constData(), button.toLatin1().constData());
        // A macro that stops at a message would fail the later checks in ways hard to read, so the
        // texts of the dialogs are printed here first.
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> games = numbersOf(w->box(1));
        QCOMPARE(games.size(), count);
        QSet<int> all;
        int total = 0;
        for (const QList<int> &g : games) {
            QCOMPARE(g.size(), size);
            QVERIFY(distinctWithin(g, 1, 60));
            for (int n : g)
                all.insert(n);
            total += g.size();
        }
        QCOMPARE(all.size(), spread);
        // The sum of the game sizes equals the number of different numbers only if none occurs
        // twice, so this one comparison proves the games disjoint.
        if (disjoint)
            QCOMPARE(total, spread);
        const QList<QList<int>> four = numbersOf(w->box(4));
        QCOMPARE(four.size(), 1);
        // Sets are compared, so the order of the numbers in box 4 does not matter, only that none
        // is missing or extra.
        QCOMPARE(QSet<int>(four[0].begin(), four[0].end()), all);
        for (int n : all)
            QCOMPARE(int(w->pad().state(n)), int(Groups::CombinerPad::Pool));
        // The macro ends with the anchor selected again, so another macro needs its radio selected
        // anew.
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton18"))->isChecked());
        QVERIFY(!w->keepBox(1)->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    }
    // R = 2: the marked rows collect both repetitions over the same numbers, the others keep the last.
    void repetitions()
    {
        auto *w = openMegaSena();
        run(w, "rbt_2_2", "SpeedButton179", 2);
        QList<QList<int>> pairs = numbersOf(w->box(1));
        // Each repetition gives 3 pairs, so two of them make 6 lines. The union below is still 6
        // numbers, because the second run draws its pairs from the same ones.
        QCOMPARE(pairs.size(), 6);
        QSet<int> numbers;
        for (const QList<int> &p : pairs)
            for (int n : p)
                numbers.insert(n);
        QCOMPARE(numbers.size(), 6);
        // The second macro needs a fresh form with an empty box 1. The old pointer must not be
        // used after this, which is why w is assigned again.
        CloseAllToolWindows();
        GroupsFixture::settle();
        w = openMegaSena();
        run(w, "rbt_1_2", "SpeedButton173", 2);
        // Six lines after two repetitions, not twelve: this macro lists the games of the last
        // repetition only.
        QCOMPARE(w->box(1).count(), 6);
    }

    // Box 1's earlier lines stay ahead of a marked member's games.
    void earlierLinesKept()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_3_7"));
        // The line goes in between the radio and the button, which is why run() is not used here.
        fill(w->box(1), {"01 02 03 04 05 06"});
        w->names().press(QStringLiteral("SpeedButton168"));
        GroupsFixture::settle();
        // The earlier line and the 19 games of the macro make 20.
        QCOMPARE(w->box(1).count(), 20);
        QCOMPARE(w->box(1).text(0), QStringLiteral("01 02 03 04 05 06"));
    }

    // "60 Jogo": 60 distinct pairs, each of the 40 numbers in 3, the other 20 absent, the file.
    void sixtyGames_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::newRow("R 1") << 1;
        QTest::newRow("R 2") << 2;
    }
    void sixtyGames()
    {
        QFETCH(int, repeat);
        auto *w = openMegaSena();
        run(w, "rbt_2_7", "SpeedButton198", repeat);
        // The second repetition lists the first one's pairs among its matrices too: each such
        // line refuses, and the two refusals show once in the run.
        const QStringList refusals = repeat == 1 ? QStringList()
                                                 : QStringList{QStringLiteral("Nr de pedras insuficientes."),
                                                               QStringLiteral("Faltando informar dezena(s) em um ou mais grupos.")};
        QCOMPARE(f->dialogs->texts(), refusals);
        const QList<QList<int>> pairs = numbersOf(w->box(1));
        QCOMPARE(pairs.size(), 60);
        // A missing key starts at 0, so the map counts how often each number occurs and its keys
        // are the numbers used. 60 pairs have 120 places, which is 40 numbers three times each.
        QMap<int, int> in;
        QSet<QList<int>> distinct;
        for (const QList<int> &p : pairs) {
            QCOMPARE(p.size(), 2);
            distinct.insert(p);
            for (int n : p)
                ++in[n];
        }
        QCOMPARE(distinct.size(), 60);
        QCOMPARE(in.size(), 40);
        for (int c : in)
            QCOMPARE(c, 3);
        // Box 2 and the matrices serve the macro while it runs. At the end the box is empty and
        // one matrix is left, also after two repetitions.
        QVERIFY(w->box(2).isEmpty());
        const QList<QList<int>> four = numbersOf(w->box(4));
        QCOMPARE(four.size(), 1);
        QCOMPARE(QSet<int>(four[0].begin(), four[0].end()), QSet<int>(in.keyBegin(), in.keyEnd()));
        QCOMPARE(w->matrices().count(), 1);
        // All 60 numbers are checked, so the 20 unused ones must be free again and not just the 40
        // used ones marked.
        for (int n = 1; n <= 60; ++n)
            QCOMPARE(int(w->pad().state(n)),
                     int(in.contains(n) ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free));
        QFile file(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Both sides are trimmed because a line end in the file or a trailing blank in the box
        // would otherwise make equal numbers differ.
        QCOMPARE(QString::fromLatin1(file.readAll()).trimmed(), w->box(4).text(0).trimmed());
        QCOMPARE(w->spinDezenasPorJogo->value(), 2);
    }

    // R = 0: only the seed (box 4 the 60 numbers), the anchor's handler at the end.
    void onlyTheSeed()
    {
        auto *w = openMegaSena();
        run(w, "rbt_1_1", "SpeedButton172", 0);
        QVERIFY(w->box(1).isEmpty());
        // value(0) gives an empty list if box 4 has no line, so the size check fails in the normal
        // way instead of reading past the end.
        QCOMPARE(numbersOf(w->box(4)).value(0).size(), 60);
        QVERIFY(!shown(w, "SpinEdit10"));
        // The value 1 and the hidden spin box are what selecting the anchor leaves behind, as
        // radios() shows. They tell that the closing step runs even without a repetition.
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }

    // A macro whose radio is not selected: nothing happens, nothing is shown.
    void silentGuard()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_1_1"));
        // This button goes with rbt_1_2, not with the radio selected above. Box 4 would be filled
        // even with R = 0, so its being empty shows that the macro did not start at all.
        w->names().press(QStringLiteral("SpeedButton173"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(w->box(4).isEmpty());
    }
};

QTEST_MAIN(MegaSenaCompletarTest)
#include "tst_megasena_completar.moc"
