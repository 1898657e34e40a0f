// The right-hand column of "Completar e ganhar-2": "1 Jogo" keeping a chosen count of the
// games of 4 within 30 numbers, "90 Jogo" with the triples of ten quadras, SpinEdit11 unbounded.
#include "MegaSenaStonesSupport.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

// Runs the two right-hand buttons that build games, reads box 1 back and checks the games as
// combinatorial sets, not as fixed lists. In these tests a radio is pressed first, since it
// prepares the spins and its button stays inert without it. The last test covers the opposite
// side: a spin that keeps a large value and buttons that must leave box 1 empty. The fixture is
// shared by the class, and the windows are closed after each test.
class MegaSenaCompletar2RightTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // "1 Jogo": C(30, 4) = 27,405 games built, SpinEdit10 of them kept (all above that).
    void oneGameKeepsTheChosenCount_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("left");
        // 0 is a marker for leaving the spin alone, so this row checks the radio's own default of
        // 349. The other row asks for 30000, more than the 27,405 games that exist, and must get
        // them all.
        QTest::newRow("349") << 0 << 349;
        QTest::newRow("above 27,405") << 30000 << 27405;
    }
    void oneGameKeepsTheChosenCount()
    {
        QFETCH(int, keep);
        QFETCH(int, left);
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_4"));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit10"))->value(), 349);
        // Written after the radio, which is expected to show 349 at that point.
        if (keep)
            w->names().setValue(QStringLiteral("SpinEdit10"), keep);
        w->names().press(QStringLiteral("SpeedButton169"));
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> games = numbersOf(w->box(1));
        QCOMPARE(games.size(), left);
        QVERIFY(allOfSize(games, 4));
        // The games kept must still touch all 30 numbers between them, even when only 349 remain.
        QCOMPARE(unionOf(games).size(), 30);
        QVERIFY(!checked(w, "concatenar1"));
        QCOMPARE(w->matrices().count(), 0);
        checkRunEnded(w);
    }

    // "90 Jogo": 40 sorted games of 3 over 40 numbers, each number in 3 games, no two games
    // sharing more than 2 numbers (the four triples of each of ten disjoint quadras).
    void ninetyGamesAreTriplesOfQuadras()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_2"));
        w->names().press(QStringLiteral("SpeedButton171"));
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> games = numbersOf(w->box(1));
        // A quadra has four triples, so ten quadras give 10 x 4 = 40 games.
        QCOMPARE(games.size(), 40);
        QVERIFY(allOfSize(games, 3));
        // Counts in how many games each number appears. In the quadra 1 2 3 4 the triples are 123,
        // 124, 134 and 234, so each number is used 3 times; over 40 numbers that is 120, the same
        // as 40 games of 3.
        QMap<int, int> uses;
        for (const QList<int> &g : games)
            for (int n : g)
                ++uses[n];
        QCOMPARE(uses.size(), 40);
        for (int u : uses)
            QCOMPARE(u, 3);
        for (int i = 0; i < games.size(); ++i)
            for (int j = i + 1; j < games.size(); ++j) {
                // This set is not const because intersect() changes it in place, so it is built
                // again for each pair. For games of 3, sharing at most 2 numbers means that no two
                // are equal.
                QSet<int> a(games[i].begin(), games[i].end());
                const QSet<int> b(games[j].begin(), games[j].end());
                QVERIFY(a.intersect(b).size() <= 2);
            }
        QStringList text;
        for (int i = 0; i < w->box(1).count(); ++i)
            text << w->box(1).text(i);
        // The order is checked on the lines as text, so it is string order that box 1 has to
        // follow.
        QStringList sorted = text;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(text, sorted);
        for (int b : {2, 4, 11})
            QVERIFY(w->box(b).isEmpty());
        QVERIFY(checked(w, "concatenar_total"));
        checkRunEnded(w);
    }

    // SpinEdit11 keeps no bounds after "4 pedras"; "5 pedras" prepares, its button does nothing.
    void sharedSpinAndInertButton()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_4"));
        auto *spin = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit11"));
        QCOMPARE(spin->value(), 1);
        // 40 is far above the starting 1; a lower maximum still in force would show in the value
        // read back.
        spin->setValue(40);
        QCOMPARE(spin->value(), 40);
        w->names().press(QStringLiteral("rbt_5"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 5);
        QVERIFY(w->names().widget(QStringLiteral("spinFixas"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("Label97"))->isHidden());
        // The radio of this button is selected, so the empty box is not the effect of an
        // unselected row.
        w->names().press(QStringLiteral("SpeedButton170"));
        GroupsFixture::settle();
        QVERIFY(w->box(1).isEmpty() && f->dialogs->shown().isEmpty());
        w->names().press(QStringLiteral("SpeedButton169"));   // its radio not chosen
        QVERIFY(w->box(1).isEmpty());
        for (const char *hidden : {"rbt_4_7", "rbt_5_7", "SpeedButton213", "SpeedButton242"})
            QVERIFY2(w->names().widget(QLatin1String(hidden))->isHidden(), hidden);
    }
};

// The moc include below has to follow the class, because Q_OBJECT is used inside a .cpp file.
QTEST_MAIN(MegaSenaCompletar2RightTest)
#include "tst_megasena_completar2_right.moc"
