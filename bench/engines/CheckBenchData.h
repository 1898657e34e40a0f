// What the check engine benchmarks share: a results database kept for the whole run and
// random draws and bets drawn from the repeatable Random source.
#pragma once
#include "BenchMain.h"
#include "CheckingProgramConnection.h"
#include "Games.h"
#include "Random.h"
#include "TestProgramFolder.h"
#include <QStringList>
#include <algorithm>
#include <memory>

namespace CheckBenchData {

// The connection goes before its folder (members go last first).
struct Database {
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDM_Rezezizovera> connection;
};

// The program's one database, filled by its first user, closed while the application still
// stands (Qt's connection registry goes with it).
inline Database &store()
{
    static KeptForRun<Database> db;
    return db.get();
}

// One draw of game g, in stored form.
inline QList<int> randomDraw(const GameInfo &g)
{
    QList<int> pool;
    for (int n = g.firstNumber; n <= g.lastNumber; ++n)
        pool << g.toStored(n);
    QList<int> out;
    for (int i = 0; i < g.drawnPerContest; ++i)
        out << pool.takeAt(Random::below(int(pool.size())));
    return out;
}

// count bets of size numbers each, as the texts "01 02 ..." a player types.
inline QStringList randomBets(GameCode game, int count, int size)
{
    const GameInfo &g = gameInfo(game);
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        QList<int> pool;
        for (int n = g.firstNumber; n <= g.lastNumber; ++n)
            pool << n;
        QList<int> bet;
        for (int k = 0; k < size; ++k)
            bet << pool.takeAt(Random::below(int(pool.size())));
        std::sort(bet.begin(), bet.end());
        QStringList t;
        for (int n : bet)
            t << QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
        out << t.join(QLatin1Char(' '));
    }
    return out;
}

} // namespace CheckBenchData
