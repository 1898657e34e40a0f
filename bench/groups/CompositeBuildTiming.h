// "Montar Jogos 2" as the combiner runs it, timed: the build engine unsorted into one bet
// list in a batch, a block at a time with events let through between blocks.
#pragma once
#include "BetListModel.h"
#include "BuildEngine.h"
#include <QCoreApplication>
#include <QElapsedTimer>

namespace CompositeBuildTiming {

// Seconds the build of g with perGame numbers a game takes; *lines gets the lines built.
// box (when given) keeps the lines.
inline double engineBuild(const Groups::GroupGrids &g, int perGame, qint64 *lines, BetListModel *keep = nullptr)
{
    QElapsedTimer t;
    t.start();
    Groups::BuildEngine engine;
    engine.sortLines = false;
    const qint64 n = engine.prepare(g, perGame);
    BetListModel own;
    BetListModel &box = keep ? *keep : own;
    {
        BetListModel::Batch batch(box);
        const qsizetype length = engine.lineLength();
        box.reserve(n, n * length);
        engine.buildBlocks(
            n, [&box, length](qint64 count) { return box.appendUniform(int(count), length); },
            [](qint64) {
                QCoreApplication::processEvents();
                return true;
            });
    }
    *lines = box.count();
    return t.elapsed() / 1000.0;
}

} // namespace CompositeBuildTiming
