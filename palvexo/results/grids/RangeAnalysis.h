#pragma once
#include "RangeGridGames.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The contest-range analysis of one game, without widgets: the cells of the grid (row 0
// the captions, one row per contest, a last "TOTAL" row) and the list of the draws as
// bet lines. The window shows the cells and sends the list.
namespace RangeAnalysis {

// One contest as the range query reads it.
struct Draw {
    QVariant contest;
    QVariant date;
    QVariantList numbers;   // the number fields in order, as stored
};

// cells[row][column], every row with game.columnCount() texts.
struct Grid {
    QList<QStringList> cells;
    int rowCount() const { return int(cells.size()); }
    int columnCount() const { return cells.isEmpty() ? 0 : int(cells.first().size()); }
    QString cell(int column, int row) const { return cells.value(row).value(column); }
    // Contest rows are 1 .. contestRows(); the "TOTAL" row follows them when there are any.
    int contestRows() const;
};

// Column of number n (1..M).
inline int numberColumn(int n) { return n + 1; }
// Columns of the counts, after the number columns.
inline int evenColumn(const RangeGridGame &g) { return g.numbers() + 2; }
inline int repeatsColumn(const RangeGridGame &g) { return g.numbers() + 6; }
inline int repeatedNumbersColumn(const RangeGridGame &g) { return g.numbers() + 7; }
inline int sumColumn(const RangeGridGame &g) { return g.numbers() + 8; }

QStringList captions(const RangeGridGame &game);
// The captions and one empty contest row with zero counts.
Grid resetGrid(const RangeGridGame &game);
// The grid of the contests, in the order given; the reset grid when there is none.
Grid build(const RangeGridGame &game, const QList<Draw> &draws);
// One line per contest: its numbers in field order, two digits at least (00 as stored),
// one blank apart, followed by four blanks.
QStringList lines(const RangeGridGame &game, const QList<Draw> &draws);

// Whether the cell repeats the number of the contest above it (a number cell of a
// contest row below the first, not empty, equal to the cell above).
bool repeatsAbove(const RangeGridGame &game, const Grid &grid, int column, int row);
bool isTotalRow(const Grid &grid, int row);

} // namespace RangeAnalysis
