/*
 * Computes per-number statistics and pairings from a table of draws in one pass over its rows, and
 * formats the results as list texts. Both passes look up the column positions once, then read each
 * row by index and drop records outside the optional contest range. Results are lists indexed by
 * number minus the game's first number. Whatever is called last depends on row order, so the rows
 * are expected in contest order.
 */
#include "NumberCounts.h"
#include "RowSet.h"

namespace NumberCounts {

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

QString pad4(qint64 value)
{
    // Five digits would ask for -1 blanks; the clamp makes that none.
    const QString t = QString::number(value);
    return QString(qMax(0, 4 - int(t.size())), QLatin1Char(' ')) + t;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

namespace {

// A negative index stands for no column: intAt then reads 0, ballAt reads -1 and the date stays
// null.
struct Columns {
    int contest = -1;
    int date = -1;
    QList<int> balls;
};

Columns columnsOf(const RowSet &set, const DrawFields &f)
{
    Columns c;
    c.contest = set.fieldIndex(f.contestField);
    c.date = set.fieldIndex(f.dateField);
    for (const QString &b : f.ballFields)
        c.balls << set.fieldIndex(b);
    return c;
}

// A ball of the row as a number of the game, or -1 (NULL, unreadable or outside).
int ballAt(const QVariantList &row, int column, const DrawFields &f)
{
    if (column < 0 || column >= row.size())
        return -1;
    const QVariant &v = row.at(column);
    if (v.isNull())
        return -1;
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n >= f.first && n <= f.last ? n : -1;
}

int intAt(const QVariantList &row, int column)
{
    // A NULL cell reads as 0 as well, so a range starting at 1 leaves such a record out.
    return column >= 0 && column < row.size() ? row.at(column).toInt() : 0;
}

} // namespace

NumberStats count(const RowSet &set, const DrawFields &f, std::optional<ContestRange> range,
                  const std::function<void(int)> &progress)
{
    NumberStats s;
    s.first = f.first;
    const int n = f.numberCount();
    s.times = QList<int>(n, 0);
    s.lastContest = QList<int>(n, 0);
    s.lastDate = QList<QDate>(n);
    QList<int> lastIndex(n, -1);
    s.records = set.recordCount();
    const Columns c = columnsOf(set, f);
    for (int r = 0; r < s.records; ++r) {
        const QVariantList row = set.row(r);
        const int contest = intAt(row, c.contest);
        // A skipped record neither moves lastRead nor reports progress, but it still counts in
        // records and so in the delays.
        if (range && !range->contains(contest))
            continue;
        const QDate date = c.date >= 0 && c.date < row.size() ? row.at(c.date).toDate() : QDate();
        for (int col : c.balls) {
            const int v = ballAt(row, col, f);
            if (v < 0)
                continue;
            const int i = v - f.first;
            ++s.times[i];
            s.lastContest[i] = contest;
            s.lastDate[i] = date;
            lastIndex[i] = r;
        }
        s.lastRead = r;
        // r is 0-based, so the following record is r + 2 in 1-based terms. Of 10 records the first
        // reports 2, and the last is held at 10.
        if (progress)
            progress(qMin(r + 2, s.records));
    }
    // Of 10 records, a number last seen at index 7 has a delay of 2, one in the final record 0,
    // and one never seen keeps 10.
    s.delay = QList<int>(n, s.records);
    for (int i = 0; i < n; ++i)
        if (lastIndex[i] >= 0)
            s.delay[i] = s.records - 1 - lastIndex[i];
    return s;
}

PairingStats pairing(const RowSet &set, const DrawFields &f, int chosen, std::optional<ContestRange> range)
{
    PairingStats p;
    p.first = f.first;
    p.chosen = chosen;
    p.together = QList<int>(f.numberCount(), 0);
    const int total = set.recordCount();
    const Columns c = columnsOf(set, f);
    QList<int> drawn;
    drawn.reserve(c.balls.size());
    for (int r = 0; r < total; ++r) {
        const QVariantList row = set.row(r);
        const int contest = intAt(row, c.contest);
        if (range && !range->contains(contest))
            continue;
        p.lastRead = r;
        // The other balls are gathered first because the chosen number may stand in a later
        // column. It is not gathered itself, so its own entry in together stays 0.
        drawn.clear();
        bool hit = false;
        for (int col : c.balls) {
            const int v = ballAt(row, col, f);
            if (v < 0)
                continue;
            if (v == chosen)
                hit = true;
            else
                drawn << v;
        }
        if (!hit)
            continue;
        ++p.times;
        p.last = contest;
        // Measured to the end of the whole table, even when a range ends earlier.
        p.since = total - 1 - r;
        for (int v : std::as_const(drawn))
            ++p.together[v - f.first];
    }
    return p;
}

int cursorAfterWalk(int lastRead, int records)
{
    if (records <= 0)
        return -1;
    // With nothing read, lastRead is -1 and the cursor goes to the first record.
    return qMin(lastRead + 1, records - 1);
}

QStringList rowTexts(const NumberStats &s, int number)
{
    const int i = number - s.first;
    // value() gives a default for an index outside the list, so an unknown number reads as 0
    // draws, contest 0 and the zero date instead of failing.
    const QDate date = s.lastDate.value(i).isValid() ? s.lastDate.value(i) : zeroDate();
    return {pad4(s.times.value(i)) + QStringLiteral(" vezes"), pad4(s.delay.value(i)) + QStringLiteral(" concursos."),
            QStringLiteral("Concurso ") + pad4(s.lastContest.value(i)) + QStringLiteral(" em: ") +
                date.toString(QStringLiteral("dd/MM/yyyy"))};
}

QString pairingCountText(int count)
{
    return pad4(count) + QStringLiteral(" vezes");
}

QList<int> exchangeOrder(const QList<int> &numbers, const QList<int> &counts)
{
    QList<int> num = numbers, cnt = counts;
    const int n = int(num.size());
    // The order of ties is part of the result: numbers 1, 2, 3 with equal counts come out as 3, 2,
    // 1. A library sort would not reproduce this in general. counts needs at least as many entries
    // as numbers.
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (cnt[i] >= cnt[j]) {
                std::swap(cnt[i], cnt[j]);
                std::swap(num[i], num[j]);
            }
    return num;
}

} // namespace NumberCounts
