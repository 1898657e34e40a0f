#pragma once
#include "Games.h"

#include <QList>
#include <optional>

// What can be wrong with one draw of a contest: a number missing, outside the game's
// range, or drawn twice. The manual entry and the results import refuse the same draws.
struct DrawFault {
    enum Kind { None, Missing, OutOfRange, Repeated };
    Kind kind = None;
    int position = 0;   // of the faulty number in its draw, from 1
    int earlier = 0;    // Repeated: where the number came first, from 1
    int number = 0;     // OutOfRange, Repeated: the number as the game counts it (Lotomania's 0 is 100)

    explicit operator bool() const { return kind != None; }
};

// Looks at the game's count of numbers, in order; an absent value is an empty place.
// Values are as the draw table keeps them (Lotomania's 0 stands for 100). The first
// fault by position is told: at one position a number out of range before a repeat.
DrawFault checkDraw(const GameInfo &game, const QList<std::optional<int>> &numbers);

// The game's range as the player writes it: "de 01 a 25"; Lotomania "de 01 a 99 ou 00".
QString drawRangeText(const GameInfo &game);
