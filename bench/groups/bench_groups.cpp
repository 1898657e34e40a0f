// The group combiners' heavy steps at the sizes a player uses.
//
// Previous-draw picker, "Repetidas" over Lotofácil contests 1 .. 3,300 of a generated
// history: our one ranged read split by contest in memory, and beside it the literal
// reading (one query per contest); the ratio is printed.
//
// Group occurrence window, pool mode: Lotofácil pool 25 with k = 6 and k = 7 over 3,300
// contests, Lotomania pool 100 with k = 3 over 2,700, the detail of one group after the
// k = 7 run; and the literal counting (every group against every contest with two small
// sorts and a merge, contest rows looked up by caption) beside ours on pool 25, k = 3,
// contests 1 .. 1,000. Peak memory is printed at the end.
//
// "Montar Jogos", "Gerar todos": P = 1, G = 25 with D = 15 (3,268,760 lines) and D = 12
// (5,200,300); Mega-Sena P = 1, G = 60, D = 6 choosing 10,000,000 of 50,063,860; how soon
// "Parar" is answered; the refusal above the list limit; and the literal build on the
// D = 15 input (the whole table, a text per bet through GetGroupCombination, a list add
// and a full event pass after every bet), with the ratio.
//
// Game filters: on 100,000 Lotofácil bets, remove any 2 numbers below 13 and keep the
// bets with 8 odd numbers; on the 5,200,300 lines of the D = 12 build, keep by parity and
// remove 2 numbers; and the literal way on the 100,000 bets (fixed-position reading, a
// clock reseed per bet, marked and emptied lines deleted one at a time from the last),
// with the ratio.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "GroupOccurrenceWindow.h"
#include "LineFilters.h"
#include "NumberPad.h"
#include "SimpleGroupCombiner.h"
#include "TFGerarNumJogos.h"
#include "GroupStatistics.h"
#include "PreviousDraws.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <QSet>
#include "TSorteio.h"
#include "Combinations.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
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
    static KeptForRun<History> kept;
    History &h = kept.get();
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
    const GameInfo &lm = gameInfo(GameCode::Lotomania);
    rows.clear();
    for (int c = 1; c <= 2700; ++c) {
        QList<int> pool;
        for (int n = 0; n <= 99; ++n)
            pool << n;
        QVariantMap row;
        row[lm.contestColumnName()] = c;
        for (int p = 1; p <= 20; ++p)
            row[lm.numberColumn(p)] = pool.takeAt(Random::below(int(pool.size())));
        rows << row;
    }
    h.folder->insertRows(lm.drawTableName(), rows);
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

QString poolOf(int last)
{
    QString pool;
    for (int n = 1; n <= last; ++n)
        pool += QStringLiteral("%1 ").arg(n == 100 ? 0 : n, 2, 10, QLatin1Char('0'));
    return pool;
}

TFEstatistica &occurrences()
{
    static TFEstatistica *w = nullptr;
    if (!w)
        w = new TFEstatistica();
    return *w;
}

void poolRun(benchmark::State &state, const char *game, int last, int contests)
{
    history();
    TFEstatistica &w = occurrences();
    w.hide();
    w.ClearGroups();
    w.ShowGroupStatistics(QLatin1String(game), poolOf(last));
    w.spinInicio->setValue(1);
    w.spinFim->setValue(contests);
    w.SpinNumPedras->setValue(int(state.range(0)));
    for (auto _ : state)
        w.btnIniciarClick();
    state.counters["groups"] = double(w.groups().size());
}

void poolLotofacil(benchmark::State &state)
{
    poolRun(state, "Lotofacil", 25, Contests);
}

void poolLotomania(benchmark::State &state)
{
    poolRun(state, "Lotomania", 100, 2700);
}

// The detail of the most frequent group after the k = 7 run.
void detailAfterK7(benchmark::State &state)
{
    history();
    TFEstatistica &w = occurrences();
    w.hide();
    w.ClearGroups();
    w.ShowGroupStatistics(QStringLiteral("Lotofacil"), poolOf(25));
    w.spinInicio->setValue(1);
    w.spinFim->setValue(Contests);
    w.SpinNumPedras->setValue(7);
    w.btnIniciarClick();
    GroupDetailDialog d("bench");
    for (auto _ : state)
        d.ShowGroupDetail(QStringLiteral("Lotofacil"), w.rowOrder().front(), w.groups());
    d.hide();
}

