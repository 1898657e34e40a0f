#include "BetTextCheck.h"
#include "BetLine.h"
#include "Games.h"

BetTextReading readBetText(const QString &text, const GameInfo &game)
{
    BetTextReading r;
    r.lines = BetList::fromText(text);
    // Lines of different sizes are bets of different sizes: the engines take the
    // largest as the table's width, as the file intake does.
    for (qsizetype i = 0; i < r.lines.size(); ++i) {
        const QString &line = r.lines.at(i);
        const BetLine::ParsedLine parsed = BetLine::parse(line, &game);
        QString why;
        if (!parsed.ok())
            why = parsed.fault == BetLine::LineFault::OutOfRange
                ? QStringLiteral("tem um número que a %1 não tem").arg(game.displayName())
                : QStringLiteral("não é uma aposta (números de dois dígitos separados por um espaço)");
        else if (parsed.numbers.isEmpty())
            why = QStringLiteral("está vazia");
        if (!why.isEmpty()) {
            // A line of garbage can be long: show its start only.
            const QString shown = line.size() > 80 ? line.left(80) + QStringLiteral("...") : line;
            r.badLine = int(i + 1);
            r.message = QStringLiteral("A linha %1 %2: \"%3\"").arg(i + 1).arg(why, shown);
            return r;
        }
    }
    return r;
}
