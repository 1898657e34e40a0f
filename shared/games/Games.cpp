/*
 * Builds the draw table's column names from a game's prefixes and finds a game's row by its code
 * less one, an index that a compile-time check on GameTable keeps valid.
 */
#include "Games.h"

#include <stdexcept>

QString GameInfo::numberColumn(int position, int draw) const
{
    // Past this test draw 2 of a one-draw game would reach a null prefix, and draw 0 would index
    // before the array.
    if (draw < 1 || draw > drawsPerContest || position < 1 || position > drawnPerContest)
        return {};
    return QString::fromLatin1(numberColumnPrefix[size_t(draw - 1)]) + QString::number(position);
}

QStringList GameInfo::numberColumns(int draw) const
{
    QStringList columns;
    if (draw < 1 || draw > drawsPerContest)
        return columns;
    for (int p = 1; p <= drawnPerContest; ++p)
        columns << numberColumn(p, draw);
    return columns;
}

QStringList GameInfo::allNumberColumns() const
{
    QStringList columns;
    for (int d = 1; d <= drawsPerContest; ++d)
        columns << numberColumns(d);
    return columns;
}

// The table is kept in code order, so a code is its own index.
static constexpr bool tableInCodeOrder()
{
    for (size_t i = 0; i < GameTable.size(); ++i) {
        if (static_cast<int>(GameTable[i].code) != int(i) + 1)
            return false;
    }
    return true;
}
static_assert(tableInCodeOrder());

const GameInfo *findGame(qint64 value)
{
    // The range test runs on the full 64 bits before the cast, so 0 or -1 cannot wrap into an
    // index; code 5 gives index 4.
    if (value < 1 || value > qint64(GameTable.size()))
        return nullptr;
    return &GameTable[size_t(value - 1)];
}

const GameInfo *findGame(GameCode code)
{
    return findGame(qint64(static_cast<int>(code)));
}

const GameInfo &gameInfo(GameCode code)
{
    if (const GameInfo *g = findGame(code))
        return *g;
    throw std::out_of_range("no game with code " + std::to_string(static_cast<int>(code)));
}
