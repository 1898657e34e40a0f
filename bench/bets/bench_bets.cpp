// Fixed-plus-random generation at the sizes a player asks for: up to 9999 bets of up
// to 50 numbers, with the clock reseed before every candidate. The logic cases write
// into the list model the window uses; the window case runs "Jogar" whole (events
// handled while drawing, the list view attached).
#include "BenchMain.h"
#include "ProgramLook.h"
#include "GuardedApplication.h"
#include "BetListModel.h"
#include "FixedRandomBetMaker.h"
#include "FixedRandomMakerWindow.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

FixedRandomBetMaker::Pool poolOf(int low, int high)
{
    FixedRandomBetMaker::Pool p;
    for (int n = low; n <= high; ++n)
        p[n] = true;
    return p;
}

// Arguments: game, size, pool low, pool high, fixed count (the game's first numbers).
void generate(benchmark::State &state)
{
    const auto game = GameCode(state.range(0));
    const int size = int(state.range(1));
    FixedRandomBetMaker maker(fixedRandomGame(game));
    for (int n = 1; n <= state.range(4); ++n)
        maker.setFixed(n, true);
    const auto pool = poolOf(int(state.range(2)), int(state.range(3)));
    for (auto _ : state) {
        BetListModel list;
        maker.generate(pool, size, 9999, [&](QByteArrayView line) { list.add(line); }, [] { return false; });
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * 9999);
}

void playWindow(benchmark::State &state)
{
    ScriptedDialogs::installNew();
    Tfrm_loterias_lotomania w;
    w.show();
    QCoreApplication::processEvents();   // its activation empties the pool: set it after
    w.rb_todosClick();
    w.SpinEditNumPossiveis->setValue(int(state.range(0)));
    w.SpinEditQuantJogos->setValue(9999);
    for (auto _ : state) {
        w.BtnLimparJogosClick();
        w.BtnJogarClick();
        if (w.bets().count() != 9999)
            state.SkipWithError("the window made no bets");
    }
    state.SetItemsProcessed(state.iterations() * 9999);
}

} // namespace

BENCHMARK(generate)
    ->ArgNames({"game", "size", "low", "high", "fixed"})
    ->Args({int(GameCode::Lotofacil), 15, 1, 25, 2})
    ->Args({int(GameCode::Lotofacil), 18, 1, 25, 0})
    ->Args({int(GameCode::Quina), 15, 1, 80, 0})
    ->Args({int(GameCode::MegaSena), 15, 1, 60, 0})
    ->Args({int(GameCode::DuplaSena), 15, 1, 50, 3})
    ->Args({int(GameCode::Lotomania), 50, 1, 100, 0})
    ->Args({int(GameCode::Lotomania), 50, 49, 100, 0})   // the tightest pool allowed: size + 2
    ->Unit(benchmark::kMillisecond);
BENCHMARK(playWindow)->ArgName("size")->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
