/*
 * Builds the statistics of a partition's groups over a contest range: how often each came out
 * whole, when it last did and how long it has been absent. count() gets the figures through the
 * Counter interface, answered either by database queries or by draws held in memory. The bar
 * functions then take their bars from the two ends of a list the caller has already sorted by
 * ascending count.
 */
#include "GroupCounting.h"
#include "TDM.h"
#include <algorithm>

namespace GroupCounting {

int DatabaseCounter::count(const QList<int> &numbers, int c1, int c2)
{
    return TDM::runCount(m_dm->countQuery(int(numbers.size())), numbers, c1, c2);
}

int DatabaseCounter::lastContest(const QList<int> &numbers, int c1, int c2)
{
    return TDM::runLastContest(m_dm->lastContestQuery(int(numbers.size())), numbers, c1, c2);
}

namespace {

bool holdsAll(const std::array<int, 15> &draw, const QList<int> &numbers)
{
    // Each number is looked up on its own, so a repeated number, as in a padded group, does not
    // change the answer.
    for (int n : numbers)
        if (std::find(draw.begin(), draw.end(), n) == draw.end())
            return false;
    return true;
}

} // namespace

int MemoryCounter::count(const QList<int> &numbers, int c1, int c2)
{
    int n = 0;
    for (const Draw &d : m_draws)
        if (d.contest >= c1 && d.contest <= c2 && holdsAll(d.numbers, numbers))
            ++n;
    return n;
}

int MemoryCounter::lastContest(const QList<int> &numbers, int c1, int c2)
{
    // Zero stands for "not drawn in the range", which delay() relies on. Keeping the highest
    // contest means the draws need no particular order.
    int last = 0;
    for (const Draw &d : m_draws)
        if (d.contest >= c1 && d.contest <= c2 && d.contest > last && holdsAll(d.numbers, numbers))
            last = d.contest;
    return last;
}

ConversionError::ConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString())
{
}

// Empty text, non-numeric text and values beyond int all throw, so a returned value is a real
// conversion.
int toContest(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        throw ConversionError(text);
    return v;
}

QList<int> rowNumbers(const Partitions::Kind &kind, const std::array<int, 25> &positions, int g)
{
    QList<int> out;
    if (g <= kind.fullGroups) {
        for (int s : kind.slotsOf(g))
            out << positions[s];
    } else {
        // The remainder is represented by one number, the first after the full groups: with six
        // groups of four, index 24.
        out << positions[kind.fullGroups * kind.k];
    }
    return out;
}

// For contests 100 to 110, a group last seen in 107 has delay 3; one never seen gets the whole
// range, 110 - 99 = 11.
int delay(int last, int initial, int final_)
{
    // 32-bit figures as the list shows them; far-apart texts wrap rather than fail.
    const qint64 d = last != 0 ? qint64(final_) - last : qint64(final_) - (qint64(initial) - 1);
    return int(quint32(quint64(d)));
}

QList<Row> count(const Partitions::Kind &kind, const std::array<int, 25> &positions, int initial, int final_,
                 Counter &counter)
{
    QList<Row> rows;
    for (int g = 1; g <= kind.groupCount(); ++g) {
        const QList<int> numbers = rowNumbers(kind, positions, g);
        Row r;
        r.caption = QString::fromUtf8(kind.rowLetter) + QString::number(g);
        r.count = counter.count(numbers, initial, final_);
        r.last = counter.lastContest(numbers, initial, final_);
        r.delay = delay(r.last, initial, final_);
        rows << r;
    }
    return rows;
}

QColor barColour(int i)
{
    static const QColor colours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
                                     QColor(128, 128, 128), QColor(255, 255, 0), QColor(192, 192, 192)};
    return colours[i % 6];
}

QList<Bar> mostDrawn(const Partitions::Kind &kind, const QList<Row> &sorted)
{
    QList<Bar> bars;
    // Bars run from the end of the list backwards, highest count first, and stop early when there
    // are fewer rows than bars.
    for (int i = 0; i < kind.mostBars && i < sorted.size(); ++i) {
        const Row &r = sorted[sorted.size() - 1 - i];
        bars << Bar{r.caption, r.count, barColour(i)};
    }
    return bars;
}

QList<Bar> leastDrawn(const Partitions::Kind &kind, const QList<Row> &sorted)
{
    QList<Bar> bars;
    for (int i = 0; i < kind.leastBars && i < sorted.size(); ++i)
        bars << Bar{sorted[i].caption, sorted[i].count, barColour(i)};
    return bars;
}

} // namespace GroupCounting
