// The check engines at the sizes a player uses: a simple check of 50,000 Lotofácil
// bets, a block test of 100,000 bets in blocks of 10, and the creation of the five
// engines on a database holding the whole history of every game (about 3,300
// contests each, the top tiers of the latest contests unpaid so that they walk back);
// and, for the range checks to come, every contest of a game read one by one.
#include "BenchMain.h"
#include "CheckBenchData.h"
#include "CheckEngines.h"
#include "CheckingProgramConnection.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TestProgramFolder.h"
#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using CheckBenchData::Database;
using CheckBenchData::store;
using CheckBenchData::randomBets;
using CheckBenchData::randomDraw;

// Every game with `contests` contests; only contest 1 paid the walked tiers.
Database &fullHistory(int contests)
{
    Database &db = store();
    if (db.folder)
        return db;
    ScriptedDialogs::installNew();
    db.folder = std::make_unique<TestProgramFolder>();
    Random::setSeed(7);
    for (const CheckEngineConfig &c : CheckEngineTable) {
        const GameInfo &g = c.info();
        QList<QVariantMap> rows;
        for (int n = 1; n <= contests; ++n) {
            QVariantMap row;
            row[g.contestColumnName()] = n;
            row[g.dateColumnName()] = QDateTime(QDate(2000, 1, 1).addDays(3 * n), QTime(20, 0));
            for (int d = 1; d <= c.drawCount(); ++d) {
                const QList<int> balls = randomDraw(g);
                for (int p = 0; p < balls.size(); ++p)
                    row[g.numberColumn(p + 1, d)] = balls[p];
                for (int t = 0; t < c.tierCount; ++t) {
                    const bool walked = std::find(c.walkedTiers().begin(), c.walkedTiers().end(), t) != c.walkedTiers().end();
                    row[QLatin1String(c.prizeColumns[size_t(d - 1)][size_t(t)])] = walked && n > 1 ? 0.0 : 10.0 * (t + 1);
                }
            }
            rows << row;
        }
        db.folder->insertRows(g.drawTableName(), rows);
    }
    db.connection = std::make_unique<TDM_Rezezizovera>();
    db.connection->DataModuleCreate();
    return db;
}

void createFiveEngines(benchmark::State &state)
{
    Database &db = fullHistory(int(state.range(0)));
    for (auto _ : state) {
        for (int code = 1; code <= 5; ++code) {
            std::unique_ptr<GameCheckEngine> e(newCheckEngine(code, db.connection.get()));
            if (!e->DataModuleCreate())
                state.SkipWithError("creation failed");
            benchmark::DoNotOptimize(e->TierPrize(0));
        }
    }
}

void simpleCheckLotofacil(benchmark::State &state)
{
    Database &db = fullHistory(3300);
    TDM_Lotofacil e(db.connection.get());
    e.DataModuleCreate();
    Random::setSeed(11);
    const QStringList bets = randomBets(GameCode::Lotofacil, int(state.range(0)), 15);
    for (auto _ : state) {
        e.LoadBets(bets);
        e.LoadContest(e.LatestContest());
        e.CountPoints(true);
    }
    state.counters["bets"] = double(e.BetCount());
}

void countPointsOnlyLotofacil(benchmark::State &state)
{
    Database &db = fullHistory(3300);
    TDM_Lotofacil e(db.connection.get());
    e.DataModuleCreate();
    Random::setSeed(11);
    e.LoadBets(randomBets(GameCode::Lotofacil, int(state.range(0)), 15));
    e.LoadContest(e.LatestContest());
    for (auto _ : state)
        e.CountPoints(true);
}

void blockTest(benchmark::State &state)
{
    Database &db = fullHistory(3300);
    TDM_Lotofacil e(db.connection.get());
    e.DataModuleCreate();
    Random::setSeed(13);
    QList<GameCheckEngine::BlockLine> lines;
    for (const QString &l : randomBets(GameCode::Lotofacil, int(state.range(0)), 15))
        lines << GameCheckEngine::BlockLine{l, false};
    QStringList draws;
    for (auto _ : state)
        e.MatrixTest(lines, 10, true, draws, 15);
    state.counters["blocks"] = double(draws.size());
}

// Every contest of a game read one by one, as the contest-range checks do.
void loadEveryContest(benchmark::State &state)
{
    Database &db = fullHistory(3300);
    TDM_Lotofacil e(db.connection.get());
    e.DataModuleCreate();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int n = 1; n <= e.LatestContest(); ++n)
            found += e.LoadContest(n) ? 1 : 0;
    }
    state.counters["contests"] = found;
}

} // namespace

BENCHMARK(createFiveEngines)->Arg(3300)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(simpleCheckLotofacil)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(countPointsOnlyLotofacil)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(loadEveryContest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(blockTest)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
