// The Lotofácil preset runs at the sizes players use, and "Jogar para caixa 1" against the
// walk that looks each line up and deletes it.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "CompositeTestSupport.h"
#include "LotofacilPresets.h"
#include "Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Milliseconds of the 20,000-line runs, kept outside the rows so that main can compare them:
// playToBoxOne writes the first, partWalk the second. Zero means that the row did not run, for
// example because a filter left it out.
double g_oursMs = 0, g_walkMs = 0;

GroupsFixture &fixture()
{
    // A function-local static, so the fixture is built on the first call and the rows after it
    // share the same one. Each row calls fixture() before it opens a window.
    static KeptForRun<GroupsFixture> kept;
    return kept.get();
}

// Times a single button press. Opening the window, choosing the radio and setting the repeat box
// happen with the clock paused, and so do counting and closing. The result is read from box 1, so
// this suits only buttons whose games end up there.
void runRow(benchmark::State &state, const char *radio, const char *button, const char *repeatBox, int repeats)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->names().press(QLatin1String(radio));
        w->names().setValue(QLatin1String(repeatBox), repeats);
        state.ResumeTiming();
        w->names().press(QLatin1String(button));
        state.PauseTiming();
        // Read before the windows are closed, since w is not used after CloseAllToolWindows.
        state.counters["box1"] = w->box(1).count();
        CloseAllToolWindows();
        GroupsFixture::settle();
        // The clock has to run again here: the library stops it itself when the loop ends, and the
        // next pass begins with its own PauseTiming.
        state.ResumeTiming();
    }
}

void reseeding6of16(benchmark::State &s) { runRow(s, "rbt_6_16", "SpeedButton53", "SpinEdit22", 20); }
void collecting7of17(benchmark::State &s) { runRow(s, "rbt_7_17", "SpeedButton64", "SpinEdit22", 10); }
// The benchmark argument becomes the repeat count, so the two registered rows press the same
// button with 1,000 and 10,000 repeats.
void singleDraw(benchmark::State &s) { runRow(s, "rbt_11_4", "SpeedButton298", "SpinEdit3", int(s.range(0))); }

// "1" or "2" of "7 Dez-17" after its "N Jogo": 570 partial games, S = 570.
void completeSeventeen(benchmark::State &state, const char *button)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->names().press(QStringLiteral("rbt_7_17"));
        // Preparation, left out of the time: the same press that collecting7of17 measures is made
        // here first, because the timed button works on what it leaves behind.
        w->names().press(QStringLiteral("SpeedButton64"));
        w->names().setValue(QStringLiteral("SpinEdit16"), 570);
        state.ResumeTiming();
        w->names().press(QLatin1String(button));
        state.PauseTiming();
        // These buttons are counted in box 9, not in box 1 as in runRow.
        state.counters["box9"] = w->box(9).count();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}
// SpeedButton299 of "11 Dez/4": one completion of 4 numbers off each of 10,000 matrix lines.
void completeMatrixLines(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->names().press(QStringLiteral("rbt_11_4"));
        // A fixed seed gives the same matrix lines on every run, so times from different builds
        // can be compared.
        Random::setSeed(3);
        for (int m = 0; m < int(state.range(0)); ++m) {
            QList<int> pool;
            for (int n = 1; n <= 25; ++n)
                pool << n;
            QStringList line;
            // takeAt removes the number it returns, so a line never holds the same number twice.
            // The pool shrinks from 25 to 15 over the 11 draws, and the bound passed to below
            // follows it. Numbers stay in the order drawn, padded to two digits, such as 07.
            for (int k = 0; k < 11; ++k)
                line << QString::number(pool.takeAt(Random::below(int(pool.size())))).rightJustified(2, QLatin1Char('0'));
            w->matrices().add(line.join(QLatin1Char(' ')));
        }
        w->names().setValue(QStringLiteral("SpinEdit8"), 4);
        state.ResumeTiming();
        w->names().press(QStringLiteral("SpeedButton299"));
        state.PauseTiming();
        state.counters["box2"] = w->box(2).count();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}

void analysis570(benchmark::State &s) { completeSeventeen(s, "SpeedButton257"); }
void concatenation570(benchmark::State &s) { completeSeventeen(s, "SpeedButton262"); }

