// The line page, by hand: "Combinar linhas" of 100 lines by 3 (161,700 lines) beside the
// whole subset table built first and the lines added one at a time; "Deixar/Excluir
// linhas" on 1,000,000 lines; "Linha para coluna" on 100,000 lines; "Marcar linhas" of
// 50,000 of 100,000 lines beside the walk from the top per pick.
#include "BetListModel.h"
#include "PickWalk.h"
#include "CompactLines.h"
#include "CompositeBoxes.h"
#include "LineCombining.h"
#include "LinePageLines.h"
#include "Random.h"

#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

CompactLines sixNumberLines(int n)
{
    CompactLines out;
    for (int i = 0; i < n; ++i) {
        QByteArray line;
        for (int j = 0; j < 6; ++j) {
            if (j)
                line += ' ';
            line += QByteArray::number((i + j * 7) % 60 + 1).rightJustified(2, '0');
        }
        out.append(QByteArrayView(line));
    }
    return out;
}

// Runs f once and returns the elapsed wall time in seconds.
double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Runs both ways inside one pass, so the library's own time for this row is their sum; the
// comparison is in the ours_s, literal_s and ratio counters.
void combineLines(benchmark::State &state)
{
    const CompactLines source = sixNumberLines(100);
    double ours = 0, literal = 0;
    qsizetype count = 0;
    for (auto _ : state) {
        ours = seconds([&] {
            LineCombining::Outcome out = LineCombining::combine(source, 3, 1, 1);
            out.lines = LineCombining::withoutRepeats(out.lines);
            count = out.lines.count();
        });
        literal = seconds([&] {
            // Every subset first, then one line at a time, each cleaned by text search.
            std::vector<std::vector<int>> table;
            // Keeping a < b < c yields each set of three lines once, 100 · 99 · 98 / 6 = 161,700
            // in all.
            for (int a = 0; a < 100; ++a)
                for (int b = a + 1; b < 100; ++b)
                    for (int c = b + 1; c < 100; ++c)
                        table.push_back({a, b, c});
            BetListModel list;
            for (const auto &s : table) {
                QString joined;
                for (int i : s)
                    joined += QString::fromLatin1(source.line(i)) + QLatin1Char(' ');
                QString result;
                // A plain text search is enough to find repeats because each number has two digits
                // and a space after it. Without the padding, 1 would be found inside 12 and lost.
                for (const QString &piece : joined.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (!result.contains(piece))
                        result += piece + QLatin1Char(' ');
                list.add(result.trimmed());
            }
            // Uses the list's count, so the compiler cannot treat the work as having no result.
            benchmark::DoNotOptimize(list.count());
        });
    }
    state.counters["lines"] = double(count);
    state.counters["ours_s"] = ours;
    state.counters["literal_s"] = literal;
    state.counters["ratio"] = literal / ours;
}
BENCHMARK(combineLines)->Iterations(1)->Unit(benchmark::kMillisecond);

void keepAndDelete(benchmark::State &state)
{
    // Built before the loop, so the three passes time only KeepAndDelete and the count of its
    // result.
    const CompactLines source = sixNumberLines(1000000);
    Groups::KeepDeletePattern p;
    p.keep = {2, 3, 0, 0};
    p.drop = {1, 2, 0, 0};
    qsizetype kept = 0;
    for (auto _ : state)
        kept = Groups::KeepAndDelete(source, p).count();
    state.counters["kept"] = double(kept);
}
BENCHMARK(keepAndDelete)->Iterations(3)->Unit(benchmark::kMillisecond);

void linesToColumns(benchmark::State &state)
{
    const CompactLines source = sixNumberLines(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Groups::LinesToColumns(source).count());
}
BENCHMARK(linesToColumns)->Iterations(3)->Unit(benchmark::kMillisecond);

void markLines(benchmark::State &state)
{
    const CompactLines source = sixNumberLines(100000);
    double ours = 0, literal = 0;
    for (auto _ : state) {
        BetListModel box;
        box.setSelectionMode(BetListModel::SelectionMode::Multi);
        box.setLines(source);
        // Seeded again before the second way, so both draw from the same sequence; filling the
        // boxes stays outside the measured seconds.
        Random::setSeed(3);
        ours = seconds([&] { Groups::MarkRandomLines(box, 50000); });
        BetListModel walk;
        walk.setSelectionMode(BetListModel::SelectionMode::Multi);
        walk.setLines(source);
        Random::setSeed(3);
        literal = seconds([&] { PickWalk::markByWalking(walk, 50000); });
        // The ratio means something only if both ways marked the same rows, so a difference turns
        // the row into an error.
        if (walk.selectedRows() != box.selectedRows())
            state.SkipWithError("different lines");
    }
    state.counters["ours_s"] = ours;
    state.counters["literal_s"] = literal;
    state.counters["ratio"] = literal / ours;
}
BENCHMARK(markLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// The library's own main is enough here: these rows work on lines and list models without opening
// a window, and no application object is created.
BENCHMARK_MAIN();
