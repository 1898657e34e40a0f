// Mega-Sena composite combiner, by hand: "Montar Jogos 2" with F 0, P 1, G 40, D 6
// (3,838,380 lines) beside the literal way; ">>" of 100,000 marked lines into a box of
// 100,000 beside the IndexOf-and-delete way; SortGameLines on 100,000 lines; "Marcar
// linhas" + "Excluir não/marcados" on 38,760 lines beside repeated walks; opening a
// 100,000-line file; "Unir 6" over six boxes of 100,000 lines; "Formar Jogos" of three
// boxes of 100 lines and the refusal of 10^8.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "ProcessMemory.h"
#include "BetListModel.h"
#include "BuildEngine.h"
#include "CompositeBoxes.h"
#include "CompositeMatrices.h"
#include "FormGames.h"
#include "TFTrevanorcomposto_msena.h"
#include "Random.h"
#include "TGrupoLoterico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A repeatable line made from i alone. The first five numbers run from 01 to 60, the last from 00
// to 99, and they are neither sorted nor kept distinct. For i = 61 the line is "02 09 06 05 04
// 01".
QString line6(int i)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(i % 60 + 1, 2, 10, QLatin1Char('0'))
        .arg((i / 7) % 60 + 1, 2, 10, QLatin1Char('0'))
        .arg((i / 11) % 60 + 1, 2, 10, QLatin1Char('0'))
        .arg((i / 13) % 60 + 1, 2, 10, QLatin1Char('0'))
        .arg((i / 17) % 60 + 1, 2, 10, QLatin1Char('0'))
        .arg(i / 60 % 100, 2, 10, QLatin1Char('0'));
}

