/*
 * Walks one draw in position order, testing each number against the game's range and the numbers
 * before it, and words that range for messages in stored form.
 */
#include "DrawCheck.h"

DrawFault checkDraw(const GameInfo &game, const QList<std::optional<int>> &numbers)
{
    QList<int> seen;
    for (int p = 1; p <= game.drawnPerContest; ++p) {
        // QList::value gives an empty optional past the end, so a list shorter than
        // drawnPerContest is told as Missing at its first absent position.
        const std::optional<int> value = numbers.value(p - 1);
        if (!value)
            return {DrawFault::Missing, p};
        const int n = game.fromStored(*value);
        if (!game.isValidNumber(n))
            return {DrawFault::OutOfRange, p, 0, n};
        const qsizetype earlier = seen.indexOf(n);
        if (earlier >= 0)
            return {DrawFault::Repeated, p, int(earlier) + 1, n};
        seen << n;
    }
    return {};
}

QString drawRangeText(const GameInfo &game)
{
    const auto two = [&](int n) { return QStringLiteral("%1").arg(game.toStored(n), 2, 10, QLatin1Char('0')); };
    if (game.hundredStoredAsZero)
        return QStringLiteral("de %1 a %2 ou %3").arg(two(game.firstNumber), two(game.lastNumber - 1), two(game.lastNumber));
    return QStringLiteral("de %1 a %2").arg(two(game.firstNumber), two(game.lastNumber));
}
