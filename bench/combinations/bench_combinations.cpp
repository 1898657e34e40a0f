// Building and walking the combination tables at the sizes the players use, the lazy
// cursor, and the urn over long lists. Peak memory is reported as the process's
// maximum resident size after each case.
#include "ProcessMemory.h"
#include "Combinations.h"
#include "TGrupoLoterico.h"
#include "TSorteio.h"
#include <benchmark/benchmark.h>

namespace {

// The table is built anew inside the timed loop, so an iteration pays for building and reading
// together. Table must offer a constructor from n and k, CombinationCount, tableBytes and a
// GetCombination that fills the caller's buffer.
template <class Table>
void buildAndWalk(benchmark::State &state)
{
    const int n = int(state.range(0)), k = int(state.range(1));
    qint64 tableBytes = 0;
    for (auto _ : state) {
        Table t(n, k);
        // GetCombination gets only a raw pointer, so the buffer must hold k numbers; one buffer
        // serves every row and keeps allocation out of the walk.
        std::vector<qint32> row(static_cast<std::size_t>(k));
        qint64 sum = 0;
        for (qint32 i = 0; i < t.CombinationCount(); ++i) {
            t.GetCombination(i, row.data());
            sum += row[0] + row[std::size_t(k - 1)];
        }
        benchmark::DoNotOptimize(sum);
        tableBytes = t.tableBytes();
    }
    // exactCount gives an optional and this needs a value in it, so register only sizes it can
    // count, such as C(25, 15) = 3,268,760.
    state.counters["rows"] = double(*Combinatorics::exactCount(n, k));
    state.counters["table_MB"] = double(tableBytes) / (1024.0 * 1024.0);
    // A process's peak does not fall, so a case that follows a hungrier one shows the earlier
    // peak; run a case alone to read its own.
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

// The way the windows read it: a new array per combination.
void BM_BuildAndWalkArrays(benchmark::State &state)
{
    const int n = int(state.range(0)), k = int(state.range(1));
    for (auto _ : state) {
        clsGruposLotericos::TCombinacoes t(n, k);
        qint64 sum = 0;
        for (qint32 i = 0; i < t.CombinationCount(); ++i)
            sum += t.GetCombination(i).back();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

void BM_CursorWalk(benchmark::State &state)
{
    const int n = int(state.range(0)), k = int(state.range(1));
    for (auto _ : state) {
        qint64 sum = 0;
        // The cursor steps from one combination to the next without a table, so this time set
        // beside BuildAndWalk shows what the table costs.
        for (CombinationCursor c(n, k); !c.atEnd(); c.next())
            sum += c.indexes().back();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

void BM_GroupBets(benchmark::State &state)
{
    // 25 groups of one number into bets of 15: the composite combiners' largest case.
    for (auto _ : state) {
        TGrupoLoterico g;
        for (int i = 1; i <= 25; ++i)
            g.AddNumberGroup(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        // Must follow the last AddNumberGroup, as the combinations are made from the groups
        // already added.
        g.PrepareCombinations(15);
        qsizetype chars = 0;
        for (qint32 i = 0; i < g.CombinationCount(); ++i)
            chars += g.GetGroupCombination(i).size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["peak_RSS_MB"] = ProcessMemory::maxRssMiB();
}

void BM_UrnVisitsList(benchmark::State &state)
{
    const int size = int(state.range(0));
    for (auto _ : state) {
        // The loop below empties the urn, so each iteration needs a new one, over 0 to size - 1
        // inclusive.
        TSorteio urn(0, size - 1);
        // 64 bits are needed: the indexes 0 to 3,268,759 add up to about 5.3 million million.
        qint64 sum = 0;
        while (urn.RemainingCount() > 0)
            sum += urn.DrawNumber();
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK_TEMPLATE(buildAndWalk, clsCombina::TCombinacoes)
    ->Name("BuildAndWalk/clsCombina")->Args({25, 15})->Args({60, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildAndWalk, clsGruposLotericos::TCombinacoes)
    ->Name("BuildAndWalk/clsGruposLotericos")->Args({25, 15})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWalkArrays)->Args({25, 15})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorWalk)->Args({25, 15})->Args({60, 6})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupBets)->Unit(benchmark::kMillisecond);
// 3,268,760 is C(25, 15), the length of a list holding every Lotofácil bet of 15.
BENCHMARK(BM_UrnVisitsList)->Arg(100)->Arg(3268760)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
