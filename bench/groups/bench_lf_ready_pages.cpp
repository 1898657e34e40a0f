// "Palvex das Combinações" and "Semi Prontos" runs at the sizes players use, and keeping n
// random lines of box 1 (490,314 lines) beside the walk from the top for every pick.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "CompositeTestSupport.h"
#include "CompactLines.h"
#include "Every15Of23.h"
#include "LotofacilReadyPages.h"
#include "Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Milliseconds by the number of lines kept: keepRandom fills the first map, keepRandomWalk the
// second, and main pairs them by that key.
std::map<int, double> g_oursMs, g_walkMs;

GroupsFixture &fixture()
{
    static KeptForRun<GroupsFixture> kept;
    return kept.get();
}

// Every 15-number line of 1 … 23 (C(23, 15) = 490,314 lines), as box 1 holds them.
const CompactLines &lotofacilLines()
{
    // Built on first use and then shared by reference, so both keep rows start from the same lines
    // and building them is paid once.
    static const CompactLines lines = BenchLines::every15Of23();
    return lines;
}

// A size radio, R and K, then its run button.
void palvexRun(benchmark::State &state, const char *radio, const char *button, int matrices, int kept)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        Random::setSeed(3);
        w->names().press(QLatin1String(radio));
        w->names().setValue(QStringLiteral("SpinEdit11"), matrices);
        w->names().setValue(QStringLiteral("SpinEdit41"), kept);
        // Drops what earlier rows sent through the shared fixture, so that the count below covers
        // this press alone.
        fixture().sender->sent.clear();
        state.ResumeTiming();
        w->names().press(QLatin1String(button));
        state.PauseTiming();
        // Counts line breaks over all texts sent, so two texts with 35 and 10 breaks give 45. A
        // last line without a break would not be counted.
        int sent = 0;
        for (const auto &s : fixture().sender->sent)
            sent += int(s.text.count('\n'));
        state.counters["sent"] = sent;
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}
// One matrix with 35 kept; pedras20 takes 10 matrices with 3 kept.
void pedras23(benchmark::State &s) { palvexRun(s, "rbt_23", "SpeedButton166", 1, 35); }
void pedras20(benchmark::State &s) { palvexRun(s, "rbt_20", "SpeedButton163", 10, 3); }

void eliminar9c(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->names().press(QStringLiteral("rb_eliminar9c"));
        w->names().setValue(QStringLiteral("SpinEdit1"), 20);
        // The result is measured at the sender, as in palvexRun, so it has to be emptied before
        // the press.
        fixture().sender->sent.clear();
        state.ResumeTiming();
        w->names().press(QStringLiteral("spb_elimina9_3"));
        state.PauseTiming();
        int sent = 0;
        for (const auto &s : fixture().sender->sent)
            sent += int(s.text.count('\n'));
        state.counters["sent"] = sent;
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}

// KeepRandomLines(1, n) on the window's box 1.
void keepRandom(benchmark::State &state)
{
    fixture();
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->box(1).setLines(lotofacilLines());
        // The same seed as in keepRandomWalk; both rows must use one value for their picks to
        // match.
        Random::setSeed(1);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        // Calls the window's method directly, so no button handling is part of the time.
        w->KeepRandomLines(1, n);
        g_oursMs[n] = double(t.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        state.counters["kept"] = w->box(1).count();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}

// The same picks on the same lines, each walking from the top counting unmarked lines.
void keepRandomWalk(benchmark::State &state)
{
    fixture();
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BetListModel box;
        // Many rows have to stay marked at once, which the walk relies on to skip earlier picks.
        box.setSelectionMode(BetListModel::SelectionMode::Multi);
        box.setLines(lotofacilLines());
        Random::setSeed(1);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        int unmarked = box.count();
        // The second condition ends the loop once every line is marked, in case n exceeds the
        // number of lines.
        for (int k = 0; k < n && unmarked > 0; ++k) {
            int r = Random::below(unmarked);
            // Has no upper bound of its own: r is below the number of unmarked rows, so a match
            // must turn up. Marked rows do not lower r, because the && stops before the decrement.
            // With five rows, row 1 marked and r = 2, rows 0 and 2 use up the two steps and row 3
            // is marked.
            for (int row = 0;; ++row)
                if (!box.isSelected(row) && r-- == 0) {
                    box.setSelected(row, true);
                    break;
                }
            // Must follow each mark, or the next r could be too large and the search would run
            // past the last row.
            --unmarked;
        }
        CompactLines kept;   // the delete as ours: the walks are what differs
        // Goes from top to bottom, so the kept lines stay in their original order whatever the
        // order of the picks.
        for (int row = 0; row < box.count(); ++row)
            if (box.isSelected(row))
                kept.append(box.bytes(row));
        box.setLines(std::move(kept));
        g_walkMs[n] = double(t.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        state.counters["kept"] = box.count();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(pedras23)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(pedras20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(eliminar9c)->Unit(benchmark::kMillisecond)->Iterations(1);
// 245157 has no walk beside it, so it shows up in the table but gets no ratio line.
BENCHMARK(keepRandom)->Arg(35)->Arg(24516)->Arg(245157)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(keepRandomWalk)->Arg(35)->Arg(24516)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    const auto ratios = [] {
        // Goes through the walk times and looks up ours. The count test comes first because
        // operator[] would add a zero entry for a missing key.
        for (const auto &[n, walk] : g_walkMs)
            if (g_oursMs.count(n) && g_oursMs[n] > 0)
                std::printf("Keep %d of 490,314 lines: ours %.1f ms, walk per pick %.1f ms, ratio %.1fx\n", n,
                            g_oursMs[n], walk, walk / g_oursMs[n]);
    };
    return runBenchmarks<GuardedApplication>(argc, argv, ratios, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
