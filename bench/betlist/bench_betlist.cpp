// Every Lotofácil bet (3,268,760 lines of 15 numbers, 44 bytes each) in one bet list:
// build it, load it from a file into a shown view, add it line by line into a shown
// view, sort it, scroll it, hand it whole to a shown view (as a line tool does when its
// work is done). Run one benchmark per process for clean peak memory:
//   bench_betlist --benchmark_filter=LoadFileIntoView
// With BENCH_X=1 the views paint on an X display of their own (BenchMain.h).
#include "BenchMain.h"
#include "ProgramLook.h"
#include "GuardedApplication.h"
#include "ProcessMemory.h"
#include "RealPaint.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompactLines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using ProcessMemory::statusKb;

constexpr int Numbers = 25;
constexpr int Picked = 15;
constexpr qsizetype AllBets = 3268760;

void memoryCounters(benchmark::State &state, qsizetype listBytes)
{
    state.counters["list_MB"] = double(listBytes) / 1e6;
    state.counters["rss_MB"] = statusKb("VmRSS:") * 1024 / 1e6;
    state.counters["peak_MB"] = statusKb("VmHWM:") * 1024 / 1e6;
}

// Calls line(bytes) for every 15-of-25 bet in ascending order: "01 02 03 … 15".
template <class Sink>
void everyBet(Sink &&sink)
{
    int c[Picked];
    for (int i = 0; i < Picked; ++i)
        c[i] = i + 1;
    char text[Picked * 3 - 1];
    for (;;) {
        for (int i = 0; i < Picked; ++i) {
            text[i * 3] = char('0' + c[i] / 10);
            text[i * 3 + 1] = char('0' + c[i] % 10);
            if (i + 1 < Picked)
                text[i * 3 + 2] = ' ';
        }
        sink(QByteArrayView(text, sizeof text));
        int i = Picked - 1;
        while (i >= 0 && c[i] == Numbers - Picked + i + 1)
            --i;
        if (i < 0)
            return;
        ++c[i];
        for (int j = i + 1; j < Picked; ++j)
            c[j] = c[j - 1] + 1;
    }
}

CompactLines allBets()
{
    CompactLines lines;
    everyBet([&](QByteArrayView b) { lines.append(b); });
    return lines;
}

void showView(BetListView &view)
{
    view.resize(400, 600);
    view.show();
    QCoreApplication::processEvents();
}

// The view has laid out every row and painted the first screen.
void settle(BetListView &view)
{
    QCoreApplication::processEvents();
    view.doItemsLayout();
    view.viewport()->repaint();
}

void BuildList(benchmark::State &state)
{
    for (auto _ : state) {
        CompactLines lines = allBets();
        benchmark::DoNotOptimize(lines.count());
        state.PauseTiming();
        if (lines.count() != AllBets)
            state.SkipWithError("wrong count");
        memoryCounters(state, lines.memoryBytes());
        state.ResumeTiming();
    }
}

void SaveFile(benchmark::State &state)
{
    const CompactLines lines = allBets();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("todas.txt"));
    for (auto _ : state)
        lines.saveFile(file);
    state.counters["file_MB"] = double(QFile(file).size()) / 1e6;
}

void LoadFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("todas.txt"));
    allBets().saveFile(file);
    for (auto _ : state) {
        CompactLines lines;
        lines.loadFile(file);
        state.PauseTiming();
        memoryCounters(state, lines.memoryBytes());
        state.ResumeTiming();
    }
}

void LoadFileIntoView(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("todas.txt"));
    allBets().saveFile(file);
    for (auto _ : state) {
        state.PauseTiming();
        BetListView view;
        showView(view);
        state.counters["rss_before_MB"] = statusKb("VmRSS:") * 1024 / 1e6;
        state.ResumeTiming();
        view.betList()->loadFromFile(file);
        state.PauseTiming();
        state.counters["rss_model_MB"] = statusKb("VmRSS:") * 1024 / 1e6;
        state.ResumeTiming();
        settle(view);
        state.PauseTiming();
        if (view.model()->rowCount() != AllBets)
            state.SkipWithError("wrong count");
        memoryCounters(state, view.betList()->lines().memoryBytes());
        state.ResumeTiming();
    }
}

