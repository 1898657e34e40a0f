// "Montar Jogos 2" as the combiner runs it, timed: the build engine unsorted into one bet
// list in a batch, events let through every 64 games.
#pragma once
#include "BetListModel.h"
#include "BuildEngine.h"
#include <QCoreApplication>
#include <QElapsedTimer>

namespace CompositeBuildTiming {

// Seconds the build of g with perGame numbers a game takes; *lines gets the lines built.
inline double engineBuild(const Groups::GroupGrids &g, int perGame, qint64 *lines)
{
    QElapsedTimer t;
    t.start();
    Groups::BuildEngine engine;
    engine.sortLines = false;
    const qint64 n = engine.prepare(g, perGame);
    BetListModel box;
    {
        BetListModel::Batch batch(box);
        engine.build(n, [&box](QByteArrayView line) { box.add(line); },
                     [](qint64 done) {
                         if ((done & 0x3F) == 0)
                             QCoreApplication::processEvents();
                         return true;
                     });
    }
    *lines = box.count();
    return t.elapsed() / 1000.0;
}

} // namespace CompositeBuildTiming