// "1 Jogo" of an "N pedras" row over `count` random matrices of N numbers, `kept` games each.
void matrixRow(benchmark::State &state, const char *radio, const char *button, int numbers, int count, int kept)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        Random::setSeed(9);
        // Builds the matrices with the clock paused, by the same draw without replacement as
        // completeMatrixLines. The parameter numbers must not exceed 25, or the pool would run
        // empty; with 23, two numbers are left over in each matrix.
        for (int m = 0; m < count; ++m) {
            QList<int> pool;
            for (int n = 1; n <= 25; ++n)
                pool << n;
            QStringList line;
            for (int k = 0; k < numbers; ++k)
                line << QString::number(pool.takeAt(Random::below(int(pool.size())))).rightJustified(2, QLatin1Char('0'));
            w->matrices().add(line.join(QLatin1Char(' ')));
        }
        w->names().press(QLatin1String(radio));
        w->names().setValue(QStringLiteral("SpinEdit6"), kept);
        state.ResumeTiming();
        w->names().press(QLatin1String(button));
        state.PauseTiming();
        state.counters["box2"] = w->box(2).count();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}
// Asks for 35 games from each of 10 matrices, 350 in all; twenty100 asks for 3 from each of 100,
// which is 300.
void twentyThree10(benchmark::State &s) { matrixRow(s, "rbtv_23_1", "SpeedButton274", 23, 10, 35); }
void twenty100(benchmark::State &s) { matrixRow(s, "rbtv_20_1", "SpeedButton272", 20, 100, 3); }

void yourChoice(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->names().press(QStringLiteral("rbt_matriz_1"));
        w->names().setValue(QStringLiteral("SpinEdit4"), 20);
        // The argument, 500 or 5,000, goes into this box while SpinEdit4 stays at 20. The outcome
        // is counted in the matrix list instead of a box.
        w->names().setValue(QStringLiteral("SpinEdit5"), int(state.range(0)));
        state.ResumeTiming();
        w->names().press(QStringLiteral("SpeedButton65"));
        state.PauseTiming();
        state.counters["matrices"] = w->matrices().count();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}

// Makes n lines of 15 two-digit numbers from 1 to 25, each 44 bytes long: 30 digits and 14 spaces.
// Numbers are drawn independently, so one may occur twice in a line. The seed is set on each call,
// so playToBoxOne and partWalk get identical lines for 20,000 and their times can be compared.
CompactLines randomLines(int n)
{
    Random::setSeed(5);
    CompactLines out;
    for (int i = 0; i < n; ++i) {
        QByteArray line;
        for (int k = 0; k < 15; ++k)
            line += QByteArray::number(1 + Random::below(25)).rightJustified(2, '0') + (k < 14 ? " " : "");
        out.append(QByteArrayView(line));
    }
    return out;
}

void playToBoxOne(benchmark::State &state)
{
    fixture();
    const int n = int(state.range(0));
    // Built once, ahead of the loop; filling box 9 from it is also kept off the clock.
    const CompactLines lines = randomLines(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->box(9).setLines(lines);
        state.ResumeTiming();
        // A second clock beside the library's, because main needs the elapsed time after the row
        // has finished.
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("SpeedButton222"));
        // Only this size has a counterpart in partWalk, so the 1,000,000-line run must not reach
        // the ratio.
        if (n == 20000)
            g_oursMs = double(t.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}

// Each line of box 1 looked up in box 9 and deleted there, one at a time.
void partWalk(benchmark::State &state)
{
    fixture();
    const CompactLines lines = randomLines(20000);
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = CompositeSteps::open();
        w->box(9).setLines(lines);
        // Done before the clock starts, so the walk is not charged for switching box 9 to sorted.
        w->box(9).setSorted(true);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        BetListModel &nine = w->box(9);
        BetListModel &one = w->box(1);
        for (int i = 0; i < nine.count(); ++i)
            one.add(nine.text(i));
        // Runs over box 1, whose count stays fixed while box 9 shrinks. Each pass deletes at most
        // one line of box 9, so a line that occurs twice needs two passes. A negative index means
        // not found and is skipped.
        for (int i = 0; i < one.count(); ++i) {
            const int at = nine.indexOf(one.text(i));
            if (at >= 0)
                nine.remove(at);
        }
        g_walkMs = double(t.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        CloseAllToolWindows();
        GroupsFixture::settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(reseeding6of16)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(collecting7of17)->Unit(benchmark::kMillisecond)->Iterations(1);
// Each Arg makes a row of its own, and Iterations(1) fixes one pass instead of letting the library
// choose a number.
BENCHMARK(singleDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(analysis570)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(concatenation570)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(completeMatrixLines)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(twentyThree10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(twenty100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(yourChoice)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(playToBoxOne)->Arg(1000000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(partWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // Prints only when both times were taken, which also keeps the division from meeting a zero.
    // With ours at 2 ms and the walk at 50 ms the ratio reads 25.0x.
    const auto ratio = [] {
        if (g_oursMs > 0 && g_walkMs > 0)
            std::printf("Jogar para caixa 1, 20,000 lines: ours %.1f ms, IndexOf and delete per line %.1f ms, "
                        "ratio %.1fx\n", g_oursMs, g_walkMs, g_walkMs / g_oursMs);
    };
    return runBenchmarks<GuardedApplication>(argc, argv, ratio, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
