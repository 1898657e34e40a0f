// The finder's count against a literal rendering of the original: RESULTADO texts,
// every C(25, k) subset in order, the LIKE test per contest, cancel at a step.
#include "FinderGames.h"
#include "TogetherCounter.h"
#include "Combinations.h"
#include <QTest>

namespace {

// Equality covers the order of the numbers as well as the count. Two lists of Found compare
// position by position, so a test on whole results checks the order of the groups too.
struct Found {
    QList<int> numbers;
    int count;
    bool operator==(const Found &o) const { return numbers == o.numbers && count == o.count; }
};

// The same seed gives the same contests, so a failure can be repeated. takeAt removes the ball
// from the pool, which keeps the 15 numbers of a contest distinct; they stay in drawn order,
// unsorted.
QList<QList<int>> seededDraws(int contests, quint32 seed)
{
    QList<QList<int>> out;
    quint32 x = seed;
    for (int c = 0; c < contests; ++c) {
        QList<int> pool;
        for (int n = 1; n <= 25; ++n)
            pool << n;
        QList<int> d;
        for (int i = 0; i < 15; ++i) {
            // The generator relies on unsigned wrap-around modulo 2^32. The shift drops the low
            // eight bits, which repeat after short cycles. With seed 3, x becomes 3310558080,
            // shifted 12931867, modulo 25 is 17, and index 17 of the full pool holds 18.
            x = x * 1103515245u + 12345u;
            d << pool.takeAt(int((x >> 8) % quint32(pool.size())));
        }
        out << d;
    }
    return out;
}

// The original's way: one text per contest, every subset in lexicographic order, a
// LIKE per member; a cancel before step `cancelAt` (0-based) ends it.
QList<Found> literal(const QList<QList<int>> &draws, const QSet<int> &selected, int k, qint64 cancelAt = -1)
{
    QStringList resultado;
    for (const QList<int> &d : draws) {
        // The leading semicolon gives the first number a delimiter on both sides: in ";11;2;3;" a
        // search for ";1;" finds nothing.
        QString t = QStringLiteral(";");
        for (int n : d)
            t += QString::number(n) + ';';
        resultado << t;
    }
    QList<Found> rows;
    qint64 step = 0;
    for (CombinationCursor c(25, k); !c.atEnd(); c.next(), ++step) {
        // step also counts subsets skipped below for an unticked number, so a cancel step is a
        // rank among all C(25, k). The default of -1 never matches, since step starts at 0.
        if (step == cancelAt)
            break;
        const rCombinacao numbers = c.numbers();
        bool all = true;
        for (int n : numbers)
            all = all && selected.contains(n);
        if (!all)
            continue;
        int count = 0;
        for (const QString &t : resultado) {
            bool pass = true;
            for (int n : numbers)
                pass = pass && t.contains(';' + QString::number(n) + ';');
            count += pass;
        }
        if (count > 0)
            rows.append({QList<int>(numbers.begin(), numbers.end()), count});
    }
    // The index "Ordem": count descending, then the groups ascending.
    std::stable_sort(rows.begin(), rows.end(), [](const Found &a, const Found &b) { return a.count > b.count; });
    return rows;
}

// Runs TogetherCounter on the same input and returns rows shaped like those of literal(), ready
// for direct comparison. A negative cancelAt lets the count run through; otherwise the progress
// callback returns false once that step is reached. Both out pointers may be null.
QList<Found> ours(const QList<QList<int>> &draws, const QSet<int> &selected, int k, qint64 cancelAt = -1,
                  qint64 *reachedOut = nullptr, bool *finishedOut = nullptr)
{
    FinderDraws d(25);
    for (const QList<int> &x : draws)
        d.addContest(std::vector<int>(x.begin(), x.end()));
    // One slot more than there are numbers, so that number n sits at index n; slot 0 stays unused.
    std::vector<bool> sel(26, false);
    for (int n : selected)
        sel[n] = true;
    TogetherCounter counter(25, k);
    // An interval of one lets the stop fall on the exact step asked for.
    if (cancelAt >= 0)
        counter.setPumpEvery(1);
    QList<Found> rows;
    const bool finished = counter.run(
        d, sel,
        [&](const std::uint8_t *numbers, int kk, quint32 count) {
            QList<int> g;
            for (int i = 0; i < kk; ++i)
                g << numbers[i];
            rows.append({g, int(count)});
        },
        [&](qint64 reached) { return cancelAt < 0 || reached < cancelAt; });
    if (reachedOut)
        *reachedOut = counter.reached();
    if (finishedOut)
        *finishedOut = finished;
    // Only counts are compared, so ties keep the order in which the counter reported them. They
    // match literal() only if that order is lexicographic.
    std::stable_sort(rows.begin(), rows.end(), [](const Found &a, const Found &b) { return a.count > b.count; });
    return rows;
}

QSet<int> range(int a, int b)
{
    QSet<int> s;
    for (int n = a; n <= b; ++n)
        s << n;
    return s;
}

} // namespace

class TestFinderCount : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesTheLiteralCount_data();
    void matchesTheLiteralCount();
    void cancelsAtAStep_data();
    void cancelsAtAStep();
    void oneAndElevenApart();
    void oneContestRange();
    void gaugeEndsFull();
    void damagedBallsStayOut();
    void unrankFollowsTheCursor();
};

