// Mega-Sena matrices, by hand: "Gerar com Matrizes" over 1,000 matrices of 12 numbers with
// F 0, P 3, G 4, D 6 (six games a matrix, 6,000 games, no count question), and the same pass
// as the original paces it (each build waits for the count dialog's 1000 ms timer).
#include "GroupsBenchMain.h"
#include "BetListModel.h"
#include "TFTrevanorcomposto_msena.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

GroupsFixture *fixture = nullptr;

QString matrixLine(int i)
{
    // Twelve distinct numbers of 1 … 60, a different window of them for each matrix.
    QStringList numbers;
    for (int k = 0; k < 12; ++k)
        numbers << QStringLiteral("%1").arg((i * 7 + k * 5) % 60 + 1, 2, 10, QLatin1Char('0'));
    return numbers.join(u' ');
}

void matrixPass(benchmark::State &state)
{
    const int matrices = int(state.range(0));
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        w->rdoSortearDezenas->setChecked(true);
        w->spinFixas->setValue(0);
        w->spinNrPedras->setValue(3);
        w->spinNrGrupos->setValue(4);
        w->spinDezenasPorJogo->setValue(6);
        {
            BetListModel::Batch batch(w->box(1));
            for (int i = 0; i < matrices; ++i)
                w->box(1).add(matrixLine(i));
        }
        w->names().press(QStringLiteral("SpeedButton10"));
        fixture->dialogs->clear();
        QElapsedTimer t;
        t.start();
        const std::clock_t cpu = std::clock();
        w->names().press(QStringLiteral("SpeedButton30"));
        const double seconds = t.nsecsElapsed() / 1e9;
        state.counters["cpuSeconds"] = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        state.counters["games"] = w->box(2).count();
        state.counters["questions"] = fixture->dialogs->texts().size();
        state.counters["seconds"] = seconds;
        state.counters["pacedSeconds"] = seconds + matrices * 0.5;
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
}

} // namespace

BENCHMARK(matrixPass)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv, fixture);
}
