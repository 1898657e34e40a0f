// The numbers-drawn-together finder at real history sizes (Lotofácil 3,300 contests,
// Quina 6,600, Mega-Sena and Dupla Sena 2,800), seeded:
// - a run without the database read: count, result table, its order "Ordem";
// - the count alone for every group size;
// - the original's literal way (a text per contest, every subset, a LIKE per member)
//   beside ours on the same input, with the ratio;
// - the simplification of the k = 8 result.
#include "BenchMain.h"
#include "HandoffTiming.h"
#include "ProcessMemory.h"
#include "Combinations.h"
#include "FinderGames.h"
#include "FinderSimplifier.h"
#include "MemoryTable.h"
#include "TogetherCounter.h"
#include "BetListModel.h"
#include "CompactLines.h"
#include "FinderTools.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using ProcessMemory::statusMiB;

// Makes a history with its own small generator, so the same arguments give the same draws on every
// run and times can be compared. Numbers leave the pool as they are drawn, so a draw has no
// repeats; balls must not exceed n, or the pool runs empty and the remainder below divides by
// zero.
FinderDraws seeded(int n, int balls, int contests, quint32 seed)
{
    FinderDraws d(n);
    quint32 x = seed;
    for (int c = 0; c < contests; ++c) {
        std::vector<int> pool;
        for (int i = 1; i <= n; ++i)
            pool.push_back(i);
        std::vector<int> draw;
        for (int b = 0; b < balls; ++b) {
            // The product wraps at 32 bits on purpose, which quint32 makes well defined. The low
            // bits of such a generator repeat quickly, so the index is taken from bit 8 up. With
            // seed 1, x becomes 1103527590, x >> 8 is 4310654, the remainder by 25 is 4, and the
            // first number drawn is pool[4] = 5.
            x = x * 1103515245u + 12345u;
            const std::size_t at = (x >> 8) % pool.size();
            draw.push_back(pool[at]);
            pool.erase(pool.begin() + long(at));
        }
        d.addContest(draw);
    }
    return d;
}

const FinderDraws &lotofacil()
{
    // Built at the first call and shared by reference afterwards, so the first caller pays for
    // making the 3,300 contests.
    static const FinderDraws d = seeded(25, 15, 3300, 1);
    return d;
}

// Count, result table and its order, as a run does after reading the range.
int runToTable(const FinderDraws &draws, int k, MemoryTable &table)
{
    const FinderGame &g = FinderGames::lotofacil();
    // The same table serves several iterations, so the order left by the previous run is dropped
    // before refilling; the first run has none, hence the test.
    if (table.hasIndex(QStringLiteral("Ordem")))
        table.deleteIndex(QStringLiteral("Ordem"));
    table.create();
    TogetherCounter counter(25, k);
    // Looked up once, as the callback below runs for every row found.
    const int qtde = table.field(QStringLiteral("qtde"));
    // Holds updates while the rows are appended; it must be paired with resumeUpdates before the
    // order is added and the records are counted.
    table.holdUpdates();
    // The flags are indexed by the number itself, so 25 numbers need 26 entries and entry 0 stands
    // unused.
    counter.run(
        draws, std::vector<bool>(26, true),
        [&](const std::uint8_t *numbers, int kk, quint32 count) {
            FinderSimplifier::appendCounted(table, numbers, kk, count, qtde);
        },
        [](qint64) { return true; });
    table.resumeUpdates();
    FinderSimplifier::addCountedOrder(table, g);
    return table.recordCount();
}

void BM_RunWithoutRead(benchmark::State &state)
{
    const int k = int(state.range(0));
    MemoryTable table;
    // The fields are defined once, outside the timing; runToTable refills the same table in each
    // iteration.
    FinderSimplifier::defineCounted(table, FinderGames::lotofacil());
    int rows = 0;
    for (auto _ : state)
        rows = runToTable(lotofacil(), k, table);
    state.counters["rows"] = rows;
    state.counters["table_MB"] = double(table.storageBytes()) / 1e6;
}

// The callback only counts, so the gap between this and BM_RunWithoutRead for the same k is the
// price of the table and its order.
void BM_CountOnly(benchmark::State &state, int n, int balls, int contests, int k)
{
    const FinderDraws d = seeded(n, balls, contests, 7);
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        TogetherCounter counter(n, k);
        counter.run(d, std::vector<bool>(std::size_t(n) + 1, true),
                    [&](const std::uint8_t *, int, quint32) { ++rows; }, [](qint64) { return true; });
    }
    state.counters["rows"] = double(rows);
    // The number of possible groups, to set beside the rows found: 300 for k = 2 of 25 numbers. It
    // shows 0 if the count cannot be given.
    state.counters["ranks"] = double(Combinatorics::exactCount(n, k).value_or(0));
}