void TestFinderCount::matchesTheLiteralCount_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("selection");
    const QList<QList<int>> selections{QList<int>(), {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 2},
                                       {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 1, 11, 21}};
    // Sizes 2 to 5 get three selections, 12 and 15 get two. For size 15 the 14-number selection
    // holds no group at all, so both sides must come out empty.
    for (int k : {2, 3, 4, 5, 12, 15})
        for (int s = 0; s < 3; ++s) {
            // All 25 for the small sizes; narrower selections keep the literal count short.
            if (k >= 12 && s == 0)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("k=%1 sel=%2").arg(k).arg(s))) << k << selections[s];
        }
}

void TestFinderCount::matchesTheLiteralCount()
{
    QFETCH(int, k);
    QFETCH(QList<int>, selection);
    const QSet<int> sel = selection.isEmpty() ? range(1, 25) : QSet<int>(selection.begin(), selection.end());
    const auto draws = seededDraws(40, 99);
    const QList<Found> expected = literal(draws, sel, k);
    const QList<Found> got = ours(draws, sel, k);
    QCOMPARE(got.size(), expected.size());
    QVERIFY(got == expected);
}

// Steps are 0-based ranks: size 2 has 300 subsets, so 150 is halfway, and size 4 has 12650, so
// 12649 is the last. Step 0 stops before anything is counted.
void TestFinderCount::cancelsAtAStep_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<qint64>("step");
    QTest::newRow("first step") << 3 << qint64(0);
    QTest::newRow("k=2 middle") << 2 << qint64(150);
    QTest::newRow("k=4 rank 777") << 4 << qint64(777);
    QTest::newRow("k=4 last") << 4 << qint64(12649);
}

void TestFinderCount::cancelsAtAStep()
{
    QFETCH(int, k);
    QFETCH(qint64, step);
    const auto draws = seededDraws(40, 5);
    // Both start at values the checks reject, so a run that fails to report them cannot pass.
    qint64 reached = -1;
    bool finished = true;
    const QList<Found> got = ours(draws, range(1, 25), k, step, &reached, &finished);
    QVERIFY(!finished);
    QCOMPARE(reached, step);
    QVERIFY(got == literal(draws, range(1, 25), k, step));
}

void TestFinderCount::oneAndElevenApart()
{
    const QList<QList<int>> draws{{11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}};
    const QList<Found> got = ours(draws, range(1, 25), 2);
    for (const Found &f : got)
        QVERIFY(!f.numbers.contains(1));
    QVERIFY(got == literal(draws, range(1, 25), 2));
}

void TestFinderCount::oneContestRange()
{
    const auto draws = seededDraws(1, 3);
    const QList<Found> got = ours(draws, range(1, 25), 4);
    QCOMPARE(got.size(), 1365);   // C(15, 4)
    for (const Found &f : got)
        QCOMPARE(f.count, 1);
}

void TestFinderCount::gaugeEndsFull()
{
    QCOMPARE(FinderGames::gaugeMaximum(FinderGames::lotofacil(), 4), qint64(12650));
    // The values are C(25, k) for k from 2 to 15, so size k is at index k - 2.
    const qint64 maxima[] = {300, 2300, 12650, 53130, 177100, 480700, 1081575, 2042975, 3268760, 4457400, 5200300,
                             5200300, 4457400, 3268760};
    for (int k = 2; k <= 15; ++k)
        QCOMPARE(FinderGames::gaugeMaximum(FinderGames::lotofacil(), k), maxima[k - 2]);
    // Even with no contests loaded, the position must run through all C(25, 6) = 177100 subsets,
    // and the reported values must not go back.
    FinderDraws d(25);
    TogetherCounter counter(25, 6);
    QList<qint64> pumps;
    QVERIFY(counter.run(d, std::vector<bool>(26, true), [](const std::uint8_t *, int, quint32) {},
                        [&](qint64 r) {
                            pumps << r;
                            return true;
                        }));
    QCOMPARE(counter.reached(), qint64(177100));
    for (int i = 1; i < pumps.size(); ++i)
        QVERIFY(pumps[i] >= pumps[i - 1]);
}

// Of the eight values only 1, 2 and 3 remain: the null, 26, -3 and 0 are not numbers from 1 to 25,
// and the repeated 2 counts once.
void TestFinderCount::damagedBallsStayOut()
{
    FinderDraws d(25);
    d.addContest(QVariantList{1, 2, QVariant(), 26, -3, 0, 2, 3});
    QCOMPARE(d.end(0) - d.begin(0), 3);
    QCOMPARE(d.containing(2), 1);
    QCOMPARE(d.containing(26), 0);
}

// unrank must turn a position directly into the indexes the cursor reaches by stepping. The pairs
// include the edges k = n, with a single subset, and k = 1. unrank gets a bare pointer, so the
// buffer must already have k entries.
void TestFinderCount::unrankFollowsTheCursor()
{
    for (const auto &[n, k] : {std::pair{25, 4}, std::pair{10, 10}, std::pair{12, 1}, std::pair{8, 3}}) {
        std::vector<qint32> back(static_cast<std::size_t>(k));
        for (CombinationCursor c(n, k); !c.atEnd(); c.next()) {
            Combinatorics::unrank(c.position(), n, k, back.data());
            QVERIFY(back == c.indexes());
        }
    }
}

QTEST_MAIN(TestFinderCount)
#include "tst_finder_count.moc"
