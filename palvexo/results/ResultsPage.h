#pragma once
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The operator's results page as the import reads it: line by line, not as HTML.
// A result cell is a line holding "<td rowspan=" and no "&nbsp"; cells follow one
// another row by row in page order, one row per contest.
namespace ResultsPage {

// The page is single-byte text (Latin-1); lines end at CR, LF or CR LF.
QStringList lines(QByteArrayView page);

bool isResultLine(QStringView line);
// The result lines of the page, in order.
QStringList resultLines(QByteArrayView page);

// Where the page's own table rows ("<tr", any letter case) begin among its result
// lines: the index of the first result line of each row that holds any. The import
// counts rows out by cells; these tell which contest a row short of cells is.
QList<int> markedRowStarts(QByteArrayView page);

// The value of one result line, by these steps in this order, each on every
// occurrence: drop "</td>", drop "<td>", drop ".", "Ã" becomes "A", drop the line's
// opening tag (from the first character through the first `">`; without such a
// pair, the first character alone), drop ",00".
QString cleanCell(const QString &line);

// One contest of the page: its cells (only those that fill the draw table), the
// index of its first result line and how many result lines it took, dropped cells
// included.
struct Row {
    QStringList cells;
    int firstLine = 0;
    int lineCount = 0;
};

// Groups the result lines into rows of cellsPerRow cells and keeps the first
// cellsKept cells of each. A last row with fewer lines is returned as it is (its
// lineCount tells): the caller reports it.
QList<Row> rows(const QStringList &resultLines, int cellsKept, int cellsPerRow);

} // namespace ResultsPage
