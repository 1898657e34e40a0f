#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Bets that tell any two numbers of a game apart, spread over the slots of the pages.
namespace BetPatterns {

// Per bit, the numbers that have it and those that have not: two numbers whose boxes were
// swapped differ in some bit, so one of these bets marks one of the two boxes and not the other.
inline QList<QList<int>> telling(int first, int last)
{
    QList<QList<int>> out;
    for (int b = 0; (1 << b) <= last; ++b)
        for (bool with : {true, false}) {
            QList<int> bet;
            for (int n = first; n <= last; ++n)
                if (bool(n & (1 << b)) == with)
                    bet << n;
            out << bet;
        }
    return out;
}

// Page p holds in slot k the pattern (p + k) mod P, so every slot meets every pattern and the
// slots of a page hold different bets; with oneMore, one bet more starts a last page.
inline QList<QList<int>> spread(const QList<QList<int>> &patterns, int perPage, bool oneMore)
{
    QList<QList<int>> bets;
    for (int page = 0; page < patterns.size(); ++page)
        for (int slot = 0; slot < perPage; ++slot)
            bets << patterns.at((page + slot) % patterns.size());
    if (oneMore)
        bets << patterns.at(3);
    return bets;
}

// As the bet lists write them: two digits, one blank apart (00 for Lotomania's 100).
inline QStringList texts(const QList<QList<int>> &bets)
{
    QStringList out;
    for (const QList<int> &b : bets) {
        QStringList parts;
        for (int n : b)
            parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        out << parts.join(QLatin1Char(' '));
    }
    return out;
}

} // namespace BetPatterns
