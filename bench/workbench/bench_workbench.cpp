// The workbench at a player's sizes: opening a scrambled file of 100,000 Lotofácil
// bets and showing it, and a simple check of 50,000 bets through the contest list.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench/bench_workbench
#include "CheckEngines.h"
#include "CheckWorkbench.h"
#include "EngineFixture.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TCriptografia.h"
#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Setup {
    std::unique_ptr<EngineFixture> fixture;
    std::unique_ptr<GameCheckEngine> engine;
};

Setup &setup()
{
    static Setup s;
    if (!s.fixture) {
        ScriptedDialogs::installNew();
        s.fixture = std::make_unique<EngineFixture>();
        s.engine.reset(newCheckEngine(int(GameCode::Lotofacil), s.fixture->connection()));
        s.engine->DataModuleCreate();
    }
    return s;
}

QByteArray betFile(int bets, bool scrambled)
{
    QByteArray out;
    for (int b = 0; b < bets; ++b) {
        QList<int> pool;
        for (int n = 1; n <= 25; ++n)
            pool << n;
        QList<int> pick;
        for (int i = 0; i < 15; ++i)
            pick << pool.takeAt(Random::below(int(pool.size())));
        std::sort(pick.begin(), pick.end());
        QStringList t;
        for (int n : pick)
            t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString line = t.join(QLatin1Char(' '));
        out += (scrambled ? TCriptografia::EncodeLine(line) : line).toLatin1() + "\r\n";
    }
    return out;
}

void BM_OpenScrambledFile(benchmark::State &state)
{
    Setup &s = setup();
    s.fixture->folder().writeFile(QStringLiteral("apostas.dat"), betFile(int(state.range(0)), true));
    const QString path = s.fixture->folder().file(QStringLiteral("apostas.dat"));
    std::unique_ptr<CheckWorkbench> w(createWorkbench(int(GameCode::Lotofacil)));
    w->show();
    for (auto _ : state) {
        w->LoadBetFile(path);
        QCoreApplication::processEvents();
    }
    state.counters["bets"] = double(w->betLines().size());
}
BENCHMARK(BM_OpenScrambledFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SimpleCheck(benchmark::State &state)
{
    Setup &s = setup();
    s.fixture->folder().writeFile(QStringLiteral("apostas.txt"), betFile(int(state.range(0)), false));
    std::unique_ptr<CheckWorkbench> w(createWorkbench(int(GameCode::Lotofacil)));
    w->show();
    w->LoadBetFile(s.fixture->folder().file(QStringLiteral("apostas.txt")));
    auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
    for (auto _ : state) {
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SimpleCheck)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
