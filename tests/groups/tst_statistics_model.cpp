// The group statistics model: number-text helpers, groups and contests, and the counting
// of one run (given groups and pool groups alike).
#include "GroupStatistics.h"

#include <QTest>

using namespace Groups;

// QTest runs each private slot as a test, and a slot named with the suffix _data fills the table
// for its namesake, one run per row. The counting is checked in two ways: countingRules has worked
// results by hand, and poolEqualsGivenGroups makes the two counting paths confirm each other on
// generated draws.
class StatisticsModelTest : public QObject {
    Q_OBJECT
private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << "    " << "";
        // Runs of blanks separate like a single one, and the numbers are sorted by value.
        QTest::newRow("two blanks before 01") << "13 05  01" << "01 05 13";
        QTest::newRow("digits kept as written") << "5 01" << "01 5";
        // As text, "10" would come before "2"; by value the result is 02, 2, 10. The equal values
        // 02 and 2 stay in the order written.
        QTest::newRow("leading blank, 10 02 2") << " 10 02 2" << "02 2 10";
        // In sorting, "00" is the smallest number and goes first, although in counting it stands
        // for 100 (see countingRules).
        QTest::newRow("00 reads as 0") << "05 00" << "00 05";
    }
    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        QCOMPARE(TDiversos::NormalizeNumberText(text), normal);
        // The constructor must give the same caption as the helper, so groups typed in different
        // orders compare equal by text.
        QCOMPARE(TGrupo(text).GroupText, normal);
    }

    void helpers()
    {
        QStringList l{"10", "2", "07"};
        // Order is by value with the digits kept: plain text order would give 07, 10, 2.
        TDiversos::SortNumberStrings(l);
        QCOMPARE(l, (QStringList{"2", "07", "10"}));
        QStringList bad{"1", "x"};
        // Text that is no number must throw, not sort as if it were zero.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TDiversos::SortNumberStrings(bad));
        std::vector<int> v{9, 1, 5, 1};
        TDiversos::SortIntegers(v);
        QCOMPARE(v, (std::vector<int>{1, 1, 5, 9}));

        QCOMPARE(TDiversos::CountCommonValues({}, {1, 2}), 0);
        QCOMPARE(TDiversos::CountCommonValues({1, 5, 9}, {5, 9, 12}), 2);
        // A match uses up one value on each side, so a single 3 against two 3s counts once.
        QCOMPARE(TDiversos::CountCommonValues({3}, {3, 3}), 1);
        QCOMPARE(TDiversos::CountCommonValues({1, 2, 3}, {}), 0);

        TGrupo g(QStringLiteral("01 02"));
        QVERIFY(!g.HasContest(4));
        g.AddContest(4);
        g.AddContest(9);
        g.LastContest = 9;
        g.Delay = 3;
        QVERIFY(g.HasContest(9));
        QCOMPARE(g.ContestAt(1), 9);
        // Clearing empties the contest list only. LastContest and Delay keep their 9 and 3, so
        // code that reuses a group must reset them itself.
        g.ClearContests();
        QCOMPARE(g.ContestCount(), 0);
        QCOMPARE(g.LastContest, 9);
        QCOMPARE(g.Delay, 3);

        TConcurso c(7);
        c.AddDrawnGroup(QStringLiteral("01 02"));
        QCOMPARE(c.ContestNumber, 7);
        QCOMPARE(c.DrawnGroupCount(), 1);
        QCOMPARE(c.DrawnGroupAt(0), QStringLiteral("01 02"));
    }

    // Pool mode walks the drawn subsets and ranks them; it must agree with the plain
    // comparison of every group against every contest.
    void poolEqualsGivenGroups_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("k");
        QTest::newRow("k 2") << "01 03 05 07 09 11" << 2;
        QTest::newRow("k 3") << "01 02 03 04 05 06 07" << 3;
        QTest::newRow("k 1") << "02 04 06" << 1;
        QTest::newRow("k = m") << "01 02 03" << 3;
        // "00" has to match the 100 that the draws below contain; the four numbers form six pairs.
        QTest::newRow("Lotomania 00") << "05 50 99 00" << 2;
    }
    void poolEqualsGivenGroups()
    {
        QFETCH(QString, pool);
        QFETCH(int, k);
        QList<ContestDraw> draws;
        // A fixed seed gives the same 60 draws in every run, so a failure can be repeated.
        quint32 seed = 5;
        for (int c = 1; c <= 60; ++c) {
            ContestDraw d;
            d.contest = c * 2;   // gaps
            std::vector<int> all;
            for (int n = 1; n <= 12; ++n)
                all.push_back(n);
            all.push_back(50);
            all.push_back(99);
            all.push_back(100);
            // Takes 7 of the 15 numbers without repeats: each pick is erased, so the modulus falls
            // from 15 to 9. The numbers stay in the order picked, so the draws reach the counting
            // unsorted.
            for (int i = 0; i < 7; ++i) {
                // The unsigned product wraps modulo 2^32, which is well defined. The pick uses the
                // upper 16 bits because the low bits of such a generator repeat after short
                // cycles.
                seed = seed * 1103515245u + 12345u;
                const size_t at = (seed >> 16) % all.size();
                d.numbers.push_back(all[at]);
                all.erase(all.begin() + long(at));
            }
            draws.append(d);
        }
        OccurrenceRun byPool;
        QVERIFY(byPool.countPool(pool, k, draws, 130));
        // The second run gets the captions in the first run's order, so the groups, and the
        // indexes held in order and contestGroups, can be compared position by position.
        QStringList texts;
        for (const TGrupo &g : byPool.groups)
            texts.append(g.GroupText);
        OccurrenceRun given;
        QVERIFY(given.countGiven(texts, draws, 130));
        QCOMPARE(byPool.groups.size(), given.groups.size());
        for (size_t i = 0; i < given.groups.size(); ++i) {
            QCOMPARE(byPool.groups[i].GroupText, given.groups[i].GroupText);
            QCOMPARE(byPool.groups[i].Contests, given.groups[i].Contests);
            QCOMPARE(byPool.groups[i].Delay, given.groups[i].Delay);
        }
        QCOMPARE(byPool.order, given.order);
        QCOMPARE(byPool.contests, given.contests);
        QCOMPARE(byPool.contestGroups, given.contestGroups);
    }

    void countingRules()
    {
        QList<ContestDraw> draws{{3, {1, 2, 3}}, {5, {2, 3, 4}}, {8, {1, 3, 100}}};
        OccurrenceRun run;
        // The last argument is the contest up to which delays are counted: group 0 was last drawn
        // in contest 5, so its delay is 10 - 5 = 5.
        QVERIFY(run.countGiven({"02 03", "03 03", "", "01 00", "07", "02 03"}, draws, 10));
        // counts, last contest, delay
        QCOMPARE(run.groups[0].Contests, (std::vector<int>{3, 5}));
        QCOMPARE(run.groups[0].LastContest, 5);
        QCOMPARE(run.groups[0].Delay, 5);
        QCOMPARE(run.groups[1].ContestCount(), 0);   // a repeated number is never matched
        QCOMPARE(run.groups[2].ContestCount(), 3);   // an empty group matches every contest
        QCOMPARE(run.groups[3].Contests, std::vector<int>{8});   // "00" is 100
        QCOMPARE(run.groups[3].Delay, 2);
        // A group that was never drawn keeps 0 as its last contest.
        QCOMPARE(run.groups[4].LastContest, 0);
        // Sorted by occurrences, equal counts in the order added.
        QCOMPARE(run.order, (std::vector<int>{2, 0, 5, 3, 1, 4}));
        QCOMPARE(run.contests, (std::vector<int>{3, 5, 8}));
        // The outer index is the draw's position, not its contest number, and the values are group
        // indexes in ranked order: contest 3 lists 2, 0, 5, as run.order does.
        QCOMPARE(run.contestGroups[0], (std::vector<int>{2, 0, 5}));
        QCOMPARE(run.contestGroups[2], (std::vector<int>{2, 3}));

        // With -1 the fewest occurrences come first, but ties still keep the order added: 1 before
        // 4 and 0 before 5. Reversing the earlier order would swap them.
        OccurrenceRun::sortByOccurrences(run.groups, run.order, -1);
        QCOMPARE(run.order, (std::vector<int>{1, 4, 3, 0, 5, 2}));
        OccurrenceRun::sortByCaption(run.groups, run.order);
        QCOMPARE(run.groups[size_t(run.order[0])].GroupText, QString());

        OccurrenceRun bad;
        // One malformed group rejects the whole run: "01 02" is valid, yet no group is left
        // behind.
        QVERIFY(!bad.countGiven({"01 02", "1 5"}, draws, 10));
        QCOMPARE(bad.errorText(), QString::fromUtf8("O grupo \"1 5\" não é formado por dezenas de dois dígitos."));
        QVERIFY(bad.groups.empty());
    }

    void poolLimits()
    {
        // The 500,000 limit falls between these two: 7 of 25 numbers fits, 8 of 25 does not.
        QCOMPARE(OccurrenceRun::poolGroupCount(25, 7), 480700);
        QCOMPARE(OccurrenceRun::poolGroupCount(25, 8), 1081575);
        // The number of ways to take 20 from 100 is over 10^20, too large for 64 bits, so -1 is
        // returned in place of a wrapped count.
        QCOMPARE(OccurrenceRun::poolGroupCount(100, 20), -1);
        OccurrenceRun run;
        QString pool;
        for (int n = 1; n <= 25; ++n)
            pool += QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0'));
        // The limit depends on the pool and k alone, so the call is refused even with no draws.
        QVERIFY(!run.countPool(pool, 8, {}, 1));
        QCOMPARE(run.errorText(),
                 QString::fromUtf8("Quantidade de grupos muito grande (1.081.575). O limite é de 500.000 grupos: diminua o "
                                   "número de dezenas por grupo."));
        QVERIFY(run.groups.empty());
        // k above the pool is held to it; a pool of one number forms one group.
        OccurrenceRun one;
        QVERIFY(one.countPool(QStringLiteral(" 07 "), 3, {{1, {7, 8}}}, 1));
        QCOMPARE(one.groups.size(), size_t(1));
        QCOMPARE(one.groups[0].GroupText, QStringLiteral("07"));
        QCOMPARE(one.groups[0].ContestCount(), 1);
    }
};

QTEST_GUILESS_MAIN(StatisticsModelTest)
#include "tst_statistics_model.moc"
