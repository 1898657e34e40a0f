/*
 * Turns received bet lines into their mirror: buildPool collects a game's ticked numbers as
 * two-digit texts, and mirrorLines passes them with the lines to Groups::MirrorLines, which gives
 * what each line lacks.
 */
#include "MirrorLogic.h"
#include "LineFiles.h"

#include "BoxPool.h"

namespace Mirror {

namespace {

// Games and Ranges run in parallel: index 3 is Quina in one, 80 in the other.
constexpr GameCode Games[] = {GameCode::Lotofacil, GameCode::DuplaSena, GameCode::MegaSena, GameCode::Quina,
                              GameCode::Lotomania};
constexpr int Ranges[] = {25, 50, 60, 80, 100};

QByteArray text(int n)
{
    return n == 100 ? QByteArrayLiteral("00") : QByteArray::number(n).rightJustified(2, '0');
}

} // namespace

int gameIndex(GameCode game)
{
    for (int i = 0; i < 5; ++i)
        if (Games[i] == game)
            return i;
    // An unlisted game counts as Lotofácil.
    return 0;
}

int rangeOf(int index)
{
    return index >= 0 && index < 5 ? Ranges[index] : 0;
}

std::vector<QByteArray> buildPool(int index, const std::function<bool(int)> &ticked)
{
    std::vector<QByteArray> pool;
    for (int n = 1; n <= rangeOf(index); ++n)
        if (ticked(n))
            pool.push_back(text(n));
    return pool;
}

CompactLines mirrorLines(const CompactLines &received, const std::vector<QByteArray> &pool)
{
    return Groups::MirrorLines(received, QByteArrayList(pool.begin(), pool.end()), true);
}

} // namespace Mirror
