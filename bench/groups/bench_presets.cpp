// Preset runner, matrices and box joining of the composite combiner, by hand, through the
// Lotofácil window: a run of 50 unattended builds of "Eliminar 4 pedras"' shape (F = 1, P = 4,
// G = 6, D = 21) beside 3 builds the dialog's way (RadioButton1 and its 1-second timer);
// "Sorteio Matriz" over 35 lines of 15 numbers (P = 1, G = 15, D = 14: 525 games);
// "Unir 2" of 100,000 + 100,000 lines.
#include "BetListModel.h"
#include "GroupsBenchMain.h"
#include "GroupsFixture.h"
#include "NumberPad.h"
#include "Random.h"
#include "TFTrevanorcomposto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

using namespace Groups::Stages;

// Every benchmark here takes its window from this function: the open tool windows are closed
// first, and settle() runs once after the closing and once after the opening, before the pointer
// is handed out.
TFTrevanorcomposto *fresh()
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto>();
    GroupsFixture::settle();
    return w;
}

// One page with one row. "rbBench" and "spbBench" are the names the benchmark presses, and the 50
// beside "SpinBench" must match the 50 that per_build_ratio divides by.
Groups::PresetPage fourStones()
{
    Groups::PresetPage p{"tabBench", "rbAncoraBench", "Âncora", {8, 8}, nullptr, "SpinBench", 50,
                         "lbBench", "Repetir", nullptr, nullptr, {}};
    Groups::PresetRow r{"rbBench", "Eliminar 4 pedras", {8, 30}, Groups::PresetSetUp::shapeA(), "spbBench",
                        "6 Jogos", ""};
    r.clearPadFirst = true;
    // F = 1 and six groups of four cover all 25 numbers (1 + 6 * 4). A game of 21 holds the fixed
    // number and five groups (1 + 5 * 4), so each leaves one group out: 6 games a build.
    r.body = {unattendedOn(), poolMode(), setSpins(1, 4, 6, 21), markAll(), draw(), build(2), unattendedOff(),
              keepBox(2, true)};
    r.epilogue = {endBusy(), endUnattended()};
    p.rows.push_back(r);
    return p;
}

// Only the button press is timed into run_s. The dialog's way is measured once, after the loop and
// on a second window, so it reaches the counters but not the benchmark's own time.
void fiftyUnattendedBuilds(benchmark::State &state)
{
    double ours = 0;
    int lines = 0;
    for (auto _ : state) {
        auto *w = fresh();
        w->addPresetPage(fourStones());
        w->names().press(QStringLiteral("rbBench"));
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("spbBench"));
        ours = t.elapsed() / 1000.0;
        lines = w->box(2).count();
    }
    // The dialog's way: RadioButton1 checked, the count dialog shown and closed by Timer1.
    auto *w = fresh();
    FGerarNumJogos->RadioButton1->setChecked(true);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 3; ++i) {
        w->btnLimparClick();
        w->rdoSortearDezenas->setChecked(true);
        w->spinFixas->setValue(1);
        w->spinNrPedras->setValue(4);
        w->spinNrGrupos->setValue(6);
        w->spinDezenasPorJogo->setValue(21);
        w->btnMarcarTodasClick();
        w->btnSortearGruposClick();
        const int n = FGerarNumJogos->AskGameCount(6);   // what a build waited for
        w->keepBox(2)->setChecked(i > 0);
        w->SkipCountQuestion = true;   // the answer was given above
        w->BuildGames(2, false);
        benchmark::DoNotOptimize(n);
    }
    // Read before EndUnattendedRun(), so that closing the run is not charged to the three builds.
    const double partWay = t.elapsed() / 1000.0;
    FGerarNumJogos->EndUnattendedRun();
    state.counters["lines"] = lines;
    state.counters["run_s"] = ours;
    state.counters["dialog_way_3_builds_s"] = partWay;
    // Both sides are brought to one build: 3.0 s for the three and 0.5 s for the fifty would give
    // (3.0 / 3) / (0.5 / 50) = 100.
    state.counters["per_build_ratio"] = (partWay / 3) / (ours / 50);
}

void sorteioMatriz(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = fresh();
        // Seeded again in each iteration, so all of them draw the same 35 lines and their times
        // can be compared.
        Random::setSeed(7);
        for (int l = 0; l < 35; ++l) {
            QList<int> numbers;
            for (int n = 1; n <= 25; ++n)
                numbers << n;
            QStringList items;
            // takeAt removes the drawn number from the list, so a line cannot hold a number twice;
            // the list shrinks from 25 to 10 over the 15 draws.
            for (int k = 0; k < 15; ++k)
                items << Groups::numberCaption(numbers.takeAt(Random::below(int(numbers.size()))));
            items.sort();
            w->box(1).add(items.join(QLatin1Char(' ')));
        }
        w->names().press(QStringLiteral("SpeedButton27"));
        w->names().press(QStringLiteral("rbMatrizes"));
        // Single-number groups: 14 out of 15 gives 15 games a line, and 35 lines give 525.
        w->spinNrPedras->setValue(1);
        w->spinNrGrupos->setValue(15);
        w->spinDezenasPorJogo->setValue(14);
        state.ResumeTiming();
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        state.counters["games"] = w->box(2).count();
    }
}

void unir2(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = fresh();
        // Built anew in each iteration because setLines takes them by move; all of this stays
        // outside the timed part.
        CompactLines first, second;
        for (int i = 0; i < 100000; ++i) {
            first.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
            second.append(QByteArrayView("16 17 18 19 20"));
        }
        w->box(1).setLines(std::move(first));
        w->box(2).setLines(std::move(second));
        w->names().setChecked(QStringLiteral("rb2"), true);
        state.ResumeTiming();
        w->JoinBoxLines();
        state.counters["lines"] = w->box(1).count();
    }
}

} // namespace

BENCHMARK(fiftyUnattendedBuilds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(sorteioMatriz)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(unir2)->Unit(benchmark::kMillisecond)->Iterations(3);

// No fixture pointer is passed, as no benchmark here reads the dialogs or the sender.
int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv);
}