void AddLineByLineIntoView(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BetListView view;
        showView(view);
        BetListModel &model = *view.betList();
        state.ResumeTiming();
        {
            BetListModel::Batch batch(model);
            everyBet([&](QByteArrayView b) { model.add(b); });
        }
        settle(view);
        state.PauseTiming();
        memoryCounters(state, model.lines().memoryBytes());
        state.ResumeTiming();
    }
}

void SortInView(benchmark::State &state)
{
    const bool shuffled = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        CompactLines lines;
        {
            const CompactLines ordered = allBets();
            std::vector<quint32> order(size_t(ordered.count()));
            std::iota(order.begin(), order.end(), 0u);
            if (shuffled)
                std::shuffle(order.begin(), order.end(), std::mt19937(7));
            lines.reserve(ordered.count(), ordered.count() * 44);
            for (const quint32 i : order)
                lines.append(ordered.line(i));
        }
        BetListView view;
        view.betList()->setLines(std::move(lines));
        showView(view);
        settle(view);
        state.ResumeTiming();
        view.betList()->setSorted(true);
        settle(view);
        state.PauseTiming();
        if (view.betList()->text(0) != QLatin1String("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"))
            state.SkipWithError("not sorted");
        memoryCounters(state, view.betList()->lines().memoryBytes());
        state.ResumeTiming();
    }
}

void ScrollView(benchmark::State &state)
{
    BetListView view;
    view.betList()->setLines(allBets());
    showView(view);
    settle(view);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> row(0, int(AllBets) - 1);
    for (auto _ : state) {
        view.scrollTo(view.model()->index(row(random), 0), QAbstractItemView::PositionAtTop);
        view.viewport()->repaint();
    }
}

// The whole space handed to a shown view in one piece (a line tool's result): from the
// hand-over until the view has painted it, and the longest time the event loop did not
// turn from the hand-over until the view has been idle for half a second (the view's own
// work after the paint counts: the player cannot scroll or click meanwhile).
void WholeListIntoShownView(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CompactLines lines = allBets();
        BetListView view;
        showView(view);
        view.betList()->setLines(CompactLines());
        settle(view);
        state.ResumeTiming();
        QElapsedTimer gap;
        double freeze = 0;
        QTimer beat;
        beat.setInterval(5);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            freeze = std::max(freeze, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        QElapsedTimer clock;
        clock.start();
        gap.start();
        beat.start();
        view.betList()->setLines(std::move(lines));
        const double handed = clock.nsecsElapsed() / 1e6;
        RealPaint::untilAllPainted({view.viewport()});
        const double painted = clock.nsecsElapsed() / 1e6;
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        freeze = std::max(freeze, gap.nsecsElapsed() / 1e6);
        beat.stop();
        state.PauseTiming();
        // The last row can be reached at once (as Ctrl+End or code choosing it does).
        view.scrollTo(view.model()->index(int(AllBets) - 1, 0), QAbstractItemView::PositionAtBottom);
        view.viewport()->repaint();
        const QModelIndex bottom = view.indexAt(QPoint(2, 2));   // the top row in sight
        state.counters["handed_ms"] = handed;
        state.counters["painted_ms"] = painted;
        state.counters["freeze_ms"] = freeze;
        memoryCounters(state, view.betList()->lines().memoryBytes());
        if (view.model()->rowCount() != AllBets || !bottom.isValid() || bottom.row() < AllBets - 60) {
            std::printf("bottom row %d\n", bottom.row());
            state.SkipWithError("the view does not reach its last row");
            break;
        }
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BuildList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoadFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadFileIntoView)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddLineByLineIntoView)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SortInView)->Arg(0)->Arg(1)->ArgName("shuffled")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ScrollView)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeListIntoShownView)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
