// "concatenar2" of the Mega-Sena composite combiner: every member of the frame with one
// repetition, the line-to-column property, spins carried from one member to the next, the
// sending ending at R 0, box 4 kept, the shared handlers.
#include "MegaSenaStonesSupport.h"
#include "BetListView.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

// Runs the members of the frame and checks the bets that reach ListBox2 against the seed, the line
// of numbers the run leaves in box 4. Members with a bet count per pass must split the whole seed
// among the bets of each pass; the others only have to draw from it. Runs append to ListBox2, so
// tests that press more than one button in a window count the running total. Some members end by
// sending, which also selects RadioButton14 and empties the matrix list.
class MegaSenaConcatenar2Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Returns a reference to the list behind the view, not a copy, so a later read shows what
    // later runs added. It must not be kept beyond the life of the window.
    static BetListModel &list(TFTrevanorcomposto_msena *w, const char *name)
    {
        return *w->names().control<BetListView>(QLatin1String(name))->betList();
    }
    static BetListModel &bets(TFTrevanorcomposto_msena *w) { return list(w, "ListBox2"); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // One repetition of each member with the line page as the window opens it.
    void members_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("count");    // bets appended
        QTest::addColumn<int>("size");
        // When not 0, count must be a multiple of this, as members() walks the bets in steps of
        // it.
        QTest::addColumn<int>("perPass");  // line to column: bets a pass makes; 0: concatenation
        QTest::addColumn<bool>("sends");
        struct Row {
            const char *radio, *button;
            int count, size, perPass;
            bool sends;
        };
        // The figures of a line-to-column row fit together. SpeedButton105 makes 55 bets at 5 a
        // pass, so one repetition means 11 passes, and 5 bets of 6 use a seed of 30 numbers.
        // SpeedButton95 makes 20 bets at 2 a pass, 10 passes of 2 x 15 numbers.
        const Row rows[] = {
            {"rb_conc_1ms", "SpeedButton65", 11, 6, 0, false},   {"rb_conc_12ms", "SpeedButton80", 1, 6, 0, false},
            {"rb_conc_13ms", "SpeedButton81", 11, 6, 0, false},  {"rb_conc_13ms2", "SpeedButton104", 11, 6, 0, false},
            {"rb_conc_2ms", "SpeedButton68", 11, 6, 0, true},    {"rb_conc_2ms2", "SpeedButton92", 11, 6, 0, true},
            {"rb_conc_3ms", "SpeedButton69", 11, 6, 0, true},    {"rb_conc_4ms", "SpeedButton70", 11, 6, 0, true},
            {"rb_conc_5ms", "SpeedButton71", 11, 6, 0, false},   {"rb_conc_6ms", "SpeedButton72", 11, 6, 0, false},
            {"rb_conc_7ms", "SpeedButton73", 11, 6, 0, false},   {"rb_conc_7ms2", "SpeedButton98", 11, 6, 0, false},
            {"rb_conc_8ms", "SpeedButton74", 44, 6, 0, false},   {"rb_conc_8ms2", "SpeedButton99", 11, 6, 0, false},
            {"rb_conc_9ms", "SpeedButton76", 11, 6, 0, false},   {"rb_conc_9ms2", "SpeedButton100", 11, 6, 0, false},
            {"rb_conc_10ms", "SpeedButton77", 11, 6, 0, false},  {"rb_conc_10ms2", "SpeedButton101", 11, 6, 0, false},
            {"rb_conc_11ms", "SpeedButton78", 11, 6, 0, false},  {"rb_conc_1ms2", "SpeedButton91", 2, 5, 2, true},
            {"rb_conc_12ms2", "SpeedButton103", 2, 6, 2, true},  {"rb_conc_3ms2", "SpeedButton93", 4, 5, 4, true},
            {"rb_conc_4ms2", "SpeedButton84", 5, 5, 5, true},    {"rb_conc_5ms2", "SpeedButton95", 20, 15, 2, true},
            {"rb_conc_6ms2", "SpeedButton96", 7, 5, 7, true},    {"rb_conc_14ms2", "SpeedButton94", 14, 6, 7, false},
            {"rb_conc_15ms2", "SpeedButton102", 14, 5, 7, false}, {"rb_conc_16ms2", "SpeedButton105", 55, 6, 5, true},
            {"rb_conc_17ms2", "SpeedButton107", 22, 25, 2, true}, {"rb_conc_18ms2", "SpeedButton108", 22, 20, 2, true},
            {"rb_conc_19ms2", "SpeedButton109", 44, 15, 4, true}, {"rb_conc_20ms2", "SpeedButton110", 55, 10, 5, true},
            // The button beside "60 pedras" of column 4, guarded by its own row.
            {"rb_conc_11ms2", "SpeedButton83", 12, 6, 6, false},
        };
        // Rows are named after the button, since that is what tells one member from another in a
        // failure report.
        for (const Row &r : rows)
            QTest::newRow(r.button) << r.radio << r.button << r.count << r.size << r.perPass << r.sends;
    }
    void members()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(int, perPass);
        QFETCH(bool, sends);
        auto *w = openMegaSena();
        run(w, radio, "SpinEdit32", 1, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> got = numbersOf(bets(w));
        QCOMPARE(got.size(), count);
        for (const QList<int> &g : got)
            QCOMPARE(g.size(), size);
        // The seed is random, so it is read back from box 4 and the bets are judged against it
        // instead of fixed numbers.
        const QSet<int> seed = unionOf(numbersOf(w->box(4)));
        QCOMPARE(w->box(4).count(), 1);
        // A subset test: no bet may hold a number from outside the seed.
        QVERIFY(seed.contains(unionOf(got)));
        if (perPass > 0)   // the bets of a pass share no number and cover the seed
            for (int first = 0; first < got.size(); first += perPass) {
                // Adds up the bet sizes of one pass. For SpeedButton94 the passes are bets 0 to 6
                // and 7 to 13, each with 7 x 6 = 42 numbers.
                int numbers = 0;
                for (const QList<int> &g : got.mid(first, perPass))
                    numbers += g.size();
                QCOMPARE(unionOf(got.mid(first, perPass)), seed);
                // The union already equals the seed, so an equal sum leaves no room for a number
                // used in two bets of the pass.
                QCOMPARE(numbers, seed.size());
            }
        else
            QVERIFY(allOfSize(got, 6));
        QCOMPARE(f->sender->sent.size(), sends ? 1 : 0);
        QCOMPARE(checked(w, "RadioButton14"), sends);
        // The sending ending clears the matrix list; without it the seed's entry stays.
        QCOMPARE(w->matrices().count(), sends ? 0 : 1);
        checkRunEnded(w);
    }

    // "10 pedras" leaves spinDeixarLinha_1 at 2: "30 pedras" then keeps eight lines, three bets a pass.
    void spinsCarryOver()
    {
        // Both runs must share this window, because the value left in the spin is what is being
        // tested.
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_conc_1ms"), "SpinEdit32", 1, QStringLiteral("SpeedButton65"));
        QCOMPARE(bets(w).count(), 11);
        run(w, QStringLiteral("rb_conc_5ms"), "SpinEdit32", 1, QStringLiteral("SpeedButton71"));
        // Alone, SpeedButton71 makes 11 bets, as members() expects. Here it makes 11 x 3 = 33,
        // added to the 11 already listed.
        QCOMPARE(bets(w).count(), 11 + 33);
    }

    // R 0 with the sending ending: the seed still runs, no pass, the empty list still sent.
    void noRepetitionStillSends()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_conc_2ms"), "SpinEdit32", 0, QStringLiteral("SpeedButton68"));
        QCOMPARE(w->box(4).count(), 1);
        QVERIFY(bets(w).isEmpty());
        // The single message comes from the sending step, which is reached although there is no
        // bet to send.
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(checked(w, "RadioButton14"));
        QCOMPARE(w->matrices().count(), 0);
        checkRunEnded(w);
    }

    // Box 4 kept: "10 pedras" makes its passes for each game of box 4, the older one first.
    void box4KeptGivesPassesPerMatrix()
    {
        auto *w = openMegaSena();
        fill(w->box(4), {"41 42 43 44 45 46 47 48 49 50"});
        // Has to be on before the run, so that the line filled in above survives next to the new
        // seed.
        w->names().setChecked(QStringLiteral("concatenar5"), true);
        run(w, QStringLiteral("rb_conc_1ms"), "SpinEdit32", 1, QStringLiteral("SpeedButton65"));
        QCOMPARE(w->box(4).count(), 2);
        const QList<QList<int>> got = numbersOf(bets(w));
        // Two lines in box 4 with 11 bets each.
        QCOMPARE(got.size(), 22);
        // Only the first 11 can be tied to known numbers, 41 to 50. The rest come from the run's
        // random seed.
        for (const QList<int> &g : got.mid(0, 11))
            QVERIFY(std::all_of(g.begin(), g.end(), [](int n) { return n >= 41 && n <= 50; }));
        QVERIFY(allOfSize(got, 6));
    }

    // The second button of a shared handler runs with either row's radio.
    void sharedHandlersServeBothRows()
    {
        auto *w = openMegaSena();
        // In members() this button goes with rb_conc_13ms2; here it is pressed with the radio of
        // the neighbouring row and must still make its 11 bets.
        run(w, QStringLiteral("rb_conc_13ms"), "SpinEdit32", 1, QStringLiteral("SpeedButton104"));
        QCOMPARE(bets(w).count(), 11);
        w->names().press(QStringLiteral("SpeedButton91"));   // its radio not chosen: nothing
        GroupsFixture::settle();
        // Still 11: the bets of the first run are neither added to nor cleared by the ignored
        // press.
        QCOMPARE(bets(w).count(), 11);
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    void silentGuards()
    {
        auto *w = openMegaSena();
        // No row radio is selected in the new window. The presses follow one another in it, and
        // the button's name is given as the message, so a failure shows which one acted.
        for (const char *b : {"SpeedButton65", "SpeedButton68", "SpeedButton94", "SpeedButton83"}) {
            w->names().press(QLatin1String(b));
            GroupsFixture::settle();
            QVERIFY2(w->box(4).isEmpty() && bets(w).isEmpty() && f->dialogs->shown().isEmpty(), b);
        }
    }

    void radios()
    {
        auto *w = openMegaSena();
        // isHidden() tells whether the control itself was hidden; isVisible() would also be false
        // when only a parent or tab page is not on show.
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        w->names().press(QStringLiteral("rb_conc_14ms2"));
        // 7 bets of 6 numbers make the 42 of the seed, the same figures as in the SpeedButton94
        // row.
        QCOMPARE(w->spinNrPedras->value(), 7);
        QCOMPARE(w->spinDezenasPorJogo->value(), 42);
        QVERIFY(shown("Label92") && shown("SpinEdit32") && shown("spinFixas"));
        w->names().press(QStringLiteral("rb_conc_3ms2"));
        QVERIFY(!shown("spinFixas"));
        // spinFixas was hidden by the radio just before, so finding it shown again proves that the
        // anchor restores it.
        w->names().press(QStringLiteral("RadioButton14"));
        QVERIFY(!shown("Label92") && !shown("SpinEdit32") && shown("spinFixas"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }
};

// Needs the moc include after it, because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MegaSenaConcatenar2Test)
#include "tst_megasena_concatenar2.moc"
