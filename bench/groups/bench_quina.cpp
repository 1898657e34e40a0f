// Quina and Dupla Sena composite combiners, by hand, through their windows: Quina's
// "Montar Jogos 2" with P = 1, G = 25, D = 10 (3,268,760 lines) and G = 20 (184,756 lines),
// Dupla Sena's "Montar Jogos5" with P = 1, G = 50, D = 5 (2,118,760 lines), each beside the
// literal way (the full group table, one text line at a time, events after every game); the
// cap refusals of Quina's G = 40, D = 10 and Dupla Sena's G = 50, D = 6.
#include "ProcessMemory.h"
#include "BetListModel.h"
#include "CompositeBoxes.h"
#include "GameFilterPanel.h"
#include "GroupsBenchMain.h"
#include "NumberPad.h"
#include "TFTrevanorcomposto_dsena.h"
#include "TFTrevanorcomposto_quina.h"
#include "TGrupoLoterico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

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
    // With P = 1 one number fills a group, so the clicks on 1 … G make G groups. The spins are set
    // before the first click.
    for (int n = 1; n <= groups; ++n)
        w->padButtons()->button(n)->Click();
    w->SkipCountQuestion = true;
    return w;
}

// The yardstick for the ratios: the whole table of combinations is prepared first, then each game
// is formatted, added and followed by a pass of the event loop. The box is a bare model with no
// window, so the time holds no drawing of a list.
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

// Null until main hands it to runGroupsBenchmarks; the refusal benchmarks and the Dupla Sena build
// reach the dialogs and the count answer through it.
GroupsFixture *fixture = nullptr;

// The argument is G, and ten numbers are taken from G single-number groups: C(25,10) = 3,268,760
// lines, C(20,10) = 184,756.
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
        // Read before literalBuild, so the literal table and box of this iteration do not raise
        // the figure.
        state.counters["peakMiB"] = ProcessMemory::maxRssMiB();
        // Only the run with G = 20 gets the literal time and the ratio; with G = 25 the literal
        // way would need 3,268,760 separate adds and event passes.
        if (groups <= 20) {
            const double literal = literalBuild(groups);
            state.counters["literalSeconds"] = literal;
            state.counters["ratio"] = literal / ours;
        }
    }
}

// C(40,10) is 847,660,528 lines. One window serves all iterations, and the dialogs are cleared
// after each press so that their records do not pile up. boxLines shows whether anything was built
// in spite of the cap.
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
        // prepared() spares the question for boxes 2 to 4 only; this build goes to box 5, so the
        // answer has to be ready before the press.
        fixture->answerCount();
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("btnMontarJogos5"));
        const double ours = t.elapsed() / 1000.0;
        state.counters["lines"] = double(w->box(5).count());
        state.counters["seconds"] = ours;
        state.counters["peakMiB"] = ProcessMemory::maxRssMiB();
        const double literal = literalBuild(50, 5);
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

// C(50,6) is 15,890,700 lines. The count answer is given anew before every press, unlike in
// capRefusal, whose build goes to box 2.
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

// "Formar Jogos": three boxes of 100 lines of five numbers (1,000,000 lines) through the
// window, beside the literal way (one list line at a time, the label refreshed after every
// run of box K).
void formGames(benchmark::State &state)
{
    for (auto _ : state) {
        CloseAllToolWindows();
        GroupsFixture::settle();
        auto *w = OpenToolWindow<TFTrevanorcomposto_quina>();
        GroupsFixture::settle();
        for (int b = 1; b <= 3; ++b)
            for (int i = 0; i < 100; ++i)
                w->box(b).add(QStringLiteral("%1 %2 %3 %4 %5").arg(b).arg(i % 80 + 1).arg(b + 10).arg(b + 20).arg(b + 30));
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("SpeedButton5"));
        const double ours = t.elapsed() / 1000.0;
        state.counters["lines"] = double(w->box(11).count());
        state.counters["seconds"] = ours;
        // The clock restarts before the total box is cleared, so the literal time includes
        // dropping the million lines just formed.
        t.restart();
        BetListModel &total = w->box(11);
        total.clear();
        for (int a = 0; a < w->box(1).count(); ++a)
            for (int b = 0; b < w->box(2).count(); ++b) {
                for (int c = 0; c < w->box(3).count(); ++c)
                    total.add(w->box(1).text(a) + QLatin1Char(' ') + w->box(2).text(b) + QLatin1Char(' ')
                              + w->box(3).text(c));
                // Once for each pair of lines from boxes 1 and 2: 10,000 refreshes for the
                // 1,000,000 lines.
                w->GameCountText(11);
            }
        const double literal = t.elapsed() / 1000.0;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

// Ten boxes of ten lines (10^10 lines) refused before anything is made.
void formGamesRefusal(benchmark::State &state)
{
    // The boxes are filled once, outside the loop, so the iterations time only the press and the
    // clearing of the dialogs. totalLines reports what the refused presses left in box 11.
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto_quina>();
    GroupsFixture::settle();
    for (int b = 1; b <= 10; ++b)
        for (int i = 0; i < 10; ++i)
            w->box(b).add(QString::number(i + 1));
    for (auto _ : state) {
        w->names().press(QStringLiteral("SpeedButton5"));
        fixture->dialogs->clear();
    }
    state.counters["totalLines"] = double(w->box(11).count());
}

// Two random numbers out of each of 200,000 games of box 4.
void removeTwo(benchmark::State &state)
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto_quina>();
    GroupsFixture::settle();
    for (auto _ : state) {
        state.PauseTiming();
        w->box(4).clear();
        {
            // The batch lives in its own block so that it ends before the filter is set up and
            // run.
            BetListModel::Batch batch(w->box(4));
            // The five numbers come from separate ranges of 16, from "01 17 33 49 65" to "16 32 48
            // 64 80", so every game has five different numbers in rising order.
            for (int i = 0; i < 200000; ++i)
                w->box(4).add(QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(i % 16 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(i % 16 + 17)
                                  .arg(i % 16 + 33)
                                  .arg(i % 16 + 49)
                                  .arg(i % 16 + 65));
        }
        GameFilterPanel *p = w->filters;
        // Unchecked first because checking a box that is already checked, as from the second
        // iteration on, would emit no toggled signal.
        p->chkRetirarAleatorio->setChecked(false);
        p->chkRetirarAleatorio->setChecked(true);
        p->spinRetirarAleatorio->setValue(2);
        state.ResumeTiming();
        p->btnFiltrar->Click();
    }
    // Taken from the first game as a sample: five numbers less two leaves 3.
    state.counters["numbersLeft"] = double(w->box(4).text(0).split(QLatin1Char(' ')).size());
}

} // namespace

BENCHMARK(formGames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(formGamesRefusal)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(removeTwo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(montarJogos5DuplaSena)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(capRefusalDuplaSena)->Unit(benchmark::kMicrosecond)->Iterations(20);
// The arguments run in this order, the large build first and then the smaller one that is set
// beside the literal way.
BENCHMARK(montarJogos2)->Arg(25)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(capRefusal)->Unit(benchmark::kMicrosecond)->Iterations(20);

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv, fixture);
}
