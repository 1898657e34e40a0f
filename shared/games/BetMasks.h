#pragma once
#include "LargePages.h"
#include <QByteArray>
#include <array>

// The numbers of every line of a bet list as bits, made by the same pass that reads
// and checks the list's text, so that the check engine never reads the lines again.
// Bit c of a line's mask stands for the two-digit number c ("00" is 0, Lotomania's
// 100): a line of Lotofácil takes one 32-bit word, of Lotomania four.
struct BetMasks {
    qsizetype lines = 0;
    int words = 0;                  // per line; 0: no masks made
    int numbers = 0;                // the most numbers a line holds (a repeat counts)
    bool ascending = true;          // every line holds its numbers ascending, once each
    std::array<bool, 100> used{};   // the numbers some line holds
    LargePages::ZeroedArray<quint32> masks;   // lines * words

    bool made() const { return words > 0 && masks.size() == size_t(lines) * size_t(words); }

    // Words per line for the highest two-digit number a game writes.
    static int wordsFor(int highestCode) { return highestCode / 32 + 1; }

    // The numbers some line holds as the pool shows them: ascending, one blank apart.
    QByteArray pool() const
    {
        QByteArray out;
        for (int n = 0; n < 100; ++n)
            if (used[size_t(n)]) {
                if (!out.isEmpty())
                    out += ' ';
                out += char('0' + n / 10);
                out += char('0' + n % 10);
            }
        return out;
    }
};
