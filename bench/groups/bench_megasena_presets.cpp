// Mega-Sena preset runs, by hand: "Palvex das combinações" "20 pedras" (38,760 games built,
// 75 kept and sent), "Retirar Pedras" "70 jogos" with the repeat spin at 10, and "60 Jogo"
// followed by its "1"; "364 Jogos" and "126 Jogos" ten times, the six stages of "36 pedras" five
// times; "1 Jogo" (27,405 games built, 349 kept) and "concatenar2"'s "10 pedras" ten and one
// times; "Varias Matrizes" "20 pedras" over 10 matrices and over 3 paced, and "Completar e
// ganhar-2" row 4's cross completion over 1,100 partial games. Beside each, the run as the
// original paces it: every build waits for the count dialog's 1000 ms timer.
#include "GroupsBenchMain.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "TFTrevanorcomposto_msena.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

GroupsFixture *fixture = nullptr;

// Every completed build counted, the window's own reaction kept.
void countBuilds(TFTrevanorcomposto_msena *w, int &builds)
{
    const std::function<void()> reset = w->onBuildCompleted;
    w->onBuildCompleted = [&builds, reset] {
        ++builds;
        if (reset)
            reset();
    };
}

struct Pressed {
    double seconds = 0;
    int games = 0;
};

// Presses the radio, sets the spin, then times the button; the games it sent are counted.
Pressed pressTimed(TFTrevanorcomposto_msena *w, const char *radio, const char *spin, int value, const char *button)
{
    w->names().press(QLatin1String(radio));
    if (spin)
        w->names().setValue(QLatin1String(spin), value);
    fixture->sender->sent.clear();
    QElapsedTimer t;
    t.start();
    w->names().press(QLatin1String(button));
    Pressed out;
    out.seconds = t.nsecsElapsed() / 1e9;
    for (const auto &s : fixture->sender->sent)
        out.games += int(s.text.count('\n'));
    return out;
}

// Presses the radio, sets the spin, runs the macro; seconds, builds and games sent.
void presetRun(benchmark::State &state, const char *radio, const char *spin, int value, const char *button)
{
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        int builds = 0;
        countBuilds(w, builds);
        const auto [seconds, games] = pressTimed(w, radio, spin, value, button);
        // Each build of the original waits for the dialog's timer: up to one second, half on average.
        const double paced = seconds + builds * 0.5;
        state.counters["seconds"] = seconds;
        state.counters["builds"] = builds;
        state.counters["gamesSent"] = games;
        state.counters["pacedSeconds"] = paced;
        state.counters["ratio"] = paced / seconds;
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
}

void palvexTwenty(benchmark::State &state)
{
    presetRun(state, "rbt_20", nullptr, 0, "SpeedButton151");
}

void retirarSeventyTimesTen(benchmark::State &state)
{
    presetRun(state, "rb_eliminar48", "SpinEdit1", 10, "spb_elimina48");
}

// "60 Jogo", then its "1": 60 repetitions of one completion each, 3,600 lines formed.
void sixtyGamesCompleted(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        int builds = 0;
        countBuilds(w, builds);
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("rbt_2_7"));
        w->names().press(QStringLiteral("SpeedButton198"));
        w->names().press(QStringLiteral("SpeedButton199"));
        const double seconds = t.nsecsElapsed() / 1e9;
        const double paced = seconds + builds * 0.5;
        state.counters["seconds"] = seconds;
        state.counters["builds"] = builds;
        state.counters["totalLines"] = w->box(11).count();
        state.counters["pacedSeconds"] = paced;
        state.counters["ratio"] = paced / seconds;
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
}

// The hidden tabs: the runs at ten (five) repetitions, and the waits the original's pace
// adds (a build that asks the count dialog waits for its timer; the matrix passes do not ask).
// resultList: a bet list whose count at the end is reported; waitSeconds: what one wait costs.
void stonesRun(benchmark::State &state, const char *radio, const char *spin, int value, const char *button,
               int resultBox, const char *resultList = nullptr, double waitSeconds = 0.5)
{
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        int builds = 0, waits = 0, largest = 0;
        const std::function<void()> reset = w->onBuildCompleted;
        w->onBuildCompleted = [&, w, reset] {
            ++builds;
            if (!w->SkipCountQuestion)
                ++waits;
            if (resultBox)
                largest = qMax(largest, w->box(resultBox).count());
            if (reset)
                reset();
        };
        const auto [seconds, games] = pressTimed(w, radio, spin, value, button);
        const double paced = seconds + waits * waitSeconds;
        state.counters["seconds"] = seconds;
        state.counters["builds"] = builds;
        state.counters["waits"] = waits;
        state.counters["gamesSent"] = games;
        if (resultBox) {
            state.counters["largestBox"] = largest;
            state.counters["boxAtEnd"] = w->box(resultBox).count();
        }
        if (resultList)
            state.counters["listCount"] =
                w->names().control<BetListView>(QLatin1String(resultList))->betList()->count();
        state.counters["pacedSeconds"] = paced;
        state.counters["ratio"] = paced / seconds;
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
}

