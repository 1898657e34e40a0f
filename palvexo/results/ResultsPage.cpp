/*
 * Reduces the raw bytes of a results page to cell values, by text search and without an HTML
 * parser. The bytes become lines, the lines holding result cells are picked out, and rows() cuts
 * them into contests while cleaning each cell. markedRowStarts() numbers the result lines exactly
 * as resultLines() lists them, so its indexes can be used on that list.
 */
#include "ResultsPage.h"
#include "LineBreaks.h"

namespace ResultsPage {

QStringList lines(QByteArrayView page)
{
    QStringList out;
    LineBreaks::forEachLine(page, [&](QByteArrayView line) {
        out << QString::fromLatin1(line);
        return true;
    });
    return out;
}

bool isResultLine(QStringView line)
{
    return line.contains(QLatin1String("<td rowspan=")) && !line.contains(QLatin1String("&nbsp"));
}

QStringList resultLines(QByteArrayView page)
{
    QStringList out;
    const QStringList all = lines(page);
    for (const QString &l : all)
        if (isResultLine(l))
            out << l;
    return out;
}

// For "<tr>", cell, cell, "<tr>", "<tr>", cell the result is 0 and 2: the empty row leaves no
// entry, since only a result line consumes the open mark.
QList<int> markedRowStarts(QByteArrayView page)
{
    QList<int> out;
    int results = 0;
    bool rowOpen = false;
    for (const QString &l : lines(page)) {
        const qsizetype tr = l.indexOf(QLatin1String("<tr"), 0, Qt::CaseInsensitive);
        // The character after "<tr" must end the tag's name, so that a longer name such as
        // "<track" does not open a row.
        if (tr >= 0 && (tr + 3 == l.size() || l.at(tr + 3) == QLatin1Char('>') || l.at(tr + 3).isSpace()))
            rowOpen = true;
        if (!isResultLine(l))
            continue;
        if (rowOpen)
            out << results;
        rowOpen = false;
        ++results;
    }
    return out;
}

QString cleanCell(const QString &line)
{
    QString s = line;
    s.remove(QStringLiteral("</td>"));
    s.remove(QStringLiteral("<td>"));
    // Dots go before the value is read, as they part thousands: <td rowspan="1">1.234,00</td> ends
    // as 1234.
    s.remove(QLatin1Char('.'));
    s.replace(QChar(0xC3), QLatin1Char('A'));
    if (!s.isEmpty()) {
        const qsizetype close = s.indexOf(QLatin1String("\">"));
        const QString tag = close >= 0 ? s.left(close + 2) : s.left(1);
        s.remove(tag);
    }
    s.remove(QStringLiteral(",00"));
    return s;
}

QList<Row> rows(const QStringList &resultLines, int cellsKept, int cellsPerRow)
{
    QList<Row> out;
    out.reserve(resultLines.size() / qMax(1, cellsPerRow) + 1);
    for (int i = 0; i < resultLines.size(); ++i) {
        const int k = i % cellsPerRow;
        if (k == 0)
            out.append(Row{{}, i, 0});
        ++out.last().lineCount;
        if (k < cellsKept)
            out.last().cells << cleanCell(resultLines[i]);
    }
    return out;
}

} // namespace ResultsPage
