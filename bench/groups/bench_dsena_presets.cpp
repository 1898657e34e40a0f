// The Dupla Sena "200 jogos" strategy (spb_elimina48), by hand, through the window: one round
// (40 builds of one game of 15 into box 1, each formed into the total box, then box 2 from the
// matrix list as it stands, empty on a fresh window) beside 3 of its builds the dialog's way
// (RadioButton1 checked, the count dialog shown and closed by its 1-second timer).
#include "BetListModel.h"
#include "GroupsBenchMain.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

GroupsFixture *fixture = nullptr;

TFTrevanorcomposto_dsena *fresh()
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto_dsena>();
    GroupsFixture::settle();
    return w;
}

void elimina48Round(benchmark::State &state)
{
    double ours = 0;
    int formed = 0;
    for (auto _ : state) {
        auto *w = fresh();
        w->names().press(QStringLiteral("rb_eliminar48"));
        int lastForm = 0;
        QObject::connect(&w->box(11), &QAbstractItemModel::modelReset, w,
                         [w, &lastForm] { lastForm = qMax(lastForm, w->box(11).count()); });
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("spb_elimina48"));
        ours = t.elapsed() / 1000.0;
        formed = qMax(formed, lastForm);
        fixture->dialogs->clear();
    }
    auto *w = fresh();
    FGerarNumJogos->RadioButton1->setChecked(true);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 3; ++i) {
        w->rdoSortearDezenas->setChecked(true);
        w->spinFixas->setValue(0);
        w->spinNrPedras->setValue(3);
        w->spinNrGrupos->setValue(5);
        w->spinDezenasPorJogo->setValue(15);
        w->btnMarcarTodasClick();
        w->btnSortearGruposClick();
        const int n = FGerarNumJogos->AskGameCount(1);   // what the build waits for
        w->keepBox(1)->setChecked(i > 0);
        w->SkipCountQuestion = true;                     // answered above
        w->BuildGames(1, false);
        w->FormGames();
        w->btnDesmarcarTodasClick();
        benchmark::DoNotOptimize(n);
    }
    const double dialogWay = t.elapsed() / 1000.0;
    FGerarNumJogos->EndUnattendedRun();
    state.counters["round_s"] = ours;
    state.counters["last_form_lines"] = formed;
    state.counters["dialog_way_3_builds_s"] = dialogWay;
    state.counters["per_build_ratio"] = (dialogWay / 3) / (ours / 40);
}

} // namespace

BENCHMARK(elimina48Round)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv, fixture);
}
