// Lotomania preset runs, by hand, through the window: "sua escolha" of "Palvex da LOTOMANIA"
// (rbt_85, SpeedButton170) whole, its first three levels beside the same levels done the
// literal way (a one-second count-dialog wait per asked build, events after every game, a
// full table per build), and "40 Jogos" (SpeedButton78) of "Eliminando Dezenas".
#include "BetListModel.h"
#include "CompositeBoxes.h"
#include "GroupsBenchMain.h"
#include "GroupsFixture.h"
#include "LotomaniaPresets.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "TGrupoLoterico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

TFTrevanorcomposto_lotomania *fresh()
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto_lotomania>();
    GroupsFixture::settle();
    return w;
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

const Groups::PresetRow &rowOf(const Groups::PresetPage &page, const char *button)
{
    for (const Groups::PresetRow &r : page.rows)
        if (qstrcmp(r.button, button) == 0)
            return r;
    qFatal("no row %s", button);
}

// One build the literal way: the full group table, one text line at a time, events after
// every game.
qint64 literalBuild(int groups, int perGroup, int perGame)
{
    TGrupoLoterico table;
    int n = 1;
    for (int g = 0; g < groups; ++g) {
        QStringList row;
        for (int k = 0; k < perGroup; ++k)
            row << Groups::numberCaption(n++);
        table.AddNumberGroup(row.join(QLatin1Char(' ')));
    }
    table.PrepareCombinations(perGame);
    BetListModel box;
    for (qint32 i = 0; i < table.CombinationCount(); ++i) {
        box.add(Groups::FormatGameLine(table.GetGroupCombination(i)));
        QCoreApplication::processEvents();
    }
    return box.count();
}

void suaEscolha(benchmark::State &state)
{
    const Groups::PresetPage &page = LotomaniaPresets::palvexPage();
    const Groups::PresetRow &row = rowOf(page, "SpeedButton170");
    // The first three levels: the stages before the first thinning.
    Groups::PresetRow firstLevels = row;
    for (size_t i = 0; i < firstLevels.body.size(); ++i)
        if (firstLevels.body[i].name && qstrcmp(firstLevels.body[i].name, "SpeedButton146") == 0) {
            firstLevels.body.resize(i);
            break;
        }
    firstLevels.epilogue.clear();
    for (auto _ : state) {
        auto *w = fresh();
        w->names().setChecked(QStringLiteral("rbt_85"), true);
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("SpeedButton170"));
        state.counters["whole_s"] = seconds(t);

        w = fresh();
        w->names().setChecked(QStringLiteral("rbt_85"), true);
        t.restart();
        w->RunPresetGuarded(page, firstLevels);
        const double ours = seconds(t);
        state.counters["three_levels_s"] = ours;
        state.counters["box3"] = w->box(3).count();

        // The literal way: the two builds outside a matrix run ask and wait for the dialog's
        // timer; every build makes its full table with events after every game.
        t.restart();
        FGerarNumJogos->RadioButton1->setChecked(true);
        for (int asked = 0; asked < 2; ++asked)
            benchmark::DoNotOptimize(FGerarNumJogos->AskGameCount(1));
        FGerarNumJogos->EndUnattendedRun();
        qint64 lines = literalBuild(17, 5, 85) + literalBuild(17, 5, 80);
        for (int m = 0; m < 17; ++m)
            lines += literalBuild(16, 5, 75);
        for (int m = 0; m < 272; ++m)
            lines += literalBuild(15, 5, 70);
        const double literal = seconds(t);
        state.counters["literal_three_levels_s"] = literal;
        state.counters["literal_lines"] = double(lines);
        state.counters["ratio"] = literal / ours;
    }
}

void fortyGames(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = fresh();
        w->names().setChecked(QStringLiteral("rb_eliminar35"), true);
        QElapsedTimer t;
        t.start();
        w->names().press(QStringLiteral("SpeedButton78"));
        state.counters["seconds"] = seconds(t);
    }
}

} // namespace

BENCHMARK(suaEscolha)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(fortyGames)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv);
}