// The original's way: returns the rows found; stops after `limit` selected subsets
// (0: all) and reports the contest tests made.
qint64 literal(const FinderDraws &d, int k, qint64 limit, qint64 &tests)
{
    QStringList texts;
    for (int c = 0; c < d.contests(); ++c) {
        // Every number stands between two semicolons, as in ";1;11;", so the search for ";1;"
        // cannot match inside 11.
        QString t = QStringLiteral(";");
        for (const std::uint8_t *p = d.begin(c); p != d.end(c); ++p)
            t += QString::number(*p) + ';';
        texts << t;
    }
    QStringList patterns;
    // Patterns are indexed by number, with 0 only filling the first place; the cursor's indexes
    // start at 0, hence the i + 1 in the search.
    for (int n = 0; n <= 25; ++n)
        patterns << ';' + QString::number(n) + ';';
    qint64 rows = 0, steps = 0;
    tests = 0;
    for (CombinationCursor c(25, k); !c.atEnd(); c.next()) {
        // With limit 2000, steps 0 to 1999 are worked and the next one stops the walk. With limit
        // 0 the step is not even counted.
        if (limit && steps++ >= limit)
            break;
        int count = 0;
        for (const QString &t : texts) {
            // Counts one test per subset and contest, however many members were searched before
            // the first missing one ended it.
            ++tests;
            bool pass = true;
            for (qint32 i : c.indexes())
                if (!t.contains(patterns[i + 1])) {
                    pass = false;
                    break;
                }
            count += pass;
        }
        // Only a subset found in at least one contest makes a row.
        rows += count > 0;
    }
    return rows;
}

// Seconds for one whole count, including the making of the counter, as the literal timing includes
// the making of its texts.
double oursSeconds(const FinderDraws &d, int k)
{
    QElapsedTimer t;
    t.start();
    TogetherCounter counter(25, k);
    qint64 rows = 0;
    counter.run(d, std::vector<bool>(26, true), [&](const std::uint8_t *, int, quint32) { ++rows; },
                [](qint64) { return true; });
    benchmark::DoNotOptimize(rows);
    return t.nsecsElapsed() / 1e9;
}

void literalComparison()
{
    std::printf("\nLiteral count (text per contest, every subset, LIKE per member) against ours:\n");
    // Small enough to run whole: 300 x 3,300 = 990,000 contest tests for k = 2 and 12,650 x 3,300
    // = 41,745,000 for k = 4.
    for (int k : {2, 4}) {
        QElapsedTimer t;
        t.start();
        qint64 tests = 0;
        literal(lotofacil(), k, 0, tests);
        const double lit = t.nsecsElapsed() / 1e9;
        const double ours = oursSeconds(lotofacil(), k);
        std::printf("  k=%-2d 3300 contests: literal %.3f s, ours %.4f s, ratio %.0f\n", k, lit, ours, lit / ours);
    }
    {
        // k = 8 has 1,081,575 subsets, so the first 30 contests already cost 32,447,250 tests.
        // Both ways get this same short range, which keeps the ratio fair.
        FinderDraws range30(25);
        for (int c = 0; c < 30; ++c) {
            std::vector<int> v(lotofacil().begin(c), lotofacil().end(c));
            range30.addContest(v);
        }
        QElapsedTimer t;
        t.start();
        qint64 tests = 0;
        literal(range30, 8, 0, tests);
        const double lit = t.nsecsElapsed() / 1e9;
        const double ours = oursSeconds(range30, 8);
        std::printf("  k=8  30 contests:   literal %.3f s, ours %.4f s, ratio %.0f\n", lit, ours, lit / ours);
    }
    {
        // k = 12 over 3,300 contests: the cost of one contest test, times all of them.
        qint64 tests = 0;
        QElapsedTimer t;
        t.start();
        // 2,000 subsets over 3,300 contests make 6,600,000 tests, enough for a mean time per test.
        literal(lotofacil(), 12, 2000, tests);
        const double perTest = t.nsecsElapsed() / 1e9 / double(tests);
        // 5,200,300 is C(25, 12). At 100 ns a test the 17,160,990,000 tests would take about 1,716
        // s, or 0.5 h. It is an estimate, since the mean comes from the cursor's first subsets
        // only; our own time is measured in full.
        const double total = perTest * 5200300.0 * 3300.0;
        const double ours = oursSeconds(lotofacil(), 12);
        std::printf("  k=12 3300 contests: literal about %.0f s (%.1f h, %.1f ns a contest test), ours %.3f s\n", total,
                    total / 3600, perTest * 1e9, ours);
    }
}

void BM_SimplifyK8(benchmark::State &state)
{
    const FinderGame &g = FinderGames::lotofacil();
    MemoryTable num, num2;
    FinderSimplifier::defineCounted(num, g);
    FinderSimplifier::defineSimplified(num2, g);
    // The counted result is made before the loop, so only the greedy pass is timed; rows is the
    // size of its input.
    const int rows = runToTable(lotofacil(), 8, num);
    for (auto _ : state)
        FinderSimplifier::greedyPass(num, num2, g, 8, [](int) { return true; });
    state.counters["rows"] = rows;
}