double g_literalCountMs = 0, g_ourCountMs = 0;

// Every group against every contest: sorted drawn numbers, sorted group numbers, a merge;
// the contest row found by its caption.
void literalCount(benchmark::State &state)
{
    History &h = history();
    const auto game = Groups::PreviousDrawGame::byName(QStringLiteral("Lotofacil"));
    QList<Groups::ContestDraw> draws;
    for (const Groups::DrawRow &r : h.picker->readRows(1, 1000)) {
        Groups::ContestDraw d;
        d.contest = r.contest;
        for (const auto &n : r.numbers)
            d.numbers.push_back(n.value_or(0));
        draws.append(d);
    }
    const QString pool = poolOf(25);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Groups::OccurrenceRun forming;
        forming.countPool(pool, 3, {}, 1000);   // the groups only
        std::vector<Groups::TGrupo> groups = forming.groups;
        QStringList contestCaptions;
        std::vector<QString> cells;
        for (const Groups::ContestDraw &d : draws) {
            std::vector<int> drawn = d.numbers;
            Groups::TDiversos::SortIntegers(drawn);
            for (Groups::TGrupo &g : groups) {
                std::vector<int> numbers;
                for (int p = 0; p < g.GroupText.size(); p += 3)
                    numbers.push_back(g.GroupText.mid(p, 2).toInt());
                Groups::TDiversos::SortIntegers(numbers);
                if (Groups::TDiversos::CountCommonValues(drawn, numbers) == int(numbers.size())) {
                    g.AddContest(d.contest);
                    const QString caption = QString::number(d.contest);
                    int row = int(contestCaptions.indexOf(caption));
                    if (row < 0) {
                        contestCaptions.append(caption);
                        cells.emplace_back();
                        row = int(cells.size()) - 1;
                    }
                    cells[size_t(row)] += QLatin1Char('<') + g.GroupText + QStringLiteral(">   ");
                }
            }
        }
        benchmark::DoNotOptimize(cells);
        g_literalCountMs = double(t.nsecsElapsed()) / 1e6;
    }
    TFEstatistica &w = occurrences();
    w.hide();
    w.ClearGroups();
    w.ShowGroupStatistics(QStringLiteral("Lotofacil"), pool);
    w.spinInicio->setValue(1);
    w.spinFim->setValue(1000);
    w.SpinNumPedras->setValue(3);
    QElapsedTimer t;
    t.start();
    w.btnIniciarClick();
    g_ourCountMs = double(t.nsecsElapsed()) / 1e6;
}

template <class W>
W &combiner()
{
    static W *w = nullptr;
    if (!w) {
        history();
        if (!FGerarNumJogos)
            FGerarNumJogos = new TFGerarNumJogos();
        w = new W();
        w->show();
    }
    return *w;
}

void prepareSingles(SimpleGroupCombiner &w, int groups, int perGame)
{
    w.btnLimparClick();
    w.spinNrPedras->setValue(1);
    w.spinNrGrupos->setValue(groups);
    w.spinDezenasPorJogo->setValue(perGame);
    for (int n = 1; n <= groups; ++n)
        w.padButtons()->button(n)->Click();
}

void answer(int n)
{
    TFGerarNumJogos *d = FGerarNumJogos;
    QTimer::singleShot(0, d, [d, n] {
        if (n > 0) {
            d->chkGerarQteJogos->setChecked(true);
            d->spinGerarQteJogos->setValue(n);
        }
        d->btnOK->Click();
    });
}

double g_buildOursMs = 0, g_buildLiteralMs = 0;

