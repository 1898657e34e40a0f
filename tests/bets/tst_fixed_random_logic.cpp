// The fixed-plus-random makers' logic: per-game table, presets, fixed numbers,
// refusals and the drawing of bets.
#include "BetLine.h"
#include "FixedRandomBetMaker.h"
#include "Random.h"

#include <QTest>

namespace {

using Preset = FixedRandomBetMaker::Preset;
using Outcome = FixedRandomBetMaker::Outcome;
using Pool = FixedRandomBetMaker::Pool;

// Ticks both ends and uses the number itself as the index, so 00 is ticked as 100. With low above
// high the pool stays empty, which is how poolOf(1, 0) serves the empty pool row of the refusals.
Pool poolOf(int low, int high)
{
    Pool p;
    for (int n = low; n <= high; ++n)
        p[n] = true;
    return p;
}

// A line that does not parse gives the single number -1 instead of an empty list, so the size and
// content checks of the callers fail on it.
QList<int> numbersOf(const QByteArray &line)
{
    const BetLine::ParsedLine parsed = BetLine::parse(QString::fromLatin1(line));
    return parsed.ok() ? parsed.numbers : QList<int>{-1};
}

// A reseed clock whose ticks jump about as a busy real clock's low bits do, so every
// reseed gives a known, fresh seed.
class TestClock {
public:
    explicit TestClock(quint64 start)
        : m_now(start)
    {
        // The unsigned arithmetic wraps at 64 bits, so the sequence depends on the start value
        // alone. The first reading is already one step past the start. The clock captures this, so
        // the object must stay in place while it is set.
        Random::setClock([this] { return m_now = m_now * 6364136223846793005ull + 1442695040888963407ull; });
    }
    // Takes the clock away before m_now is gone, or a later reseed would read a dead object.
    ~TestClock() { Random::setClock({}); }

private:
    quint64 m_now;
};

// A clock whose reseeds give the candidates planned, in order.
class PlannedClock {
public:
    explicit PlannedClock(const QList<int> &candidates)
    {
        // A draw below 100 gives 0 to 99, so 100 has to be planned as 0; a plan may also list 0
        // itself.
        for (int c : candidates)
            m_seeds.append(seedFor(c == 100 ? 0 : c));
        // Past the end of the plan the reading is 0, and m_next still counts it, so used() also
        // shows a maker that asks too often.
        Random::setClock([this]() -> quint64 { return m_seeds.value(m_next++, 0); });
    }
    ~PlannedClock() { Random::setClock({}); }
    int used() const { return m_next; }

private:
    // A seed from which the next draw below 100 gives c (each seed unique).
    quint32 seedFor(int c)
    {
        // Tries seeds upwards until one scales to c. Returning m_search++ makes the next search
        // start after the seed just taken, so a candidate planned twice in a row still gets two
        // different clock readings.
        for (;; ++m_search)
            if (Random::scale(Random::next(m_search), 100) == c)
                return m_search++;
    }
    QList<quint32> m_seeds;
    int m_next = 0;
    // Initialised before the constructor's body runs, so seedFor can already use it there.
    quint32 m_search = 1000;
};

// Collects the bets of one generate call as the lines come in, in order. The pool goes in as
// given, without poolFrom, so it may still hold fixed numbers, and an empty cancel means the run
// is never interrupted.
QList<QByteArray> run(const FixedRandomBetMaker &maker, const Pool &pool, int size, int quantity,
                      Outcome *outcome = nullptr, const std::function<bool()> &cancel = {})
{
    QList<QByteArray> lines;
    // The sink receives only a view, so each line is copied before the call returns.
    const Outcome o = maker.generate(pool, size, quantity,
                                     [&](QByteArrayView line) { lines.append(line.toByteArray()); }, cancel);
    if (outcome)
        *outcome = o;
    return lines;
}

} // namespace

