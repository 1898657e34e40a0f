// The group combiners' heavy steps at the sizes a player uses.
//
// Previous-draw picker, "Repetidas" over Lotofácil contests 1 .. 3,300 of a generated
// history: our one ranged read split by contest in memory, and beside it the literal
// reading (one query per contest); the ratio is printed.
#include "PreviousDraws.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int Contests = 3300;

struct History {
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFAnteriores> picker;
};

History &history()
{
    static History h;
    if (h.folder)
        return h;
    ScriptedDialogs::installNew();
    h.folder = std::make_unique<TestProgramFolder>();
    Random::setSeed(11);
    const GameInfo &g = gameInfo(GameCode::Lotofacil);
    QList<QVariantMap> rows;
    for (int c = 1; c <= Contests; ++c) {
        QList<int> pool;
        for (int n = 1; n <= 25; ++n)
            pool << n;
        QVariantMap row;
        row[g.contestColumnName()] = c;
        for (int p = 1; p <= 15; ++p)
            row[g.numberColumn(p)] = pool.takeAt(Random::below(int(pool.size())));
        rows << row;
    }
    h.folder->insertRows(g.drawTableName(), rows);
    h.dm = std::make_unique<TDM>();
    h.dm->DataModuleCreate();
    h.picker = std::make_unique<TFAnteriores>();
    h.picker->PrepareFor(QStringLiteral("Lotofacil"));
    return h;
}

double g_oursMs = 0;
double g_literalMs = 0;

void repeatedOneRead(benchmark::State &state)
{
    History &h = history();
    h.picker->cboxInicial->setCurrentIndex(0);
    h.picker->cboxFinal->setCurrentIndex(Contests - 1);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        h.picker->btnApurarRepetidasClick();
        g_oursMs = double(t.nsecsElapsed()) / 1e6;
    }
}

// One query per contest, as the dialog first did it.
void repeatedQueryPerContest(benchmark::State &state)
{
    History &h = history();
    const Groups::PreviousDrawGame &g = *h.picker->game();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::vector<int> counts(size_t(g.NumberRange), 0);
        for (int c = 1; c <= Contests; ++c) {
            const std::vector<bool> m = Groups::PreviousDraws::drawn(g, h.picker->readRows(c, c));
            for (size_t i = 0; i < m.size(); ++i)
                counts[i] += m[i] ? 1 : 0;
        }
        std::vector<bool> marks(counts.size());
        for (size_t i = 0; i < counts.size(); ++i)
            marks[i] = counts[i] > 1;
        benchmark::DoNotOptimize(marks);
        g_literalMs = double(t.nsecsElapsed()) / 1e6;
    }
}

} // namespace

BENCHMARK(repeatedOneRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(repeatedQueryPerContest)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_oursMs > 0 && g_literalMs > 0)
        std::printf("Repetidas 1..%d: one read %.1f ms, a query per contest %.1f ms, ratio %.1fx\n", Contests,
                    g_oursMs, g_literalMs, g_literalMs / g_oursMs);
    // Widgets and connections go before the application object.
    History &h = history();
    h.picker.reset();
    h.dm.reset();
    h.folder.reset();
    return 0;
}
