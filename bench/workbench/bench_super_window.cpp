// The ranking window on 50,000 Mega-Sena bets: "Executar" (keep the best 25,000, mark
// the rest; and the same deleting the rest) and a click on a column title.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "CheckEngines.h"
#include "Controls.h"
#include "EngineFixture.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "SuperConfere.h"
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Holds what the ranking benchmarks share: a database fixture with drawn contests, a check engine
// on its connection and the bet lines. setup() fills it once, loadedWindow() opens a window with
// those bets and loads the results, and each benchmark then presses a button or a column title and
// lets the pending events run.
struct Setup {
    std::unique_ptr<EngineFixture> fixture;
    // Declared after the fixture whose connection it uses, so it is destroyed first.
    std::unique_ptr<GameCheckEngine> megasena;
    QStringList bets;
};

Setup &setup()
{
    static KeptForRun<Setup> kept;
    Setup &s = kept.get();
    // An empty fixture means nothing has been built yet; later calls skip straight to the return.
    if (!s.fixture) {
        ScriptedDialogs::installNew();
        s.fixture = std::make_unique<EngineFixture>();
        // The fixed seed comes before the first draw, so contests and bets are the same in every
        // run.
        Random::setSeed(3);
        // Contests 10 to 59, fifty in all, each with six different numbers from 1 to 60.
        for (int c = 10; c < 60; ++c) {
            QList<int> pool, balls;
            for (int n = 1; n <= 60; ++n)
                pool << n;
            for (int k = 0; k < 6; ++k)
                balls << pool.takeAt(Random::below(int(pool.size())));
            s.fixture->addContest(GameCode::MegaSena, c, balls);
        }
        s.megasena.reset(newCheckEngine(int(GameCode::MegaSena), s.fixture->connection()));
        s.megasena->DataModuleCreate();
        for (int i = 0; i < 50000; ++i) {
            QList<int> pool;
            for (int n = 1; n <= 60; ++n)
                pool << n;
            QList<int> bet;
            for (int k = 0; k < 6; ++k)
                bet << pool.takeAt(Random::below(int(pool.size())));
            // Sorted and padded to two digits, so a bet of 5, 40 and others starts with 05.
            std::sort(bet.begin(), bet.end());
            QStringList t;
            for (int n : bet)
                t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            s.bets << t.join(QLatin1Char(' '));
        }
    }
    return s;
}

std::unique_ptr<SuperConfere> loadedWindow()
{
    Setup &s = setup();
    std::unique_ptr<SuperConfere> w(createSuperConfere(int(GameCode::MegaSena)));
    // The unique_ptr owns the window; deleting itself on close would lead to a second delete.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    w->LoadSuperBets(s.bets, nullptr);
    // The starting contest is set before the results are loaded by the click below.
    w->findChild<Controls::SpinEdit *>(QStringLiteral("spinEdtIni"))->setValue(1);
    w->btnCarregarResultadosClick();
    return w;
}

void keepBestMarking(benchmark::State &state)
{
    auto w = loadedWindow();
    w->findChild<QLineEdit *>(QStringLiteral("edtQtdeFica"))->setText(QStringLiteral("25000"));
    for (auto _ : state) {
        w->btnDeixarMelhoresClick();
        // Runs the queued events inside the timed part, so pending repaints count too.
        QCoreApplication::processEvents();
    }
    state.counters["marked"] = double(w->marks().size());
}

void keepBestDeleting(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Deleting changes the list, so every pass needs a newly loaded window, made while the
        // timing is paused.
        auto w = loadedWindow();
        w->findChild<QRadioButton *>(QStringLiteral("radioExcluir"))->setChecked(true);
        w->findChild<QLineEdit *>(QStringLiteral("edtQtdeFica"))->setText(QStringLiteral("25000"));
        state.ResumeTiming();
        w->btnDeixarMelhoresClick();
        QCoreApplication::processEvents();
        state.counters["left"] = double(w->lines().size());
    }
}

void columnSort(benchmark::State &state)
{
    // One window serves all the passes, so each click sorts what the one before left.
    auto w = loadedWindow();
    for (auto _ : state) {
        w->grdConfTitleClick(6);   // "5 Pontos": ascending, then descending
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(keepBestMarking)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(keepBestDeleting)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(columnSort)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Rezezizovera); });
}