// "364 Jogos" ten times: 3,640 games sent.
void threeSixtyFourTimesTen(benchmark::State &state)
{
    stonesRun(state, "rb_18_2", "SpinEdit3", 10, "SpeedButton19", 0);
}
// "126 Jogos" ten times: 1,260 games sent.
void oneTwentySixTimesTen(benchmark::State &state)
{
    stonesRun(state, "rb_18_1", "SpinEdit3", 10, "SpeedButton18", 0);
}
// "126 Jogos" once: 22 builds that wait in the original.
void oneTwentySixOnce(benchmark::State &state)
{
    stonesRun(state, "rb_18_1", "SpinEdit3", 1, "SpeedButton18", 0);
}
// "60 jogos" of "36 pedras" (six stages of one-number games) five times: 210 lines in box 1.
void sixStagesTimesFive(benchmark::State &state)
{
    stonesRun(state, "rb_36_1", "SpinEdit9", 5, "SpeedButton37", 1);
}

// "1 Jogo" of "Completar e ganhar-2": the 27,405 games of 4 over 30 numbers built, 349 kept in box 1.
void oneGameOfThirty(benchmark::State &state)
{
    stonesRun(state, "rbt_4", nullptr, 0, "SpeedButton169", 1);
}
// "10 pedras" of "concatenar2" ten times: 110 passes into ListBox2.
void concatenarTenTimesTen(benchmark::State &state)
{
    stonesRun(state, "rb_conc_1ms", "SpinEdit32", 10, "SpeedButton65", 0, "ListBox2");
}
// The same once, paced the original's way: each build waits the whole second of the dialog's timer.
void concatenarTenOnce(benchmark::State &state)
{
    stonesRun(state, "rb_conc_1ms", "SpinEdit32", 1, "SpeedButton65", 0, "ListBox2", 1.0);
}

// Matrices of 30 numbers (the first `lines` of a fixed list) in the matrix list.
void matricesOfThirty(TFTrevanorcomposto_msena *w, int lines)
{
    w->box(4).clear();
    for (int l = 0; l < lines; ++l) {
        QStringList numbers;
        for (int k = 0; k < 30; ++k)
            numbers << QStringLiteral("%1").arg((l * 7 + k * 2) % 60 + 1, 2, 10, QLatin1Char('0'));
        numbers.removeDuplicates();
        w->box(4).add(numbers.join(QLatin1Char(' ')));
    }
    w->names().press(QStringLiteral("SpeedButton15"));
}

// "20 pedras" of "Varias Matrizes": every matrix line builds all 38,760 games of 6 over 20 of
// its numbers, 10 kept. Paced: a second of the count dialog per build, and the events the
// original handles after every game (their cost measured here).
void variasTwenty(benchmark::State &state)
{
    const int lines = int(state.range(0));
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        int builds = 0;
        countBuilds(w, builds);
        matricesOfThirty(w, lines);
        w->names().press(QStringLiteral("rbtv_20_1"));
        w->names().setValue(QStringLiteral("SpinEdit13"), 10);
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("SpeedButton287"));
        const double seconds = t.nsecsElapsed() / 1e9;
        QElapsedTimer e;
        e.start();
        for (int i = 0; i < 38760; ++i)
            QCoreApplication::processEvents();
        const double eventsPerBuild = e.nsecsElapsed() / 1e9;
        const double paced = seconds + builds * (1.0 + eventsPerBuild);
        state.counters["seconds"] = seconds;
        state.counters["builds"] = builds;
        state.counters["gamesBuilt"] = builds * 38760.0;
        state.counters["box2"] = w->box(2).count();
        state.counters["secondsPerLine"] = seconds / lines;
        state.counters["pacedPerLine"] = paced / lines;
        state.counters["ratio"] = paced / seconds;
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
}

// Row 4 ("4 dez/44") made 100 times (1,100 partial games), then its cross completion timed:
// 1,100 completions drawn and built, 1,210,000 lines formed in the total box.
void crossCompletionOf1100(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        w->names().press(QStringLiteral("rbt_4_4"));
        w->names().setValue(QStringLiteral("SpinEdit40"), 100);
        w->names().press(QStringLiteral("SpeedButton216"));
        w->names().setValue(QStringLiteral("SpinEdit39"), 2);
        int builds = 0;
        countBuilds(w, builds);
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("SpeedButton224"));
        const double seconds = t.nsecsElapsed() / 1e9;
        state.counters["seconds"] = seconds;
        state.counters["partialGames"] = w->box(1).count();
        state.counters["builds"] = builds;
        state.counters["totalLines"] = w->box(11).count();
        state.counters["pacedSeconds"] = seconds + builds * 1.0;
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
}

} // namespace

BENCHMARK(variasTwenty)->Arg(10)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(crossCompletionOf1100)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(threeSixtyFourTimesTen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(oneTwentySixTimesTen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(oneTwentySixOnce)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(sixStagesTimesFive)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(oneGameOfThirty)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(concatenarTenTimesTen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(concatenarTenOnce)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(sixtyGamesCompleted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(palvexTwenty)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(retirarSeventyTimesTen)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv, fixture);
}
