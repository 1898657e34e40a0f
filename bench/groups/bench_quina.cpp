// Quina and Dupla Sena composite combiners, by hand, through their windows: Quina's
// "Montar Jogos 2" with P = 1, G = 25, D = 10 (3,268,760 lines) and G = 20 (184,756 lines),
// Dupla Sena's "Montar Jogos5" with P = 1, G = 50, D = 5 (2,118,760 lines), each beside the
// literal way (the full group table, one text line at a time, events after every game); the
// cap refusals of Quina's G = 40, D = 10 and Dupla Sena's G = 50, D = 6.
#include "BetListModel.h"
#include "CompositeBoxes.h"
#include "GroupsFixture.h"
#include "NumberPad.h"
#include "TFTrevanorcomposto_dsena.h"
#include "TFTrevanorcomposto_quina.h"
#include "TGrupoLoterico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// A fresh window with G single-number groups 1 … G and D numbers per game; boxes 2 to 4
// built unasked.
template <class Window = TFTrevanorcomposto_quina>
Window *prepared(int groups, int perGame = 10)
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<Window>();
    GroupsFixture::settle();
    w->spinNrPedras->setValue(1);
    w->spinNrGrupos->setValue(groups);
    w->spinDezenasPorJogo->setValue(perGame);
    for (int n = 1; n <= groups; ++n)
        w->padButtons()->button(n)->Click();
    w->SkipCountQuestion = true;
    return w;
}

double literalBuild(int groups, int perGame = 10)
{
    QElapsedTimer t;
    t.start();
    TGrupoLoterico table;
    for (int n = 1; n <= groups; ++n)
        table.AddNumberGroup(Groups::numberCaption(n));
    table.PrepareCombinations(perGame);
    BetListModel box;
    for (qint32 i = 0; i < table.CombinationCount(); ++i) {
        box.add(Groups::FormatGameLine(table.GetGroupCombination(i)));
        QCoreApplication::processEvents();
    }
    return t.elapsed() / 1000.0;
}

GroupsFixture *fixture = nullptr;

void montarJogos2(benchmark::State &state)
{
    const int groups = int(state.range(0));
    for (auto _ : state) {
        TFTrevanorcomposto_quina *w = prepared(groups);
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        const double ours = t.elapsed() / 1000.0;
        state.counters["lines"] = double(w->box(2).count());
        state.counters["seconds"] = ours;
        state.counters["peakMiB"] = peakMiB();
        if (groups <= 20) {
            const double literal = literalBuild(groups);
            state.counters["literalSeconds"] = literal;
            state.counters["ratio"] = literal / ours;
        }
    }
}

void capRefusal(benchmark::State &state)
{
    TFTrevanorcomposto_quina *w = prepared(40);
    for (auto _ : state) {
        w->names().press(QStringLiteral("btnMontarJogos2"));
        fixture->dialogs->clear();
    }
    state.counters["boxLines"] = double(w->box(2).count());
}

void montarJogos5DuplaSena(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = prepared<TFTrevanorcomposto_dsena>(50, 5);
        fixture->answerCount();
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("btnMontarJogos5"));
        const double ours = t.elapsed() / 1000.0;
        state.counters["lines"] = double(w->box(5).count());
        state.counters["seconds"] = ours;
        state.counters["peakMiB"] = peakMiB();
        const double literal = literalBuild(50, 5);
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

void capRefusalDuplaSena(benchmark::State &state)
{
    auto *w = prepared<TFTrevanorcomposto_dsena>(50, 6);
    for (auto _ : state) {
        fixture->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos5"));
        fixture->dialogs->clear();
    }
    state.counters["boxLines"] = double(w->box(5).count());
}

} // namespace

BENCHMARK(montarJogos5DuplaSena)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(capRefusalDuplaSena)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(montarJogos2)->Arg(25)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(capRefusal)->Unit(benchmark::kMicrosecond)->Iterations(20);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        GroupsFixture f;
        fixture = &f;
        benchmark::RunSpecifiedBenchmarks();
        fixture = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
