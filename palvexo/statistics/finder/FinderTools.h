#pragma once
#include "FinderGames.h"
#include <QByteArray>
#include <QList>
#include <QString>

class MemoryTable;

// The finders' tools without widgets: card stepping, the numbers of a list line,
// keeping the best rows, and the text of every result row as it is sent.
namespace FinderTools {

// The navigation buttons' tags: 0 first, 1 prior, 2 next, 3 last. current -1 (no
// line current, right after a refill) steps to the first line.
int stepLine(int tag, int current, int count);

// The numbers of a line: every run of characters before a blank (text after the last
// blank is not read; empty runs are skipped).
QList<int> lineNumbers(const QString &line);

// "apagar": keeps the first N rows of the table in its current order, N the text as a
// whole 32-bit number (any other text 0).
struct Trim {
    enum Outcome { Kept, TooMany, Failed } outcome;
    QString error;
};
int keepCount(const QString &text);
Trim keepBest(MemoryTable &table, const QString &text);

// One line per row of the table in its current order, each followed by CR LF, built
// once into a buffer reserved for all of them.
QByteArray allLines(MemoryTable &table, const FinderGame &g);

} // namespace FinderTools
