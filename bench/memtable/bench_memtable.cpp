// A million fifteen-number bets in an in-memory table: appending them, ordering them
// by two fields, filtering them on a third, and a round trip through a file. Numbers
// are stored as tiny integers (arg 0) or as two-letter texts like the statistics
// tables keep them (arg 1). Peak memory is the process's maximum resident size after
// each case; it includes the 15 MB of drawn bets the cases copy from.
#include "BenchMain.h"
#include "ProcessMemory.h"
#include "MemoryTable.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Every case starts from the same drawn bets: they are kept as one byte array, copied into a table
// by fill(), and only the work on that table is timed. The append case builds its own tables,
// while sorting, filtering and saving reuse one filled table per storage kind. A case that sets an
// index or a filter on a shared table must therefore switch it off again before it ends.
constexpr int kRows = 1000000;
constexpr int kNumbers = 15;

// Fifteen distinct Lotofácil numbers in ascending order, from a small LCG.
struct Bets {
    // The fixed start makes every run draw the same bets, so timings and the passing count can be
    // compared between runs.
    quint32 seed = 12345;
    // Steps the generator modulo 2^32 and scales the result to 0..below-1 by taking the high half
    // of a 64-bit product. With below = 25, a seed of 2147483648 gives 12.
    int next(int below)
    {
        seed = seed * 134775813u + 1u;
        return int((quint64(seed) * quint64(below)) >> 32);
    }
    // Marks the drawn numbers in a table of flags and reads the flags back from 1 to 25, which
    // gives ascending order without a sort.
    void bet(int out[kNumbers])
    {
        bool taken[26] = {};
        // k moves on only for a number not yet taken, so repeats are drawn again and exactly
        // fifteen flags are set, as many as out has room for.
        for (int k = 0; k < kNumbers;) {
            const int n = 1 + next(25);
            if (!taken[n]) {
                taken[n] = true;
                ++k;
            }
        }
        for (int n = 1, k = 0; n <= 25; ++n)
            if (taken[n])
                out[k++] = n;
    }
};

// The bets are drawn once, before any timing, so the cases time the table alone.
const std::vector<quint8> &allBets()
{
    // The initializer runs at the first call only. Bet r takes the fifteen bytes from r * 15, so
    // bet 2 starts at byte 30.
    static const std::vector<quint8> bets = [] {
        std::vector<quint8> out(std::size_t(kRows) * kNumbers);
        Bets gen;
        int numbers[kNumbers];
        for (int r = 0; r < kRows; ++r) {
            gen.bet(numbers);
            for (int k = 0; k < kNumbers; ++k)
                out[std::size_t(r) * kNumbers + std::size_t(k)] = quint8(numbers[k]);
        }
        return out;
    }();
    return bets;
}

void fill(MemoryTable &t, bool asText)
{
    QList<FieldDef> defs;
    for (int k = 1; k <= kNumbers; ++k) {
        // Names count from 1 but the setters below take positions from 0: n2 is position 1 and
        // holds the second lowest number of the bet.
        const QString name = QStringLiteral("n%1").arg(k);
        defs << (asText ? FieldDef::text(name, 2) : FieldDef::tinyInt(name));
    }
    t.create(defs);
    // Indexed by the number itself, so 7 gives "07". Being static, the strings are not built again
    // for each cell or each fill.
    static const QString texts[26] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                      "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
                                      "20", "21", "22", "23", "24", "25"};
    const quint8 *numbers = allBets().data();
    // Lives until fill() returns, so it spans all the appends and posts.
    MemoryTable::UpdateHold hold(t);
    for (int r = 0; r < kRows; ++r, numbers += kNumbers) {
        t.append();
        for (int k = 0; k < kNumbers; ++k) {
            if (asText)
                t.setString(k, texts[numbers[k]]);
            else
                t.setInteger(k, numbers[k]);
        }
        t.post();
    }
}

MemoryTable &shared(bool asText)
{
    static KeptForRun<MemoryTable> tables[2];
    static bool filled[2] = {false, false};
    MemoryTable &t = tables[asText ? 1 : 0].get();
    // Each storage kind is filled on its first use only; without the flag, every later case would
    // add another million rows to the same table.
    if (!filled[asText ? 1 : 0]) {
        filled[asText ? 1 : 0] = true;
        fill(t, asText);
    }
    return t;
}

void BM_Append(benchmark::State &state)
{
    const bool asText = state.range(0) != 0;
    // Forces the draw before the loop; otherwise the first timed fill would pay for it.
    allBets();
    std::size_t bytes = 0;
    for (auto _ : state) {
        MemoryTable t;
        fill(t, asText);
        // Read while the table still exists. Its destruction at the end of the loop body is part
        // of the timed iteration.
        bytes = t.storageBytes();
        benchmark::DoNotOptimize(t.recordCount());
    }
    state.counters["rows"] = kRows;
    state.counters["table_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

void BM_SortTwoFields(benchmark::State &state)
{
    MemoryTable &t = shared(state.range(0) != 0);
    // With the filter off, the sort covers all the rows.
    t.setFiltered(false);
    for (auto _ : state) {
        t.setIndexFieldNames(QStringLiteral("n2;n9"));
        state.PauseTiming();
        // Back to no index between iterations, so that each timed call goes from unordered to
        // ordered. The pause keeps this reset out of the figure.
        t.setIndexFieldNames(QString());
        state.ResumeTiming();
    }
    state.counters["table_MB"] = double(t.storageBytes()) / (1024.0 * 1024.0);
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

void BM_FilterThird(benchmark::State &state)
{
    MemoryTable &t = shared(state.range(0) != 0);
    t.setIndexFieldNames(QStringLiteral("n2;n9"));
    const int n5 = t.field(QStringLiteral("n5"));
    // Passes bets whose fifth lowest number is 9, such as 01 02 03 04 09 and ten higher ones. The
    // field position is looked up once and captured, not searched for on every row.
    t.setFilter([n5](const Row &r) { return r.integer(n5) == 9; });
    int passing = 0;
    for (auto _ : state) {
        t.setFiltered(true);
        // Asked for inside the timed part, so any filtering put off until the count is needed is
        // measured too.
        passing = t.recordCount();
        state.PauseTiming();
        t.setFiltered(false);
        state.ResumeTiming();
    }
    t.setIndexFieldNames(QString());
    state.counters["passing"] = passing;
    state.counters["table_MB"] = double(t.storageBytes()) / (1024.0 * 1024.0);
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

void BM_SaveAndLoad(benchmark::State &state)
{
    MemoryTable &t = shared(state.range(0) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("apostas.cds"));
    for (auto _ : state) {
        t.saveToFile(path);
        // A new table for each pass, so the load never meets rows from the pass before.
        MemoryTable back;
        back.loadFromFile(path);
        benchmark::DoNotOptimize(back.recordCount());
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

} // namespace

// Benchmarks run in registration order by default, so the append cases come before shared() has
// filled a table and their peak memory does not include one.
BENCHMARK(BM_Append)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortTwoFields)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FilterThird)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveAndLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
