#pragma once
#include <QString>
#include <QStringList>

struct GameInfo;

// Bet lines received as one text, checked before a window takes any of them.
struct BetTextReading {
    QStringList lines;     // as received, without the line ends
    int badLine = 0;       // the first line (from 1) that is no bet of the game; 0 when all are
    QString message;       // what is wrong, for the player
    bool ok() const { return badLine == 0; }
};

// Every line must be two-digit numbers of the game one blank apart (blanks at the
// ends are allowed) and hold at least as many numbers as the first line, since the
// bet table takes its columns from the first line.
BetTextReading readBetText(const QString &text, const GameInfo &game);
