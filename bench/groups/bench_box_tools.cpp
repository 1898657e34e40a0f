// Composite combiner box tools, by hand: "Formar Jogos" of three boxes of 100 lines
// (1,000,000 lines) and the refusal of 10^8; "Marcar linhas" on 490,314 lines beside the
// walk from the top per pick; the pool of 490,314 lines; opening a 100,000-line file.
#include "BenchMain.h"
#include "BetListModel.h"
#include "BoxPool.h"
#include "CompactLines.h"
#include "Every15Of23.h"
#include "CompositeBoxes.h"
#include "FormGames.h"
#include "Random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Every 15-number line of 1 … 23 (C(23, 8) = 490,314 lines), as the boxes hold them.
const CompactLines &lotofacilLines()
{
    // Built on the first call and shared by the later benchmarks. In markLines that call comes
    // before the inner timer starts, so the building is left out of "seconds" but still counts in
    // the library's own time for that run.
    static const CompactLines lines = BenchLines::every15Of23();
    return lines;
}

void formGames(benchmark::State &state)
{
    std::vector<CompactLines> boxes(3);
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 100; ++i)
            boxes[size_t(b)].append(QByteArrayView(QByteArray::number(b * 100 + i).rightJustified(3, '0') + " 04 05 06 07"));
    const std::vector<const CompactLines *> sources{&boxes[0], &boxes[1], &boxes[2]};
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        CompactLines out;
        Groups::FormGames(sources, out, [](qint64) { return true; });
        BetListModel box;
        // Still inside the timing: "seconds" covers forming the lines and handing them to the
        // list. After the move only box may be asked for the count.
        box.setLines(std::move(out));
        state.counters["lines"] = double(box.count());
        state.counters["seconds"] = t.nsecsElapsed() / 1e9;
    }
}

// Eight boxes of 10 lines plan 10^8 lines, ten times the 10,000,000 compared with below. Only the
// plan is computed, no line is formed, hence the microsecond unit.
void formRefusal(benchmark::State &state)
{
    // Sized before the pointers are taken: growing the vector later would move the boxes and leave
    // sources dangling.
    std::vector<CompactLines> boxes(8);
    std::vector<const CompactLines *> sources;
    for (CompactLines &b : boxes) {
        for (int i = 0; i < 10; ++i)
            b.append(QByteArrayView("01 02 03"));
        sources.push_back(&b);
    }
    for (auto _ : state) {
        const Groups::FormGamesPlan plan = Groups::PlanFormGames(sources);
        const bool refused = plan.lines > 10000000;
        benchmark::DoNotOptimize(refused);
    }
}

// Marks s lines; the literal way walks the box from the top for every pick.
void markLines(benchmark::State &state)
{
    const int s = int(state.range(0));
    // Second argument: 0 leaves out the literal walk, whose cost grows with picks times rows.
    const bool literalToo = state.range(1) != 0;
    for (auto _ : state) {
        BetListModel box;
        box.setSelectionMode(BetListModel::SelectionMode::Multi);
        box.setLines(lotofacilLines());
        Random::setSeed(1);
        QElapsedTimer t;
        t.start();
        Groups::MarkRandomLines(box, s);
        const double ours = t.nsecsElapsed() / 1e9;
        state.counters["seconds"] = ours;
        state.counters["selected"] = box.selectedCount();
        if (!literalToo)
            continue;
        std::vector<char> selected(size_t(box.count()), 0);
        int unselected = box.count();
        // The same seed as before our way, so both start from the same random state.
        Random::setSeed(1);
        t.restart();
        for (int k = 0; k < s && unselected > 0; ++k) {
            // The inner loop has no end test. It stops because r is below unselected, which must
            // equal the number of zero flags. r falls only on unmarked rows: with flags 0 1 0 0
            // and r = 1, row 0 lowers r to 0, row 1 is passed over and row 2 is marked.
            int r = Random::below(unselected);
            for (size_t row = 0;; ++row)
                if (!selected[row] && r-- == 0) {
                    selected[row] = 1;
                    break;
                }
            --unselected;
        }
        const double literal = t.nsecsElapsed() / 1e9;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

void boxNumberPool(benchmark::State &state)
{
    const CompactLines &lines = lotofacilLines();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QByteArrayList pool = Groups::BoxNumberPool(lines);
        state.counters["seconds"] = t.nsecsElapsed() / 1e9;
        state.counters["entries"] = double(pool.size());
        // Restarted so that mirroring is timed apart from the pool it takes as input.
        t.restart();
        const CompactLines mirrored = Groups::MirrorLines(lines, pool);
        state.counters["mirrorSeconds"] = t.nsecsElapsed() / 1e9;
    }
}

void openFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jogos.txt"));
    {
        // The block closes the file before the timed reads, so no line is still waiting in its
        // write buffer.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const CompactLines &lines = lotofacilLines();
        for (int i = 0; i < 100000; ++i) {
            f.write(lines.line(i).toByteArray());
            f.write("\r\n");
        }
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        CompactLines read;
        QString error;
        Groups::ReadBoxFile(path, false, read, &error);
        BetListModel box;
        box.setLines(std::move(read));
        state.counters["seconds"] = t.nsecsElapsed() / 1e9;
        state.counters["lines"] = box.count();
    }
}

} // namespace

BENCHMARK(formGames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(formRefusal)->Unit(benchmark::kMicrosecond)->Iterations(5);
// 245157 is half of the 490,314 lines. A walk there passes half the box on average, some 6 · 10^10
// row tests in all, so the literal way runs only for 35 and 24516 picks.
BENCHMARK(markLines)->Args({35, 1})->Args({245157, 0})->Args({24516, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(boxNumberPool)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(openFile)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