void montarJogos2(benchmark::State &state)
{
    // Forty groups of one number each, so a game of 6 is any 6 of the 40 groups: C(40, 6) =
    // 3,838,380 lines.
    Groups::GroupGrids g;
    g.setGroupSize(1);
    g.setGroupCount(40);
    for (int n = 1; n <= 40; ++n)
        g.placeInGroup(Groups::numberCaption(n));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Groups::BuildEngine engine;
        engine.sortLines = false;
        const qint64 n = engine.prepare(g, 6);
        BetListModel box;
        {
            // The batch ends with this block, before the clock is read, so whatever its closing
            // costs is counted in our time.
            BetListModel::Batch batch(box);
            engine.build(n, [&box](QByteArrayView line) { box.add(line); },
                         [](qint64 done) {
                             // True when the low six bits are zero, so events are handled at
                             // multiples of 64 games and not after each one. Returning true lets
                             // the build go on.
                             if ((done & 0x3F) == 0)
                                 QCoreApplication::processEvents();
                             return true;
                         });
        }
        const double ours = t.nsecsElapsed() / 1e9;
        state.counters["lines"] = double(box.count());
        state.counters["seconds"] = ours;
        // Read before the literal way starts, so that way's table and list can't raise it. It is a
        // peak for the whole process, so benchmarks run earlier count too.
        state.counters["peakMiB"] = ProcessMemory::maxRssMiB();
        // The literal way: the whole group table, one QString line at a time, events after
        // every game.
        t.restart();
        {
            // The table and the literal list are freed at the end of this block, still inside the
            // literal time.
            TGrupoLoterico table;
            for (int r = 1; r <= 40; ++r)
                table.AddNumberGroup(Groups::numberCaption(r));
            table.PrepareCombinations(6);
            BetListModel literal;
            for (qint32 i = 0; i < table.CombinationCount(); ++i) {
                literal.add(Groups::FormatGameLine(table.GetGroupCombination(i)));
                QCoreApplication::processEvents();
            }
        }
        const double literal = t.nsecsElapsed() / 1e9;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

// Our way moves 100,000 lines and the literal way only as many as the benchmark's argument says.
// The sizes differ, so "literalLines" is reported and no ratio is given.
void moveToNextBox(benchmark::State &state)
{
    const int literalSize = int(state.range(0));
    for (auto _ : state) {
        auto fill = [](BetListModel &source, BetListModel &target, int n) {
            // Multiple selection has to be on before selectAll, since the move works on the
            // selected rows.
            source.setSelectionMode(BetListModel::SelectionMode::Multi);
            for (int i = 0; i < n; ++i)
                source.add(line6(i));
            source.selectAll();
            for (int i = 0; i < n; ++i)
                target.add(line6(i + 7 * n));
        };
        BetListModel s1, t1, s2, t2;
        fill(s1, t1, 100000);
        fill(s2, t2, literalSize);
        QElapsedTimer t;
        t.start();
        Groups::MoveSelectedLines(s1, t1);
        // Sorting is switched on and straight off again, in both ways alike, so each pays for it
        // and neither list stays in sorted mode.
        t1.setSorted(true);
        t1.setSorted(false);
        const double ours = t.nsecsElapsed() / 1e9;
        t.restart();
        // Copies first and deletes afterwards: the source doesn't change during this loop, so the
        // selected row numbers stay valid.
        for (int r : s2.selectedRows())
            t2.add(s2.bytes(r));
        // Walks the whole target, old lines included, and searches the source from the top for
        // each. One target line removes at most one source line, so a line that was copied twice
        // is also deleted twice.
        for (int r = 0; r < t2.count(); ++r) {
            const int at = s2.indexOf(t2.bytes(r));
            if (at >= 0)
                s2.remove(at);
        }
        t2.setSorted(true);
        t2.setSorted(false);
        const double literal = t.nsecsElapsed() / 1e9;
        state.counters["seconds"] = ours;
        state.counters["literalLines"] = literalSize;
        state.counters["literalSeconds"] = literal;
    }
}

void sortGameLines(benchmark::State &state)
{
    for (auto _ : state) {
        // The box is refilled outside the clock on each pass; otherwise later passes would sort
        // lines already in order.
        state.PauseTiming();
        BetListModel box;
        for (int i = 0; i < 100000; ++i)
            box.add(line6(i));
        state.ResumeTiming();
        TFTrevanorcomposto_msena::SortGameLines(box);
        benchmark::DoNotOptimize(box.count());
    }
}

// The argument is the number of lines to keep. Both boxes start with the same 38,760 lines, but
// the picks are random and not reseeded between the two ways, so the lines that survive may
// differ.
void markAndDelete(benchmark::State &state)
{
    const int keep = int(state.range(0));
    for (auto _ : state) {
        BetListModel ours, literal;
        for (BetListModel *m : {&ours, &literal}) {
            m->setSelectionMode(BetListModel::SelectionMode::Multi);
            for (int i = 0; i < 38760; ++i)
                m->add(line6(i));
        }
        QElapsedTimer t;
        t.start();
        Groups::MarkRandomLines(ours, keep);
        TFTrevanorcomposto_msena::DeleteUnmarkedLines(ours);
        const double oursSeconds = t.nsecsElapsed() / 1e9;
        // The literal way: each pick walks the lines to the r-th unmarked one; the delete
        // removes the unmarked lines one by one from the last.
        t.restart();
        // The second condition stops the loop once every line is marked, when there would be
        // nothing left to draw from.
        for (int added = 0; added < keep && literal.selectedCount() < literal.count(); ++added) {
            int r = Random::below(literal.count() - literal.selectedCount());
            // r goes down only on unmarked rows, because the && skips the decrement on marked
            // ones. With r = 2 and row 0 marked, rows 1 and 2 use up the count and row 3 is
            // picked.
            for (int row = 0; row < literal.count(); ++row)
                if (!literal.isSelected(row) && r-- == 0) {
                    literal.setSelected(row, true);
                    break;
                }
        }
        // From the last row up, so a removal doesn't shift the rows still to be visited. Kept rows
        // only lose their mark.
        for (int row = literal.count() - 1; row >= 0; --row) {
            if (literal.isSelected(row))
                literal.setSelected(row, false);
            else
                literal.remove(row);
        }
        const double literalSeconds = t.nsecsElapsed() / 1e9;
        state.counters["kept"] = ours.count();
        state.counters["seconds"] = oursSeconds;
        state.counters["literalSeconds"] = literalSeconds;
        state.counters["ratio"] = literalSeconds / oursSeconds;
    }
}

void openFile(benchmark::State &state)
{
    // Deletes the folder and its file when it goes out of scope, so it has to live until the last
    // read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jogos.txt"));
    {
        // The file is closed and its buffer written out when this block ends, before the first
        // read. It is opened without text mode, so each "\r\n" is stored exactly as given.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < 100000; ++i)
            f.write(line6(i).toLatin1() + "\r\n");
    }
    for (auto _ : state) {
        CompactLines lines;
        QString error;
        Groups::ReadBoxFile(path, false, lines, &error);
        BetListModel box;
        box.setLines(std::move(lines));
        benchmark::DoNotOptimize(box.count());
    }
}

// "Unir 6" over six boxes of 100,000 lines (the core's join).
void joinSix(benchmark::State &state)
{
    for (auto _ : state) {
        // New boxes for each pass, built off the clock: the join gets pointers it can change the
        // boxes through, so a second pass could not count on the same input.
        state.PauseTiming();
        std::vector<std::unique_ptr<BetListModel>> boxes;
        std::vector<BetListModel *> raw;
        for (int b = 0; b < 6; ++b) {
            boxes.push_back(std::make_unique<BetListModel>());
            BetListModel::Batch batch(*boxes.back());
            // Each box starts one step later than the one before, so neighbours overlap almost
            // wholly: box 0 uses i from 0 to 99,999 and box 1 from 1 to 100,000.
            for (int i = 0; i < 100000; ++i)
                boxes.back()->add(line6(i + b));
            // Borrowed pointers; the unique_ptrs in boxes keep ownership and free the lists at the
            // end of the pass.
            raw.push_back(boxes.back().get());
        }
        state.ResumeTiming();
        QString refusal;
        benchmark::DoNotOptimize(Groups::JoinBoxes(raw, &refusal));
        benchmark::DoNotOptimize(raw[0]->count());
    }
}

// "Formar Jogos" of three boxes of 100 lines (1,000,000 lines), and the plan that refuses 10^8.
void formGames(benchmark::State &state)
{
    std::vector<CompactLines> boxes(3);
    // The boxes take every third index: 0, 3, 6 … for the first, 1, 4, 7 … for the second, 2, 5, 8
    // … for the third.
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 100; ++i)
            boxes[size_t(b)].append(QStringView(line6(i * 3 + b)));
    // Points into the vector's elements, so boxes must not grow or shrink from here on.
    std::vector<const CompactLines *> sources{&boxes[0], &boxes[1], &boxes[2]};
    for (auto _ : state) {
        CompactLines out;
        Groups::FormGames(sources, out);
        benchmark::DoNotOptimize(out.count());
    }
}

