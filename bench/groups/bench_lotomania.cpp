// Lotomania composite builds, by hand: "Montar Jogos 2" with F = 40, P = 1, G = 24, D = 50
// (1,961,256 lines of 50 numbers) with the peak memory; P = 5, G = 20, D = 50 (184,756
// lines) beside the literal way (the full group table, one text line at a time, events after
// every game); the cap refusal of F = 40, P = 1, G = 25, D = 50 (3,268,760 lines).
#include "BenchMain.h"
#include "ProcessMemory.h"
#include "BetListModel.h"
#include "BuildEngine.h"
#include "CompositeBuildTiming.h"
#include "CompositeBoxes.h"
#include "TGrupoLoterico.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// F fixed numbers from 51 up (100 written "00"), G groups of P numbers from 1 up.
Groups::GroupGrids grids(int fixed, int perGroup, int groups)
{
    Groups::GroupGrids g;
    g.setFixedCount(fixed);
    g.setGroupSize(perGroup);
    g.setGroupCount(groups);
    for (int i = 0; i < fixed; ++i)
        g.placeFixed(Groups::numberCaption(51 + i));
    for (int n = 1; n <= perGroup * groups; ++n)
        g.placeInGroup(Groups::numberCaption(n));
    return g;
}

using CompositeBuildTiming::engineBuild;

double literalBuild(const Groups::GroupGrids &g, int perGame)
{
    QElapsedTimer t;
    t.start();
    TGrupoLoterico table;
    for (int r = 0; r < g.groupCount(); ++r)
        table.AddNumberGroup(g.groupRow(r).join(QLatin1Char(' ')));
    QString fixed;
    for (const QString &c : g.fixedRow())
        fixed += c;
    table.PrepareCombinations(perGame - g.fixedCount());
    BetListModel box;
    for (qint32 i = 0; i < table.CombinationCount(); ++i) {
        box.add(Groups::FormatGameLine(table.GetGroupCombination(i) + fixed));
        QCoreApplication::processEvents();
    }
    return t.elapsed() / 1000.0;
}

void montarJogos2Large(benchmark::State &state)
{
    const Groups::GroupGrids g = grids(40, 1, 24);
    for (auto _ : state) {
        qint64 lines = 0;
        state.counters["seconds"] = engineBuild(g, 50, &lines);
        state.counters["lines"] = double(lines);
        state.counters["peakMiB"] = ProcessMemory::maxRssMiB();
    }
}

void montarJogos2Groups(benchmark::State &state)
{
    const Groups::GroupGrids g = grids(0, 5, 20);
    for (auto _ : state) {
        qint64 lines = 0;
        const double ours = engineBuild(g, 50, &lines);
        const double literal = literalBuild(g, 50);
        state.counters["lines"] = double(lines);
        state.counters["seconds"] = ours;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

void capRefusal(benchmark::State &state)
{
    const Groups::GroupGrids g = grids(40, 1, 25);
    bool refused = false;
    for (auto _ : state) {
        Groups::BuildEngine engine;
        const QString check = Groups::CompositeBuildCheck(g, 50, true);
        const qint64 n = engine.prepare(g, 50);
        refused = check.isEmpty() && n > Groups::ListLimit::room(0, 0, 50);
        benchmark::DoNotOptimize(refused);
    }
    state.counters["refused"] = refused ? 1 : 0;
}

} // namespace

BENCHMARK(montarJogos2Large)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(montarJogos2Groups)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(capRefusal)->Unit(benchmark::kMicrosecond)->Iterations(5);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
