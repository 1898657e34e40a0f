// Composite combiner, by hand: "Montar Jogos 2" over the whole Lotofácil space (P = 1,
// G = 25, D = 15 and D = 12) beside the literal way (the full group table, one QString line
// at a time, events after every game) and the limit (the box's bytes copied once), with
// the peak memory from the build on; MoveSelectedLines of 100,000 selected lines into a
// box of 10,000 beside the IndexOf-and-delete way; the cap refusal.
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
#include <cstdio>

namespace {

Groups::GroupGrids allSingles()
{
    Groups::GroupGrids g;
    g.setGroupSize(1);
    g.setGroupCount(25);
    for (int n = 1; n <= 25; ++n)
        g.placeInGroup(Groups::numberCaption(n));
    return g;
}

double engineBuild(int perGame, qint64 *lines, BetListModel *keep = nullptr)
{
    const Groups::GroupGrids grids = allSingles();
    return CompositeBuildTiming::engineBuild(grids, perGame, lines, keep);
}

// The limit: the box's bytes (its text and its line table) copied once into fresh memory.
double copyLimit(const BetListModel &box)
{
    QElapsedTimer t;
    t.start();
    const CompactLines copy = box.lines();
    benchmark::DoNotOptimize(copy.count());
    return t.nsecsElapsed() / 1e9;
}

double literalBuild(int perGame)
{
    QElapsedTimer t;
    t.start();
    TGrupoLoterico table;
    for (int n = 1; n <= 25; ++n)
        table.AddNumberGroup(Groups::numberCaption(n));
    table.PrepareCombinations(perGame);
    BetListModel box;
    for (qint32 i = 0; i < table.CombinationCount(); ++i) {
        box.add(Groups::FormatGameLine(table.GetGroupCombination(i)));
        QCoreApplication::processEvents();
    }
    return t.elapsed() / 1000.0;
}

void montarJogos2(benchmark::State &state)
{
    const int perGame = int(state.range(0));
    for (auto _ : state) {
        qint64 lines = 0;
        ProcessMemory::resetPeak();
        const double start = ProcessMemory::statusMiB("VmRSS:");
        double ours = 0, limit = 0;
        {
            BetListModel box;
            ours = engineBuild(perGame, &lines, &box);
            state.counters["peakMiB"] = ProcessMemory::statusMiB("VmHWM:");
            state.counters["peakOverStartMiB"] = ProcessMemory::statusMiB("VmHWM:") - start;
            limit = copyLimit(box);
        }
        state.counters["lines"] = double(lines);
        state.counters["seconds"] = ours;
        state.counters["limitSeconds"] = limit;
        state.counters["x_limit"] = ours / limit;
        const double literal = literalBuild(perGame);
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
        std::printf("Montar Jogos 2, D = %d (%lld lines): ours %.0f ms, limit %.0f ms (ours/limit %.1fx), "
                    "literal %.0f ms (literal/ours %.1fx), peak %.0f MiB\n",
                    perGame, static_cast<long long>(lines), ours * 1e3, limit * 1e3, ours / limit, literal * 1e3,
                    literal / ours, state.counters["peakMiB"].value);
    }
}

void moveSelected(benchmark::State &state)
{
    for (auto _ : state) {
        auto fill = [](BetListModel &source, BetListModel &target) {
            source.setSelectionMode(BetListModel::SelectionMode::Multi);
            for (int i = 0; i < 100000; ++i)
                source.add(QStringLiteral("%1 02 03 04 05").arg(i, 6, 10, QLatin1Char('0')));
            source.selectAll();
            for (int i = 0; i < 10000; ++i)
                target.add(QStringLiteral("t%1").arg(i));
        };
        BetListModel s1, t1, s2, t2;
        fill(s1, t1);
        fill(s2, t2);
        QElapsedTimer t;
        t.start();
        Groups::MoveSelectedLines(s1, t1);
        const double ours = t.nsecsElapsed() / 1e9;
        // The literal way: append the selected lines, then for every target line delete
        // the first equal source line.
        t.restart();
        for (int r : s2.selectedRows())
            t2.add(s2.bytes(r));
        for (int r = 0; r < t2.count(); ++r) {
            const int at = s2.indexOf(t2.bytes(r));
            if (at >= 0)
                s2.remove(at);
        }
        const double literal = t.nsecsElapsed() / 1e9;
        state.counters["seconds"] = ours;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

void capRefusal(benchmark::State &state)
{
    Groups::GroupGrids g;
    g.setGroupSize(1);
    g.setGroupCount(30);
    for (int n = 1; n <= 30; ++n)
        g.placeInGroup(Groups::numberCaption(n));
    for (auto _ : state) {
        Groups::BuildEngine engine;
        const QString check = Groups::CompositeBuildCheck(g, 10);
        const qint64 n = engine.prepare(g, 10);
        const bool refused = n > Groups::ListLimit::room(0, 0, 10);
        benchmark::DoNotOptimize(check);
        benchmark::DoNotOptimize(refused);
    }
}

} // namespace

BENCHMARK(montarJogos2)->Arg(15)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(moveSelected)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(capRefusal)->Unit(benchmark::kMicrosecond)->Iterations(5);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