void formGamesRefusal(benchmark::State &state)
{
    // Eight boxes of 10 lines make 10⁸ planned lines from very little input. Only the plan and its
    // comparison with the limit are timed.
    std::vector<CompactLines> boxes(8);
    for (int b = 0; b < 8; ++b)
        for (int i = 0; i < 10; ++i)
            boxes[size_t(b)].append(QStringView(line6(i + b)));
    std::vector<const CompactLines *> sources;
    // Looped by reference so that the address is that of the element in boxes; a copy would be
    // gone after each turn.
    for (const CompactLines &b : boxes)
        sources.push_back(&b);
    for (auto _ : state) {
        const Groups::FormGamesPlan plan = Groups::PlanFormGames(sources);
        benchmark::DoNotOptimize(plan.lines > Groups::ListLimit::MaxLines);
    }
}

} // namespace

BENCHMARK(joinSix)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(formGames)->Unit(benchmark::kMillisecond)->Iterations(3);
// No fixed number of iterations: planning is short, so the library chooses how often to repeat it.
BENCHMARK(formGamesRefusal)->Unit(benchmark::kMicrosecond);
BENCHMARK(montarJogos2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(moveToNextBox)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(sortGameLines)->Unit(benchmark::kMillisecond)->Iterations(3);
// Two runs, keeping 75 and then 20,000 lines: the literal walk is repeated for each pick, so its
// cost grows with the number kept.
BENCHMARK(markAndDelete)->Arg(75)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(openFile)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
