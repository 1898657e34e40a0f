#pragma once
#include "CompactLines.h"
#include "Games.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <vector>

// The mirror tool's rules without the window: the games of its pad, the pool of ticked
// numbers and the mirror of received lines within that pool.
namespace Mirror {

// rg_loterias: 0 Lotofácil, 1 Dupla Sena, 2 Mega Sena, 3 Quina, 4 Lotomania.
int gameIndex(GameCode game);
// The highest number of the pad's range for the index (100 = "00"); 0 for no game.
int rangeOf(int index);

// The two-digit texts of the ticked numbers of the index's range, ascending, "00" last.
std::vector<QByteArray> buildPool(int index, const std::function<bool(int number)> &ticked);

// Per received line, the pool numbers no piece of the line equals, each followed by one
// blank; an empty result is kept as a line (Groups::MirrorLines does the work).
CompactLines mirrorLines(const CompactLines &received, const std::vector<QByteArray> &pool);

} // namespace Mirror
