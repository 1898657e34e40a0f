/*
 * Turns a list of draws into a text grid with one column per number, or into plain lines of
 * numbers. build writes a caption row, one row per draw with its counts, repeats and sum, and a
 * closing totals row. Captions, cells and totals line up only while they agree with the column
 * helpers. The totals row is recognised by the text in its first cell, which is how the grid
 * queries keep to the contest rows.
 */
#include "RangeAnalysis.h"
#include "Formats.h"

#include <QDateTime>

namespace RangeAnalysis {

namespace {

const QString Total = QStringLiteral("TOTAL");

QString dateText(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return Formats::date(v.toDateTime().date());
    if (v.typeId() == QMetaType::QDate)
        return Formats::date(v.toDate());
    return v.toString();
}

// The numbers of a draw that the grid can place: stored values, nulls left out.
QList<int> storedNumbers(const Draw &d)
{
    QList<int> out;
    for (const QVariant &v : d.numbers) {
        bool ok = false;
        const int n = v.toInt(&ok);
        // A null variant of integer type can convert to 0 with ok set, and would then count as a
        // drawn 0; hence the separate null test.
        if (!v.isNull() && ok)
            out << n;
    }
    return out;
}

} // namespace

// Ten draws make 12 rows with captions and totals, giving 10. The reset grid has two rows and no
// totals, so its row of zeros counts and the result is 1.
int Grid::contestRows() const
{
    const int n = rowCount();
    if (n > 2 && cells.last().value(0) == Total)
        return n - 2;
    return n - 1;
}

QStringList captions(const RangeGridGame &game)
{
    const int m = game.numbers();
    QStringList c{QString::fromUtf8(game.contestCaption), QString::fromUtf8(game.dateCaption)};
    // Where the hundred is stored as zero, only the last column is renamed: with 100 numbers the
    // captions run B1 to B99, then B00.
    for (int x = 1; x <= m; ++x)
        c << (game.info().hundredStoredAsZero && x == m ? QStringLiteral("B00") : QStringLiteral("B%1").arg(x));
    c << QStringLiteral("QT Par") << QStringLiteral("QT Ímpar") << QStringLiteral("<= %1").arg(game.high)
      << QStringLiteral("> %1").arg(game.high) << QStringLiteral("Qt Igual Anterior")
      << QStringLiteral("Números Iguais Anterior") << QString::fromUtf8(game.sumCaption);
    return c;
}

// Stands in for a grid without draws: captions and one row with zeros in the count columns, its
// other cells empty, and no totals row.
Grid resetGrid(const RangeGridGame &game)
{
    Grid g;
    g.cells << captions(game);
    QStringList row(game.columnCount());
    for (int c = evenColumn(game); c <= repeatsColumn(game); ++c)
        row[c] = QStringLiteral("0");
    g.cells << row;
    return g;
}

Grid build(const RangeGridGame &game, const QList<Draw> &draws)
{
    if (draws.isEmpty())
        return resetGrid(game);
    const GameInfo &info = game.info();
    const int m = game.numbers();
    const int columns = game.columnCount();

    Grid g;
    g.cells << captions(game);
    // One slot more than there are numbers, so a number is its own index and slot 0 stays at zero.
    QList<int> counters(m + 1, 0);   // by number
    int totals[5] = {};              // even, odd, low, high, repeats

    for (const Draw &d : draws) {
        QStringList row(columns);
        row[0] = d.contest.toString();
        row[1] = dateText(d.date);
        int even = 0, odd = 0, low = 0, high = 0, sum = 0;
        for (int stored : storedNumbers(d)) {
            // The converted number picks the column and the counter; the stored value is what is
            // shown, tested and summed. A stored 0 thus counts as even and adds nothing to the
            // sum.
            const int number = info.fromStored(stored);
            // A value outside the game has no column; it still counts as drawn.
            if (number >= 1 && number <= m) {
                row[numberColumn(number)] = Formats::twoDigits(stored);
                ++counters[number];
            }
            (stored % 2 == 0 ? even : odd) += 1;
            (stored > game.high ? high : low) += 1;
            sum += stored;
        }
        const int counts[4] = {even, odd, low, high};
        for (int i = 0; i < 4; ++i) {
            row[evenColumn(game) + i] = QString::number(counts[i]);
            totals[i] += counts[i];
        }
        row[repeatsColumn(game)] = QStringLiteral("0");

        // Row 0 holds the captions, so the first draw has nothing to compare with and keeps "0".
        // After 11 15 19, a draw of 15 19 22 gives a count of 2 and the text "15 19". The
        // comparison follows list order, so the draws must arrive in contest order for it to mean
        // the previous contest.
        if (g.rowCount() > 1) {
            const QStringList &above = g.cells.last();
            QStringList repeated;
            for (int c = numberColumn(1); c <= numberColumn(m); ++c)
                if (!row[c].isEmpty() && row[c] == above[c])
                    repeated << row[c];
            row[repeatsColumn(game)] = QString::number(repeated.size());
            row[repeatedNumbersColumn(game)] = repeated.join(QLatin1Char(' '));
            totals[4] += int(repeated.size());
        }
        row[sumColumn(game)] = QString::number(sum);
        g.cells << row;
    }

    QStringList total(columns);
    total[0] = Total;
    total[1] = QStringLiteral("-");
    for (int x = 1; x <= m; ++x)
        total[numberColumn(x)] = QString::number(counters[x]);
    // Relies on the repeats column being the fifth from evenColumn. The repeated numbers and the
    // sum get no total.
    for (int i = 0; i < 5; ++i)
        total[evenColumn(game) + i] = QString::number(totals[i]);
    g.cells << total;
    return g;
}

QStringList lines(const RangeGridGame &game, const QList<Draw> &draws)
{
    Q_UNUSED(game);
    // A draw without usable numbers still yields a line of four spaces, so line i always belongs
    // to draw i.
    QStringList out;
    out.reserve(draws.size());
    for (const Draw &d : draws) {
        QStringList numbers;
        for (int stored : storedNumbers(d))
            numbers << Formats::twoDigits(stored);
        out << numbers.join(QLatin1Char(' ')) + QStringLiteral("    ");
    }
    return out;
}

bool isTotalRow(const Grid &grid, int row)
{
    return grid.cell(0, row) == Total;
}

// Row 1 has only captions above it and the totals row lies past contestRows, so both give false.
// Two empty cells do not match either: a number absent from both draws is no repeat.
bool repeatsAbove(const RangeGridGame &game, const Grid &grid, int column, int row)
{
    if (row < 2 || row > grid.contestRows())
        return false;
    if (column < numberColumn(1) || column > numberColumn(game.numbers()))
        return false;
    const QString text = grid.cell(column, row);
    return !text.isEmpty() && text == grid.cell(column, row - 1);
}

} // namespace RangeAnalysis
