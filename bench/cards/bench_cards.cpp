// Random cards and bet files at the sizes a player can ask for: "Gerar Cartões" takes
// up to a million cards in one press, and a saved list of that size opens again.
#include "BenchMain.h"
#include "ProgramLook.h"
#include "GuardedApplication.h"
#include "BetCardGeneratorWindow.h"
#include "BetCardLogic.h"
#include "BetListModel.h"
#include "Random.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Arguments: game, cards, numbers per card.
void makeCards(benchmark::State &state)
{
    BetCardLogic logic(cardGame(GameCode(state.range(0))));
    const int range = BetCardLogic::loteriaRange(logic.game().loteriaItem);
    Random::setSeed(1);
    for (auto _ : state) {
        CompactLines lines = logic.makeCards(int(state.range(1)), int(state.range(2)), range);
        benchmark::DoNotOptimize(lines.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

// The whole press: the list emptied, the cards drawn, put in text order, priced.
void generateInWindow(benchmark::State &state)
{
    ScriptedDialogs::installNew();
    TFrm_gerarcartoeslotofacil w;
    w.show();
    QCoreApplication::processEvents();
    w.cartelas->setText(QString::number(state.range(0)));
    w.Extra->setText(QStringLiteral("15"));
    for (auto _ : state) {
        w.dxbuttonClick();
        benchmark::DoNotOptimize(w.bets().count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void openFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("apostas.txt"));
    {
        BetCardLogic logic(cardGame(GameCode::Lotofacil));
        Random::setSeed(3);
        logic.makeCards(int(state.range(0)), 15, 25).saveFile(name);
    }
    BetCardLogic logic(cardGame(GameCode::Lotofacil));
    for (auto _ : state) {
        BetCardLogic::Read read = logic.readBetFile(name);
        benchmark::DoNotOptimize(read.lines.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(makeCards)->Args({int(GameCode::Lotofacil), 1000, 15})->Args({int(GameCode::Lotofacil), 1000000, 15})
    ->Args({int(GameCode::Quina), 1000000, 5})->Args({int(GameCode::MegaSena), 1000000, 15})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(generateInWindow)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(openFile)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