// Tests the maker without any window: a test picks a game's table, sets fixed numbers, builds a
// pool and gathers the drawn lines through run. Since every candidate number depends on a reseed
// from Random's clock, tests that need particular numbers replace that clock, while the others
// check only properties that hold for whatever is drawn. The clock is shared by the whole process,
// so it has to be put back after each test.
class FixedRandomLogicTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, also after a failed check. It
    // matters most for stillClockStillDraws, which sets a clock with no object to remove it.
    void cleanup() { Random::setClock({}); }

    void presets_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QList<int>>("first");    // first ticked numbers
        QTest::addColumn<int>("last");            // last ticked number
        QTest::addColumn<int>("count");
        const auto lf = int(GameCode::Lotofacil), qn = int(GameCode::Quina), ms = int(GameCode::MegaSena),
                   ds = int(GameCode::DuplaSena), lm = int(GameCode::Lotomania);
        QTest::newRow("LF all") << lf << int(Preset::All) << QList<int>{1, 2} << 25 << 25;
        QTest::newRow("LF even") << lf << int(Preset::Even) << QList<int>{2, 4} << 24 << 12;
        QTest::newRow("LF odd") << lf << int(Preset::Odd) << QList<int>{1, 3} << 25 << 13;
        // The halves of an odd range are uneven: 14 to 25 makes 12 numbers, and the lower preset's
        // 1 to 13 makes 13.
        QTest::newRow("LF upper") << lf << int(Preset::Upper) << QList<int>{14, 15} << 25 << 12;
        QTest::newRow("LF lower") << lf << int(Preset::Lower) << QList<int>{1, 2} << 13 << 13;
        QTest::newRow("QN upper") << qn << int(Preset::Upper) << QList<int>{41, 42} << 80 << 40;
        QTest::newRow("QN lower") << qn << int(Preset::Lower) << QList<int>{1, 2} << 40 << 40;
        QTest::newRow("MS upper") << ms << int(Preset::Upper) << QList<int>{31, 32} << 60 << 30;
        QTest::newRow("MS lower") << ms << int(Preset::Lower) << QList<int>{1, 2} << 30 << 30;
        QTest::newRow("DS upper") << ds << int(Preset::Upper) << QList<int>{26, 27} << 50 << 25;
        QTest::newRow("DS lower") << ds << int(Preset::Lower) << QList<int>{1, 2} << 25 << 25;
        QTest::newRow("LM upper, 00 above 50") << lm << int(Preset::Upper) << QList<int>{51, 52} << 100 << 50;
        QTest::newRow("LM lower, 50 included") << lm << int(Preset::Lower) << QList<int>{1, 2} << 50 << 50;
        QTest::newRow("LM even, 00 even") << lm << int(Preset::Even) << QList<int>{2, 4} << 100 << 50;
        QTest::newRow("LM odd") << lm << int(Preset::Odd) << QList<int>{1, 3} << 99 << 50;
        // Choose ticks nothing, so the -1 is only a filler that presets() does not compare.
        QTest::newRow("LM choose") << lm << int(Preset::Choose) << QList<int>{} << -1 << 0;
    }
    void presets()
    {
        QFETCH(int, game);
        QFETCH(int, preset);
        QFETCH(QList<int>, first);
        QFETCH(int, last);
        QFETCH(int, count);
        const FixedRandomBetMaker maker(fixedRandomGame(GameCode(game)));
        QList<int> ticked;
        // Starts at 0 and ends at 101, one step outside the widest game on each side, so a preset
        // that ticks 0 or runs past the last number changes the count or the ends.
        for (int n = 0; n <= 101; ++n)
            if (maker.presetTicks(Preset(preset), n))
                ticked.append(n);
        QCOMPARE(ticked.size(), count);
        // An empty list has no last element to read, so the ends are compared only when something
        // is ticked.
        if (count > 0) {
            QCOMPARE(ticked.mid(0, first.size()), first);
            QCOMPARE(ticked.constLast(), last);
        }
    }

    void presetCaptionsAndFixedRules()
    {
        // A range preset says what it ticks: "Maior de X" from X + 1 to the last number,
        // "Menor de Y" from 1 to Y - 1 (Lotomania's 00 is 100).
        for (GameCode g : {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena,
                           GameCode::Lotomania}) {
            const auto &game = fixedRandomGame(g);
            // For Lotofácil the upper range starts at 14, so its caption is "Maior de 13", and the
            // lower one ends at 13, giving "Menor de 14". Changing a range without its caption
            // fails here.
            QCOMPARE(QString::fromUtf8(game.upper.caption), QStringLiteral("Maior de %1").arg(game.upper.low - 1));
            QCOMPARE(game.upper.high, gameInfo(g).lastNumber);
            QCOMPARE(QString::fromUtf8(game.lower.caption), QStringLiteral("Menor de %1").arg(game.lower.high + 1));
            QCOMPARE(game.lower.low, 1);
        }
        for (Preset p : {Preset::All, Preset::Even, Preset::Odd, Preset::Upper, Preset::Choose})
            QVERIFY(!FixedRandomBetMaker::presetKeepsFixed(p));
        // Lower is the one preset of the six that keeps the fixed numbers.
        QVERIFY(FixedRandomBetMaker::presetKeepsFixed(Preset::Lower));
    }

    void fixedTable()
    {
        FixedRandomBetMaker maker(fixedRandomGame(GameCode::Lotomania));
        for (int n : {22, 100, 5, 99, 1, 13})
            maker.setFixed(n, true);
        // The text does not follow the order in which numbers were fixed: it ascends, with 00 at
        // the end, unlike fixedNumbers, where 100 comes first.
        QCOMPARE(maker.fixedText(), QString("01 05 13 22 99 00"));
        QCOMPARE(maker.fixedNumbers(), (QList<int>{100, 1, 5, 13, 22, 99}));   // table order: 00 at index 0
        QVERIFY(maker.isFixed(100));
        QVERIFY(maker.isFixed(0));   // the pad's "00" reads as 0
        maker.setFixed(100, false);
        // Each number but 00 is followed by a space and 00 closes the text, so without 00 a
        // trailing space remains.
        QCOMPARE(maker.fixedText(), QString("01 05 13 22 99 "));
        QCOMPARE(maker.fixedCount(), 5);
        maker.clearFixed();
        QCOMPARE(maker.fixedText(), QString());
    }

    void lineFormat()
    {
        const int bet[] = {2, 7, 11, 19, 23};
        QCOMPARE(FixedRandomBetMaker::formatLine(bet), QByteArray("02 07 11 19 23 "));
        const int withHundred[] = {1, 50, 100};
        // Here 00 gets its trailing space like the rest, unlike in fixedText.
        QCOMPARE(FixedRandomBetMaker::formatLine(withHundred), QByteArray("01 50 00 "));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("poolCount");   // numbers 1..poolCount ticked
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fixed");       // how many of the game's top numbers are fixed
        QTest::addColumn<int>("outcome");
        const auto lf = int(GameCode::Lotofacil), qn = int(GameCode::Quina), ms = int(GameCode::MegaSena),
                   ds = int(GameCode::DuplaSena), lm = int(GameCode::Lotomania);
        const int ok = int(Outcome::Finished), no = int(Outcome::Refused), many = int(Outcome::TooManyFixed);
        QTest::newRow("LF empty pool") << lf << 0 << 15 << 0 << no;
        QTest::newRow("LF pool of 2") << lf << 2 << 2 << 0 << no;       // below 3 whatever the size
        QTest::newRow("LF pool of 3, size 3") << lf << 3 << 3 << 0 << ok;
        // 13 ticked and none fixed cannot fill 15 places; the next row adds 2 fixed numbers and
        // reaches exactly 15.
        QTest::newRow("LF lower 13 for 15") << lf << 13 << 15 << 0 << no;
        QTest::newRow("LF 13 and 2 fixed") << lf << 13 << 15 << 2 << ok;
        // Two conditions apply: the pool must reach the game's own minimum, and pool plus fixed
        // must fill the bet. For Quina at size 15 the minimum is 4, so 3 ticked are refused
        // although 3 + 12 = 15, while 4 ticked with 10 fixed pass the minimum but make only 14.
        QTest::newRow("QN below size-11") << qn << 3 << 15 << 12 << no;   // 3 would fill the bets
        QTest::newRow("QN at size-11") << qn << 4 << 15 << 11 << ok;
        QTest::newRow("QN cannot fill") << qn << 4 << 15 << 10 << no;
        QTest::newRow("MS below size") << ms << 5 << 6 << 1 << no;       // 5 fill 5, but limit is 6
        QTest::newRow("MS at size") << ms << 6 << 6 << 1 << ok;
        QTest::newRow("DS at size") << ds << 15 << 15 << 0 << ok;
        QTest::newRow("LM below size+2") << lm << 51 << 50 << 0 << no;
        QTest::newRow("LM at size+2") << lm << 52 << 50 << 0 << ok;
        QTest::newRow("all fixed") << lf << 10 << 5 << 5 << ok;
        // 6 fixed numbers cannot fit a bet of 5, and this has an outcome of its own, apart from a
        // pool that is too small.
        QTest::newRow("more fixed than size") << lf << 10 << 5 << 6 << many;
    }
    void refusals()
    {
        QFETCH(int, game);
        QFETCH(int, poolCount);
        QFETCH(int, size);
        QFETCH(int, fixed);
        QFETCH(int, outcome);
        const FixedRandomGame &g = fixedRandomGame(GameCode(game));
        FixedRandomBetMaker maker(g);
        for (int i = 0; i < fixed; ++i)
            maker.setFixed(g.lastNumber - i, true);
        // The fixed numbers come from the top of the game and the ticked ones from the bottom.
        // They do not overlap in any row, so poolFrom removes nothing and the pool keeps exactly
        // poolCount numbers.
        const Pool pool = maker.poolFrom(poolOf(1, poolCount));
        QCOMPARE(int(maker.check(pool, size)), outcome);

        // A refused run draws nothing and never asks to cancel.
        TestClock clock(1);
        bool asked = false;
        Outcome got;
        const auto lines = run(maker, pool, size, 3, &got, [&] { asked = true; return false; });
        // check and generate must agree, so a caller can test a choice first and get the same
        // answer from the run.
        QCOMPARE(int(got), outcome);
        if (outcome != int(Outcome::Finished)) {
            QVERIFY(lines.isEmpty());
            QVERIFY(!asked);
        } else {
            QCOMPARE(lines.size(), 3);
        }
    }

    void poolLeavesOutFixedAndForeignNumbers()
    {
        FixedRandomBetMaker maker(fixedRandomGame(GameCode::MegaSena));
        maker.setFixed(10, true);
        const Pool pool = maker.poolFrom(poolOf(1, 100));
        // Mega-Sena has 60 numbers; less the fixed 10 that leaves 59, and the ticks from 61 to 100
        // are dropped as foreign.
        QCOMPARE(int(pool.count()), 59);
        QVERIFY(!pool[10]);
        QVERIFY(!pool[61]);
        QVERIFY(!pool[100]);
    }

    void betsHoldFixedAndDistinctPoolNumbers_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("fixed");
        QTest::addColumn<int>("poolLow");
        QTest::addColumn<int>("poolHigh");
        QTest::newRow("LF 15, all, 05 20") << int(GameCode::Lotofacil) << 15 << QList<int>{5, 20} << 1 << 25;
        // The pool of 13 already holds 05, so 12 others and the 2 fixed numbers make exactly 14:
        // only one bet is possible, and drawing must still find it each time.
        QTest::newRow("LF lower, 05 20") << int(GameCode::Lotofacil) << 14 << QList<int>{5, 20} << 1 << 13;
        QTest::newRow("QN 7") << int(GameCode::Quina) << 7 << QList<int>{80} << 41 << 80;
        QTest::newRow("MS 6") << int(GameCode::MegaSena) << 6 << QList<int>{} << 1 << 60;
        QTest::newRow("DS 15") << int(GameCode::DuplaSena) << 15 << QList<int>{1, 2, 3} << 26 << 50;
        QTest::newRow("LM 50, 00") << int(GameCode::Lotomania) << 50 << QList<int>{100} << 1 << 100;
        // 49 to 100 are 52 numbers, the least Lotomania accepts for a bet of 50.
        QTest::newRow("LM tight pool") << int(GameCode::Lotomania) << 50 << QList<int>{} << 49 << 100;
        // Nothing is left to draw, so each line is just the fixed numbers.
        QTest::newRow("all fixed") << int(GameCode::Lotofacil) << 5 << QList<int>{1, 3, 5, 7, 9} << 10 << 25;
    }
    void betsHoldFixedAndDistinctPoolNumbers()
    {
        QFETCH(int, game);
        QFETCH(int, size);
        QFETCH(QList<int>, fixed);
        QFETCH(int, poolLow);
        QFETCH(int, poolHigh);
        const FixedRandomGame &g = fixedRandomGame(GameCode(game));
        FixedRandomBetMaker maker(g);
        for (int n : fixed)
            maker.setFixed(n, true);
        Outcome o;
        // The pool is not passed through poolFrom, so in some rows it still contains fixed
        // numbers; generate itself must not put them in a bet twice.
        const auto lines = run(maker, poolOf(poolLow, poolHigh), size, 40, &o);
        QCOMPARE(int(o), int(Outcome::Finished));
        QCOMPARE(lines.size(), 40);
        for (const QByteArray &line : lines) {
            QVERIFY2(line.endsWith(' ') && !line.startsWith(' '), line.constData());
            // The trailing space is checked above and then trimmed, so that only the numbers reach
            // the parser.
            const QList<int> nums = numbersOf(line.trimmed());
            QCOMPARE(nums.size(), size);
            for (int i = 1; i < nums.size(); ++i)
                QVERIFY2(nums[i - 1] < nums[i], line.constData());   // ascending, distinct, 00 last
            for (int n : fixed)
                QVERIFY2(nums.contains(n), line.constData());
            for (int n : nums)
                QVERIFY2(fixed.contains(n) || (n >= poolLow && n <= poolHigh && g.hasNumber(n)), line.constData());
        }
        // Checks the written text as well, since the parsed list holds 100 and would not show how
        // the line ends.
        if (fixed.contains(100)) {
            for (const QByteArray &line : lines)
                QVERIFY(line.endsWith("00 "));
        }
    }

    // Every candidate comes from a fresh reseed; 0 stands for 100; numbers outside the
    // pool and numbers already in the bet are drawn again.
    void candidatesFollowTheReseeds()
    {
        FixedRandomBetMaker maker(fixedRandomGame(GameCode::Lotomania));
        maker.setFixed(7, true);
        // With 7 fixed and a size of 5, four numbers remain to be drawn from 1 to 10 and 100.
        Pool pool = poolOf(1, 10);
        pool[100] = true;
        // 7 is fixed (rejected), 50 is outside the pool, 3 repeats.
        PlannedClock clock({7, 0, 50, 3, 3, 9, 3, 2, 4, 1});
        QList<int> asked;
        Outcome o;
        const auto lines = run(maker, pool, 5, 1, &o, [&] { asked.append(1); return false; });
        QCOMPARE(int(o), int(Outcome::Finished));
        // The draws accepted are 0 as 100, then 3, 9 and 2. Sorted together with the fixed 7 they
        // give this line.
        QCOMPARE(lines, QList<QByteArray>{"02 03 07 09 00 "});
        // Four of the eight readings are rejected: 7, 50 and two repeats of 3. The 4 and 1 left in
        // the plan show that drawing stops as soon as the bet is full.
        QCOMPARE(clock.used(), 8);      // 7, 0, 50, 3, 3, 9, 3, 2
        // Rejected candidates do not ask again, or the count would be 8.
        QCOMPARE(asked.size(), 4);      // once before each drawn number
    }

    // A clock that does not move must not hold the drawing in a loop.
    void stillClockStillDraws()
    {
        // Every reseed reads the same 42, so a maker relying on the clock alone would get the same
        // candidate for ever once it was in the bet.
        Random::setClock([] { return quint64(42); });
        FixedRandomBetMaker maker(fixedRandomGame(GameCode::Lotofacil));
        Outcome o;
        const auto lines = run(maker, poolOf(1, 25), 15, 5, &o);
        QCOMPARE(int(o), int(Outcome::Finished));
        QCOMPARE(lines.size(), 5);
        for (const QByteArray &line : lines)
            QCOMPARE(numbersOf(line.trimmed()).size(), 15);
    }

    void cancelKeepsFinishedBets()
    {
        FixedRandomBetMaker maker(fixedRandomGame(GameCode::Lotofacil));
        // No clock is planted: the questions are counted per accepted number, so the result does
        // not depend on which numbers come up.
        int asked = 0;
        Outcome o;
        // 15 drawn numbers per bet: the 46th question comes before the 4th bet's first number.
        const auto lines = run(maker, poolOf(1, 25), 15, 100, &o, [&] { return ++asked > 45; });
        QCOMPARE(int(o), int(Outcome::Cancelled));
        // 45 refusals to cancel cover 3 bets of 15. The fourth bet, just begun, must not reach the
        // sink.
        QCOMPARE(lines.size(), 3);
    }

    // A regression guard: a known clock gives a known list.
    void goldenList()
    {
        // The lists depend on how often the clock is read, on the drawing formula and on the
        // rejections, so a change in any of these can alter them even when the bets stay valid.
        TestClock clock(123456789);
        FixedRandomBetMaker maker(fixedRandomGame(GameCode::MegaSena));
        maker.setFixed(10, true);
        const auto lines = run(maker, poolOf(1, 60), 6, 4);
        const QList<QByteArray> golden{"10 14 28 35 40 55 ", "10 22 27 35 46 53 ", "10 27 28 51 59 60 ",
                                       "10 26 27 32 33 50 "};

        // Replaces the first clock, so the Mega-Sena run has to come before this line. Both
        // objects later clear the clock, which does no harm twice.
        TestClock clock2(987654321);
        FixedRandomBetMaker lm(fixedRandomGame(GameCode::Lotomania));
        lm.setFixed(100, true);
        const auto lmLines = run(lm, poolOf(41, 100), 10, 2);
        const QList<QByteArray> lmGolden{"43 47 48 50 76 83 92 94 97 00 ", "46 47 57 60 70 75 77 93 94 00 "};
        QCOMPARE(lines, golden);
        QCOMPARE(lmLines, lmGolden);
    }

    void prices()
    {
        struct Case { GameCode game; int size; bool has; double price; };
        const Case cases[] = {
            {GameCode::Lotofacil, 15, true, 2.50},   {GameCode::Lotofacil, 18, true, 2040.0},
            {GameCode::Lotofacil, 20, false, 0},     {GameCode::Quina, 13, true, 1930.50},
            {GameCode::Quina, 4, false, 0},          {GameCode::MegaSena, 14, true, 10510.50},
            {GameCode::MegaSena, 15, true, 17517.50}, {GameCode::DuplaSena, 15, true, 10010.0},
            {GameCode::DuplaSena, 6, true, 2.0},     {GameCode::Lotomania, 50, true, 1.50},
            {GameCode::Lotomania, 25, false, 0},
        };
        for (const Case &c : cases) {
            // Starts at a value no price has, so a call that returns true without writing the
            // price fails the comparison.
            double v = -1;
            const FixedRandomBetMaker maker(fixedRandomGame(c.game));
            QCOMPARE(maker.price(c.size, &v), c.has);
            if (c.has)
                QCOMPARE(v, c.price);
        }
        // A bet of n numbers costs the simple bets it holds, C(n, drawn), at the simple price.
        for (GameCode g : {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena,
                           GameCode::Lotomania}) {
            const FixedRandomGame &game = fixedRandomGame(g);
            const int drawn = gameInfo(g).drawnPerContest;
            // Lotomania's simple bet is 50 numbers, not the count drawn per contest as in the
            // other games.
            const int simple = g == GameCode::Lotomania ? 50 : drawn;
            double base = 0;
            QVERIFY(FixedRandomBetMaker(game).price(simple, &base));
            for (const MakerPrice &p : game.prices) {
                // Multiplies up C(size, simple) one factor at a time. Lotofácil with 18 numbers
                // goes 18/3 = 6, 6 × 17/2 = 51, 51 × 16/1 = 816, and 816 × 2.50 = 2040. At the
                // simple size the loop does not run and one bet remains.
                double bets = 1;
                for (int i = 0; i < p.size - simple; ++i)
                    bets = bets * (p.size - i) / (p.size - simple - i);
                double v = -1;
                QVERIFY(FixedRandomBetMaker(game).price(p.size, &v));
                // Allows less than half a centavo for rounding in floating point, so a table price
                // wrong by a single centavo still fails.
                QVERIFY2(qAbs(v - base * bets) < 0.005,
                         qPrintable(QStringLiteral("%1 numbers: %2, not %3").arg(p.size).arg(v).arg(base * bets)));
            }
        }
    }
};

QTEST_MAIN(FixedRandomLogicTest)
#include "tst_fixed_random_logic.moc"
