// The contest-range checks at a player's sizes: the range check of 5,000 Lotofácil bets
// over 3,300 contests and of 1,000 Quina bets over 6,600; the Super check of 2,000 and
// 50,000 Lotofácil bets over 3,300 contests. Beside them the literal form (one contest
// read per contest for the range, per bet and contest for Super, hits counted on the
// texts), at full size for the range and at 100 bets x 1,000 contests for Super; the
// ratio to the engine's form is printed.
#include "BenchMain.h"
#include "CheckBenchData.h"
#include "CheckEngines.h"
#include "CheckingProgramConnection.h"
#include "CompactLines.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TFuncoes.h"
#include "TestProgramFolder.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using CheckBenchData::Database;
using CheckBenchData::store;
using CheckBenchData::randomBets;
using CheckBenchData::randomDraw;

// Lotofácil with 3,300 contests, Quina with 6,600.
Database &history()
{
    Database &db = store();
    if (db.folder)
        return db;
    ScriptedDialogs::installNew();
    db.folder = std::make_unique<TestProgramFolder>();
    Random::setSeed(7);
    for (auto [game, contests] : {std::pair{GameCode::Lotofacil, 3300}, std::pair{GameCode::Quina, 6600}}) {
        const GameInfo &g = gameInfo(game);
        QList<QVariantMap> rows;
        for (int n = 1; n <= contests; ++n) {
            QVariantMap row;
            row[g.contestColumnName()] = n;
            row[g.dateColumnName()] = QDateTime(QDate(2000, 1, 1).addDays(n), QTime(20, 0));
            const QList<int> balls = randomDraw(g);
            for (int p = 0; p < balls.size(); ++p)
                row[g.numberColumn(p + 1)] = balls[p];
            rows << row;
        }
        db.folder->insertRows(g.drawTableName(), rows);
    }
    db.connection = std::make_unique<TDM_Rezezizovera>();
    db.connection->DataModuleCreate();
    return db;
}

CompactLines compact(const QStringList &l)
{
    CompactLines out;
    for (const QString &s : l)
        out.append(QStringView(s));
    return out;
}

std::unique_ptr<GameCheckEngine> engine(GameCode game)
{
    std::unique_ptr<GameCheckEngine> e(newCheckEngine(int(game), history().connection.get()));
    e->DataModuleCreate();
    return e;
}

// The range check as literally described: one contest read per contest, hits counted
// on the texts of every line.
double literalRange(GameCheckEngine &e, const QStringList &bets, int first, int last)
{
    QElapsedTimer t;
    t.start();
    const int d = e.drawSize();
    std::vector<qint64> totals(size_t(d) + 1, 0);
    for (int n = first; n <= last; ++n) {
        const auto draw = e.ReadContest(n);
        if (!draw)
            continue;
        QStringList drawn;
        for (int ball : draw->balls)
            drawn << QStringLiteral("%1").arg(ball, 2, 10, QLatin1Char('0'));
        const QString drawText = drawn.join(QLatin1Char(' '));
        for (const QString &b : bets)
            ++totals[size_t(std::min(d, TFuncoes::CountHitsLines(b, drawText)))];
    }
    benchmark::DoNotOptimize(totals);
    return double(t.nsecsElapsed()) / 1e6;
}

// The Super check as literally described: each contest loaded once per bet.
double literalSuper(GameCheckEngine &e, const QStringList &bets, int first, int last)
{
    QElapsedTimer t;
    t.start();
    const int d = e.drawSize();
    std::vector<qint64> counts(size_t(d) + 1, 0);
    for (const QString &b : bets)
        for (int n = first; n <= last; ++n) {
            e.LoadContest(n);
            ++counts[size_t(std::min(d, TFuncoes::CountHitsLines(b, e.DrawnNumbers().join(QLatin1Char(' ')))))];
        }
    benchmark::DoNotOptimize(counts);
    return double(t.nsecsElapsed()) / 1e6;
}

void rangeCheck(benchmark::State &state, GameCode game, int size)
{
    auto e = engine(game);
    Random::setSeed(11);
    const QStringList bets = randomBets(game, int(state.range(0)), size);
    const CompactLines lines = compact(bets);
    QElapsedTimer t;
    double ms = 0;
    for (auto _ : state) {
        t.start();
        e->RangeCheckLines(lines, 1, e->LatestContest());
        ms = double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["contests"] = e->cdsPontosAV.recordCount() - 1;
    if (qEnvironmentVariableIsSet("BENCH_LITERAL")) {
        const double literal = literalRange(*e, bets, 1, e->LatestContest());
        state.counters["literal_ms"] = literal;
        state.counters["ratio"] = literal / ms;
    }
}

void rangeCheckLotofacil(benchmark::State &state) { rangeCheck(state, GameCode::Lotofacil, 15); }
void rangeCheckQuina(benchmark::State &state) { rangeCheck(state, GameCode::Quina, 5); }

void superCheckLotofacil(benchmark::State &state)
{
    auto e = engine(GameCode::Lotofacil);
    Random::setSeed(13);
    const CompactLines lines = compact(randomBets(GameCode::Lotofacil, int(state.range(0)), 15));
    e->ResetSuperRows(int(lines.count()));
    for (auto _ : state)
        e->SuperCheckLines(lines, 1, e->LatestContest());
    state.counters["bets"] = e->cdsSuperConf.recordCount();
}

// 100 bets x 1,000 contests, the engine's form against the literal one.
void superCheckLiteral(benchmark::State &state)
{
    auto e = engine(GameCode::Lotofacil);
    Random::setSeed(17);
    const QStringList bets = randomBets(GameCode::Lotofacil, 100, 15);
    const CompactLines lines = compact(bets);
    e->ResetSuperRows(100);
    QElapsedTimer t;
    double ms = 0;
    for (auto _ : state) {
        t.start();
        e->SuperCheckLines(lines, 1, 1000);
        ms = double(t.nsecsElapsed()) / 1e6;
    }
    const double literal = literalSuper(*e, bets, 1, 1000);
    state.counters["engine_ms"] = ms;
    state.counters["literal_ms"] = literal;
    state.counters["ratio"] = literal / ms;
}

} // namespace

BENCHMARK(rangeCheckLotofacil)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(rangeCheckQuina)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(superCheckLotofacil)->Arg(2000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(superCheckLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