// Every group of 12 (C(25, 12) = 5,200,300 rows), the largest Lotofácil result.
MemoryTable &largestResult()
{
    static KeptForRun<MemoryTable> kept;
    MemoryTable &table = kept.get();
    // The flag keeps the costly fill to the first call; later callers get the same table, which
    // stays in memory and counts in their resident size.
    static bool filled = false;
    if (!filled) {
        filled = true;
        FinderSimplifier::defineCounted(table, FinderGames::lotofacil());
        const int qtde = table.field(QStringLiteral("qtde"));
        std::uint8_t numbers[12];
        table.holdUpdates();
        for (CombinationCursor c(25, 12); !c.atEnd(); c.next()) {
            // The cursor counts from 0 and the game's numbers from 1.
            for (int i = 0; i < 12; ++i)
                numbers[i] = std::uint8_t(c.indexes()[i] + 1);
            FinderSimplifier::appendCounted(table, numbers, 12, 1, qtde);
        }
        table.resumeUpdates();
    }
    return table;
}

// "Conferir números totais" without the send: the text built once and the list taking it.
void BM_SendTextOfTheLargestResult(benchmark::State &state)
{
    // Filled before the timed loop, so making the table is not part of the send's time.
    MemoryTable &table = largestResult();
    BetListModel list;
    state.counters["table_MiB"] = statusMiB("VmRSS:");
    // Read after the fill and before the send: peak_MiB less this value is how far the send raised
    // the process's peak.
    state.counters["peak_before_MiB"] = statusMiB("VmHWM:");
    qsizetype bytes = 0;
    for (auto _ : state) {
        // As the window does: the list emptied, the text built once, the list taking it.
        list.clear();
        const QByteArray text = FinderTools::allLines(table, FinderGames::lotofacil());
        list.setLines(CompactLines::fromText(text));
        bytes = text.size();
    }
    state.counters["lines"] = list.count();
    state.counters["text_MB"] = double(bytes) / 1e6;
    state.counters["peak_MiB"] = statusMiB("VmHWM:");
}

// A finder text of 3,268,760 lines of 45 characters to a stand-in receiver.
void BM_SendFinderText(benchmark::State &state)
{
    QByteArray text;
    // Each line takes 45 characters and a CR LF, 47 bytes, so the 153,631,720 bytes are reserved
    // at once and the text does not move as it grows.
    text.reserve(qsizetype(3268760) * 47);
    const QByteArray blanks(45, ' ');
    std::uint32_t x = 1;
    for (int i = 0; i < 3268760; ++i) {
        QByteArray line = blanks;
        // Ten two-digit numbers go at columns 0, 3, up to 27, and the remaining columns stay
        // blank. A 7 is written as "07". Numbers may repeat in a line, as this text is made for
        // its size.
        for (int s = 0; s < 10; ++s) {
            x = x * 1103515245u + 12345u;
            const int n = int((x >> 8) % 25) + 1;
            line[s * 3] = char('0' + n / 10);
            line[s * 3 + 1] = char('0' + n % 10);
        }
        text += line;
        text += "\r\n";
    }
    // The text is complete before the timing starts. On a false return the case ends without its
    // lines counter.
    if (!HandoffTiming::sendEveryIteration(state, text, QStringLiteral("TFRezezizovera-finder")))
        return;
    state.counters["lines"] = 3268760;
}

} // namespace

// Cases run in the order registered. This one comes first because the peak it reports only rises,
// and a hungrier case before it would hide what the send adds.
BENCHMARK(BM_SendTextOfTheLargestResult)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SendFinderText)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RunWithoutRead)->Arg(2)->Arg(4)->Arg(7)->Arg(8)->Arg(10)->Arg(11)->Arg(12)->Arg(15)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
// The values after the name go to BM_CountOnly as n, balls, contests and k.
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k2, 25, 15, 3300, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k4, 25, 15, 3300, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k7, 25, 15, 3300, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k8, 25, 15, 3300, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k10, 25, 15, 3300, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k11, 25, 15, 3300, 11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k12, 25, 15, 3300, 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, lotofacil_k15, 25, 15, 3300, 15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, quina_k5, 80, 5, 6600, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, megasena_k6, 60, 6, 2800, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, duplasena_k6, 50, 6, 2800, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimplifyK8)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // Setting FINDER_SKIP_LITERAL to any value, even an empty one, leaves out the slow literal
    // comparison.
    return runBenchmarks<QCoreApplication>(argc, argv, [] {
        if (!qEnvironmentVariableIsSet("FINDER_SKIP_LITERAL"))
            literalComparison();
    });
}
