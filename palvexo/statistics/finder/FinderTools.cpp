/*
 * Does the finders' work on lines and rows that needs no widget, in functions that keep no state
 * between calls. Rows are reached by their position in the table's current order, so what keepBest
 * keeps and the order of allLines depend on the index the caller has made current. keepBest
 * changes the table and turns a std::exception into a Failed outcome; allLines just reads.
 */
#include "FinderTools.h"
#include "MemoryTable.h"
#include <vector>

namespace FinderTools {

int stepLine(int tag, int current, int count)
{
    if (count <= 0)
        return -1;
    const int last = count - 1;
    // With 5 lines, a current of 7 gives 0 for tag 1, not 6, and 4 for tag 3.
    if (current < 0 || current > last)
        return tag == 3 ? last : 0;
    switch (tag) {
    case 0:
        return 0;
    case 1:
        return current > 0 ? current - 1 : current;
    case 2:
        return current < last ? current + 1 : current;
    default:
        return last;
    }
}

QList<int> lineNumbers(const QString &line)
{
    QList<int> out;
    int start = 0;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) != QLatin1Char(' '))
            continue;
        if (i > start) {
            bool ok = false;
            const int n = line.mid(start, i - start).toInt(&ok);
            if (ok)
                out << n;
        }
        // The start moves past the blank even after text that is no number, so "01 x 03 " gives 1
        // and 3.
        start = i + 1;
    }
    return out;
}

int keepCount(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

Trim keepBest(MemoryTable &table, const QString &text)
{
    const int n = keepCount(text);
    const int rows = table.recordCount();
    if (n > rows)
        return {Trim::TooMany, {}};
    try {
        if (n <= 0) {
            table.emptyTable();
        } else if (n < rows) {
            // The rows after the n-th in the current order, by their ids.
            quint32 maxId = 0;
            for (int r = 0; r < rows; ++r)
                maxId = std::max(maxId, table.rowAt(r).id());
            // The ids are marked before any row goes, since positions shift during a delete: with
            // 5 rows and N = 2, the ids at positions 2, 3 and 4 are marked.
            std::vector<bool> drop(std::size_t(maxId) + 1, false);
            for (int r = n; r < rows; ++r)
                drop[table.rowAt(r).id()] = true;
            table.deleteWhere([&drop](const Row &row) { return row.id() < drop.size() && drop[row.id()]; });
        }
        table.first();
    } catch (const std::exception &e) {
        return {Trim::Failed, QString::fromUtf8(e.what())};
    }
    return {Trim::Kept, {}};
}

QByteArray allLines(MemoryTable &table, const FinderGame &g)
{
    const int rows = table.recordCount();
    const int width = g.lineSlots * 3;
    QByteArray text;
    text.reserve(qsizetype(rows) * (width + 2));
    const int letters = int(g.letterFields.size());
    // A row needs lineSlots * 3 characters plus CR LF, so 64 bytes take at most 20 slots (62
    // bytes).
    char buf[64];
    for (int r = 0; r < rows; ++r) {
        const Row row = table.rowAt(r);
        char *p = buf;
        // A letter field holds 1..N, and reads 0 when it is empty.
        for (int i = 0; i < g.lineSlots; ++i) {
            const int v = i < letters ? int(row.integer(i)) : 0;
            if (v > 0) {
                *p++ = char('0' + (v / 10) % 10);
                *p++ = char('0' + v % 10);
                *p++ = ' ';
            } else {
                *p++ = ' ';
                *p++ = ' ';
                *p++ = ' ';
            }
        }
        *p++ = '\r';
        *p++ = '\n';
        text.append(buf, p - buf);
    }
    return text;
}

} // namespace FinderTools