void buildLotofacil(benchmark::State &state)
{
    auto &w = combiner<TFTrevanor>();
    for (auto _ : state) {
        state.PauseTiming();
        w.ListBoxJogos->betList()->clear();
        prepareSingles(w, 25, int(state.range(0)));
        answer(0);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        w.btnMontarJogosClick();
        if (state.range(0) == 15)
            g_buildOursMs = double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["lines"] = double(w.ListBoxJogos->betList()->count());
    w.ListBoxJogos->betList()->clear();
}

void buildMegaSena10M(benchmark::State &state)
{
    auto &w = combiner<TFTrevanor_msena>();
    for (auto _ : state) {
        state.PauseTiming();
        prepareSingles(w, 60, 6);
        answer(10000000);
        state.ResumeTiming();
        w.btnMontarJogosClick();
    }
    state.counters["lines"] = double(w.ListBoxJogos->betList()->count());
    w.ListBoxJogos->betList()->clear();
}

// From the press of "Parar" to the end of the build.
void pararAnswered(benchmark::State &state)
{
    auto &w = combiner<TFTrevanor>();
    for (auto _ : state) {
        state.PauseTiming();
        w.ListBoxJogos->betList()->clear();
        prepareSingles(w, 25, 15);
        QElapsedTimer pressed;
        auto *once = new QObject(&w);
        QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, once, [&w, &pressed, once](int v) {
            if (v > 100000 && !pressed.isValid()) {
                pressed.start();
                w.btnCancelarMontagemClick();
                once->deleteLater();
            }
        });
        answer(0);
        state.ResumeTiming();
        w.btnMontarJogosClick();
        state.counters["ms_after_parar"] = double(pressed.nsecsElapsed()) / 1e6;
    }
    w.ListBoxJogos->betList()->clear();
}

void refusalAboveTheLimit(benchmark::State &state)
{
    auto &w = combiner<TFTrevanor_msena>();
    prepareSingles(w, 60, 6);
    ScriptedDialogs &d = ScriptedDialogs::installNew();
    for (auto _ : state) {
        answer(0);
        w.btnMontarJogosClick();   // 50,063,860 asked: refused
    }
    state.counters["messages"] = double(d.shown().size());
}

// The literal way: the whole table, a text per bet, a list add and an event pass per bet.
void literalBuild(benchmark::State &state)
{
    history();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TGrupoLoterico g;
        for (int n = 1; n <= 25; ++n)
            g.AddNumberGroup(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        g.PrepareCombinations(15);
        BetListModel list;
        for (qint32 i = 0; i < g.CombinationCount(); ++i) {
            list.add(Groups::FormatSortedGameLine(g.GetGroupCombination(i)));
            QCoreApplication::processEvents();
        }
        g_buildLiteralMs = double(t.nsecsElapsed()) / 1e6;
        state.counters["lines"] = double(list.count());
    }
}

CompactLines lotofacilBets(qint64 count)
{
    CompactLines out;
    if (count == 5200300) {   // every bet of 12 of 25
        QByteArray line;
        for (CombinationCursor c(25, 12); !c.atEnd(); c.next()) {
            line.clear();
            for (int i : c.indexes()) {
                if (!line.isEmpty())
                    line += ' ';
                line += QByteArray::number(i + 1).rightJustified(2, '0');
            }
            out.append(QByteArrayView(line));
        }
        return out;
    }
    Random::setSeed(3);
    QByteArray line;
    for (qint64 b = 0; b < count; ++b) {
        std::vector<int> pool;
        for (int n = 1; n <= 25; ++n)
            pool.push_back(n);
        std::vector<int> bet;
        for (int i = 0; i < 15; ++i) {
            const int at = Random::below(int(pool.size()));
            bet.push_back(pool[size_t(at)]);
            pool.erase(pool.begin() + at);
        }
        std::sort(bet.begin(), bet.end());
        line.clear();
        for (int v : bet) {
            if (!line.isEmpty())
                line += ' ';
            line += QByteArray::number(v).rightJustified(2, '0');
        }
        out.append(QByteArrayView(line));
    }
    return out;
}

double g_filterOursMs = 0, g_filterLiteralMs = 0;

void filterRemoveTwoBelow13(benchmark::State &state)
{
    const CompactLines bets = lotofacilBets(state.range(0));
    Groups::LineFilters::Removal r;
    r.x = 2;
    r.below = 2;
    // Every bet of 12 of 25 has two numbers below 26, not always below 13.
    r.belowValue = state.range(0) == 5200300 ? 26 : 13;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Random::OneReseedScope once;
        auto out = Groups::LineFilters::removeNumbers(bets, r);
        state.counters["lines_out"] = out.lines ? double(out.lines->count()) : 0.0;
        benchmark::DoNotOptimize(out);
        if (state.range(0) == 100000)
            g_filterOursMs = double(t.nsecsElapsed()) / 1e6;
    }
}

