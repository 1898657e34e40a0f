/*
 * Counts how often the chosen group of a partition comes out whole together with each other group
 * over a contest range. The chosen numbers are put in front of each row's own, and the joined list
 * goes to the counter passed in. The database counter picks its query by the length of that list,
 * so the length matters as much as the numbers.
 */
#include "CrossCounting.h"
#include "TDM.h"

namespace CrossCounting {

QList<int> chosenNumbers(const Partitions::Kind &kind, const std::array<int, 25> &positions, int chosen)
{
    QList<int> out;
    for (int s : kind.slotsOf(chosen))
        out << positions[s];
    // Repeating the first number brings a short remainder up to k, so joined to a full row it
    // makes 2k numbers. The empty test keeps first() off an empty list.
    while (!out.isEmpty() && out.size() < kind.k)
        out << out.first();
    return out;
}

QList<Row> allRows(const Partitions::Kind &kind, const std::array<int, 25> &positions)
{
    QList<Row> rows;
    for (int g = 1; g <= kind.groupCount(); ++g) {
        Row r;
        r.group = g;
        r.caption = QString::fromUtf8(kind.rowLetter) + QString::number(g);
        r.numbers = GroupCounting::rowNumbers(kind, positions, g);
        rows << r;
    }
    return rows;
}

QList<Row> count(const Partitions::Kind &kind, const std::array<int, 25> &positions, int chosen, int initial,
                 int final_, GroupCounting::Counter &counter)
{
    const QList<int> mine = chosenNumbers(kind, positions, chosen);
    QList<Row> rows;
    for (Row r : allRows(kind, positions)) {
        r.count = counter.count(mine + r.numbers, initial, final_);
        if (r.group != chosen)
            rows << r;
    }
    return rows;
}

int DatabaseCounter::count(const QList<int> &numbers, int c1, int c2)
{
    return TDM::runCount(m_dm->crossCountQuery(int(numbers.size())), numbers, c1, c2);
}

int DatabaseCounter::lastContest(const QList<int> &numbers, int c1, int c2)
{
    return TDM::runLastContest(m_dm->lastContestQuery(int(numbers.size())), numbers, c1, c2);
}

} // namespace CrossCounting