void filterKeepParity(benchmark::State &state)
{
    const CompactLines bets = lotofacilBets(state.range(0));
    const int t = state.range(0) == 100000 ? 8 : 6;
    for (auto _ : state) {
        QString error;
        const auto parsed = Groups::LineFilters::parse(bets, &error);
        const auto marks = Groups::LineFilters::markByCount(
            Groups::LineFilters::countParity(*parsed, Groups::LineFilters::Parity::Odd), t, true);
        auto kept = Groups::LineFilters::withoutMarked(bets, marks);
        benchmark::DoNotOptimize(kept);
    }
}

// Fixed positions, a clock reseed per bet, lines deleted one at a time from the last.
void filterLiteral(benchmark::State &state)
{
    const CompactLines bets = lotofacilBets(100000);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        BetListModel list;
        list.setLines(bets);
        for (int r = 0; r < list.count(); ++r) {
            const QString line = list.text(r).trimmed();
            QStringList pieces;
            for (int p = 0; p < line.size() / 3 + 1; ++p)
                pieces << line.mid(p * 3, 2);
            std::vector<int> matches;
            for (int p = 0; p < pieces.size(); ++p)
                if (pieces[p].toInt() < 13)
                    matches.push_back(p);
            TSorteio urn(0, qint32(matches.size()) - 1);   // reseeds from the clock
            QSet<int> drop;
            for (int k = 0; k < 2; ++k)
                drop.insert(matches[size_t(urn.DrawNumber())]);
            QString out;
            for (int p = 0; p < pieces.size(); ++p)
                if (!drop.contains(p))
                    out += pieces[p] + QLatin1Char(' ');
            list.setText(r, out.trimmed());
        }
        for (int r = list.count() - 1; r >= 0; --r)
            if (list.text(r).trimmed().isEmpty())
                list.remove(r);
        g_filterLiteralMs = double(t.nsecsElapsed()) / 1e6;
    }
}

} // namespace

BENCHMARK(filterRemoveTwoBelow13)->Arg(100000)->Arg(5200300)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(filterKeepParity)->Arg(100000)->Arg(5200300)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(filterLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(buildLotofacil)->Arg(15)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(buildMegaSena10M)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(pararAnswered)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(refusalAboveTheLimit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(literalBuild)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(poolLotofacil)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(poolLotomania)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(detailAfterK7)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(literalCount)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(repeatedOneRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(repeatedQueryPerContest)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace {

// The ratios to the literal ways and the peak, once the benchmarks are over.
void report()
{
    if (g_oursMs > 0 && g_literalMs > 0)
        std::printf("Repetidas 1..%d: one read %.1f ms, a query per contest %.1f ms, ratio %.1fx\n", Contests,
                    g_oursMs, g_literalMs, g_literalMs / g_oursMs);
    if (g_ourCountMs > 0 && g_literalCountMs > 0)
        std::printf("Pool 25, k = 3, contests 1..1000: ours %.1f ms, every group against every contest %.1f ms, "
                    "ratio %.1fx\n", g_ourCountMs, g_literalCountMs, g_literalCountMs / g_ourCountMs);
    if (g_filterOursMs > 0 && g_filterLiteralMs > 0)
        std::printf("Remove 2 below 13 on 100,000 bets: ours %.1f ms, literal %.1f ms, ratio %.1fx\n", g_filterOursMs,
                    g_filterLiteralMs, g_filterLiteralMs / g_filterOursMs);
    if (g_buildOursMs > 0 && g_buildLiteralMs > 0)
        std::printf("Build D = 15 (3,268,760 lines): ours %.0f ms, literal %.0f ms, ratio %.1fx\n", g_buildOursMs,
                    g_buildLiteralMs, g_buildLiteralMs / g_buildOursMs);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak memory: %.0f MB\n", double(usage.ru_maxrss) / 1024.0);
    // The window goes before the history's database it reads.
    delete &occurrences();
}

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, report, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
