/*
 * Counts in which contests each group of numbers was drawn whole, for groups given as texts or for
 * the k-subsets of a pool. Texts are checked and turned into ascending numbers, the groups are
 * built, and each contest is added to the groups it contains, by a comparison per group or by
 * computing the index of each drawn group. Both ways end in finish, which derives last contest and
 * delay, sorts the row order and builds the list from contests back to groups. Draws have to come
 * in ascending contest order, because a group's last entry is taken as its latest contest.
 */
#include "GroupStatistics.h"

#include <QLocale>
#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Groups {

// ------------------------------------------------------------------ TDiversos

namespace {
int integerOf(const QString &s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' não é um valor inteiro válido").arg(s).toStdString());
    return v;
}
} // namespace

void TDiversos::SortNumberStrings(QStringList &list)
{
    // The values are parsed before anything moves, so an item that is no integer throws with the
    // list still in its old order.
    std::vector<int> values;
    values.reserve(size_t(list.size()));
    for (const QString &s : std::as_const(list))
        values.push_back(integerOf(s));
    // After pass i the items 0..i are ascending. Texts and values are swapped together so that
    // both keep the same index.
    for (int i = 0; i < list.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (values[size_t(j)] > values[size_t(i)]) {
                std::swap(values[size_t(j)], values[size_t(i)]);
                list.swapItemsAt(j, i);
            }
}

void TDiversos::SortIntegers(std::vector<int> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (values[j] > values[i])
                std::swap(values[j], values[i]);
}

QString TDiversos::NormalizeNumberText(const QString &text)
{
    // "10 07 00" becomes "00 07 10": the order goes by integer value, so "00" comes first here
    // although groupNumbers counts it as 100.
    QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    SortNumberStrings(items);
    QStringList out;
    for (const QString &s : std::as_const(items))
        if (!s.trimmed().isEmpty())
            out.append(s.trimmed());
    return out.join(QLatin1Char(' ')).trimmed();
}

int TDiversos::CountCommonValues(const std::vector<int> &a, const std::vector<int> &b)
{
    size_t i = 0, j = 0;
    int count = 0;
    while (i < a.size() && j < b.size()) {
        // The smaller head advances, since the other array holds nothing equal to it any more. A
        // match uses up both heads: 5 5 against 5 gives 1, not 2.
        if (b[j] > a[i])
            ++i;
        else if (b[j] == a[i]) {
            ++count;
            ++i;
            ++j;
        } else
            ++j;
    }
    return count;
}

// ------------------------------------------------------------------ TGrupo

TGrupo::TGrupo(const QString &text)
    : GroupText(TDiversos::NormalizeNumberText(text))
{
}

bool TGrupo::HasContest(int contest) const
{
    return std::find(Contests.begin(), Contests.end(), contest) != Contests.end();
}

// ------------------------------------------------------------------ the run

std::optional<std::vector<int>> OccurrenceRun::groupNumbers(const QString &groupText)
{
    std::vector<int> out;
    const QStringList pieces = groupText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &p : pieces) {
        // One piece of another length, such as "7" or "007", fails the whole text.
        if (p.size() != 2 || !p.at(0).isDigit() || !p.at(1).isDigit())
            return std::nullopt;
        const int v = p.toInt();
        out.push_back(v == 0 ? 100 : v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

qint64 OccurrenceRun::poolGroupCount(int m, int k)
{
    if (k < 0 || m < 0 || k > m)
        return 0;
    // C(m, k) equals C(m, m - k), so the shorter product is taken: C(25, 20) needs 5 steps instead
    // of 20.
    k = std::min(k, m - k);
    unsigned __int128 c = 1;
    for (int i = 1; i <= k; ++i) {
        // After step i the value is C(m - k + i, i), so the division leaves no remainder. For C(5,
        // 2): 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. The 128-bit type holds the product before it is
        // divided.
        c = c * unsigned(m - k + i) / unsigned(i);
        if (c > (unsigned __int128)(std::numeric_limits<qint64>::max()))
            return -1;
    }
    return qint64(c);
}

QString OccurrenceRun::tooManyGroupsText(qint64 n)
{
    // A negative n is poolGroupCount's mark for a count beyond 64 bits, so a fixed bound is shown
    // instead of a number.
    const QString count = n < 0 ? QStringLiteral("mais de 9.223.372.036.854.775.807")
                                : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
    return QStringLiteral("Quantidade de grupos muito grande (") + count
        + QString::fromUtf8("). O limite é de 500.000 grupos: diminua o número de dezenas por grupo.");
}

QString OccurrenceRun::badGroupText(const QString &groupText)
{
    return QStringLiteral("O grupo \"") + groupText + QString::fromUtf8("\" não é formado por dezenas de dois dígitos.");
}

void OccurrenceRun::countMerge(const std::vector<std::vector<int>> &numbers, const QList<ContestDraw> &draws, int end)
{
    std::vector<int> drawn;
    for (const ContestDraw &d : draws) {
        drawn = d.numbers;
        // CountCommonValues needs both sides ascending; the group side was sorted by groupNumbers.
        std::sort(drawn.begin(), drawn.end());
        for (size_t g = 0; g < numbers.size(); ++g)
            if (TDiversos::CountCommonValues(drawn, numbers[g]) == int(numbers[g].size()))
                groups[g].AddContest(d.contest);
    }
    finish(end);
}

void OccurrenceRun::finish(int end)
{
    for (TGrupo &g : groups) {
        g.Contests.shrink_to_fit();
        if (g.Contests.empty())
            continue;
        // With end 3000 and last contest 2990 the delay is 10. A group that was not drawn skips
        // this and keeps 0 in both fields.
        g.LastContest = g.Contests.back();
        g.Delay = end - g.LastContest;
    }
    order.resize(groups.size());
    std::iota(order.begin(), order.end(), 0);
    // The order must be ready before buildContestList, which walks it to arrange the groups of
    // each contest.
    sortByOccurrences(groups, order, +1);
    buildContestList();
}

bool OccurrenceRun::countGiven(const QStringList &groupTexts, const QList<ContestDraw> &draws, int end)
{
    groups.clear();
    std::vector<std::vector<int>> numbers;
    for (const QString &t : groupTexts) {
        // Checked before the TGrupo is built, because its normalisation throws on a piece that is
        // no integer; here a bad text becomes an error result.
        const auto n = groupNumbers(t);
        if (!n) {
            m_error = badGroupText(t.trimmed());
            groups.clear();
            return false;
        }
        numbers.push_back(*n);
        groups.emplace_back(t);
    }
    countMerge(numbers, draws, end);
    return true;
}

bool OccurrenceRun::countPool(const QString &poolText, int k, const QList<ContestDraw> &draws, int end)
{
    groups.clear();
    const QStringList pieces = poolText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto poolNumbers = groupNumbers(pieces.join(QLatin1Char(' ')));
    if (!poolNumbers) {
        m_error = badGroupText(poolText.trimmed());
        return false;
    }
    const int m = int(pieces.size());
    // With k brought into 0..m, an empty pool or k = 0 gives one empty group.
    k = std::clamp(k, 0, m);
    const qint64 total = poolGroupCount(m, k);
    if (total < 0 || total > GroupLimit) {
        m_error = tooManyGroupsText(total);
        return false;
    }

    // The groups, in lexicographic order of pool positions, with their texts as the
    // pool writes the numbers.
    groups.reserve(size_t(total));
    // Pool positions of the current group. A group's index in groups is its lexicographic rank,
    // and the counting below relies on that.
    std::vector<int> idx(static_cast<size_t>(k));
    std::iota(idx.begin(), idx.end(), 0);
    std::vector<int> posValue(static_cast<size_t>(m));
    for (int p = 0; p < m; ++p)
        posValue[size_t(p)] = pieces.at(p).toInt() == 0 ? 100 : pieces.at(p).toInt();
    // A pool written in ascending order (as the pads write it) gives group texts that
    // are already normalised; any other order goes through the normalisation.
    const bool ascending = std::is_sorted(posValue.begin(), posValue.end())
        && std::find(posValue.begin(), posValue.end(), 100) == posValue.end();
    for (qint64 r = 0; r < total; ++r) {
        QString text;
        text.reserve(k * 3);
        for (int i : idx) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += pieces.at(i);
        }
        // A pool "98 99 00" has the ascending values 98, 99, 100, yet its normalised text is "00
        // 98 99"; that is why a pool with 100 takes the other branch.
        if (ascending) {
            groups.emplace_back(QString());
            groups.back().GroupText = text;
        } else {
            groups.emplace_back(text);
        }
        // next combination
        int i = k - 1;
        // Finds the last place that can still grow, then restarts the places after it. With m = 5
        // and k = 3, positions 0 3 4 are followed by 1 2 3.
        while (i >= 0 && idx[size_t(i)] == m - k + i)
            --i;
        if (i < 0)
            break;
        ++idx[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            idx[size_t(j)] = idx[size_t(j - 1)] + 1;
    }

    // A pool with a number twice forms groups with a repeated number, which are never
    // counted: the plain comparison keeps that rule.
    std::vector<int> sorted = *poolNumbers;
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() || k == 0) {
        std::vector<std::vector<int>> numbers;
        numbers.reserve(groups.size());
        for (const TGrupo &g : groups)
            numbers.push_back(*groupNumbers(g.GroupText));
        countMerge(numbers, draws, end);
        return true;
    }

    // Each contest: the k-subsets of the drawn pool positions, ranked in lexicographic
    // order, are exactly the groups drawn whole.
    // prefix[i][x] = sum over j < x of C(m - 1 - j, k - 1 - i)
    std::vector<std::vector<qint64>> prefix(size_t(k), std::vector<qint64>(size_t(m + 1), 0));
    // For m = 4 and k = 2, row 0 is 0, 3, 5, 6, 6 and row 1 is 0, 1, 2, 3, 4.
    for (int i = 0; i < k; ++i)
        for (int x = 0; x < m; ++x)
            prefix[size_t(i)][size_t(x + 1)] = prefix[size_t(i)][size_t(x)] + std::max<qint64>(0, poolGroupCount(m - 1 - x, k - 1 - i));
    std::vector<int> positionOf(101, -1);
    for (int p = 0; p < m; ++p)
        positionOf[size_t(posValue[size_t(p)])] = p;

    std::vector<int> present;
    std::vector<int> c(static_cast<size_t>(k));
    for (const ContestDraw &d : draws) {
        present.clear();
        for (int n : d.numbers)
            if (n >= 1 && n <= 100 && positionOf[size_t(n)] >= 0)
                present.push_back(positionOf[size_t(n)]);
        // The rank needs strictly ascending positions, so a number drawn twice may stay only once.
        std::sort(present.begin(), present.end());
        present.erase(std::unique(present.begin(), present.end()), present.end());
        const int dn = int(present.size());
        if (dn < k)
            continue;
        std::iota(c.begin(), c.end(), 0);
        while (true) {
            qint64 rank = 0;
            int prev = -1;
            // Adds, for each place, the groups that begin alike but have a smaller position there.
            // With m = 4, k = 2 and positions 1, 3 this is 3 - 0, then 3 - 2, so rank 4, after 0
            // 1, 0 2, 0 3 and 1 2.
            for (int i = 0; i < k; ++i) {
                const int pos = present[size_t(c[size_t(i)])];
                rank += prefix[size_t(i)][size_t(pos)] - prefix[size_t(i)][size_t(prev + 1)];
                prev = pos;
            }
            groups[size_t(rank)].AddContest(d.contest);
            int i = k - 1;
            while (i >= 0 && c[size_t(i)] == dn - k + i)
                --i;
            if (i < 0)
                break;
            ++c[size_t(i)];
            for (int j = i + 1; j < k; ++j)
                c[size_t(j)] = c[size_t(j - 1)] + 1;
        }
    }
    finish(end);
    return true;
}

void OccurrenceRun::sortByOccurrences(const std::vector<TGrupo> &groups, std::vector<int> &order, int direction)
{
    // Only the indexes move. The groups stay in place, so indexes held in contestGroups remain
    // valid after a sort.
    std::stable_sort(order.begin(), order.end(), [&groups, direction](int a, int b) {
        const int ca = groups[size_t(a)].ContestCount(), cb = groups[size_t(b)].ContestCount();
        // a's count below b's gives +1: a goes after b for direction +1.
        const int cmp = (ca < cb ? 1 : ca > cb ? -1 : 0) * direction;
        return cmp < 0;
    });
}

void OccurrenceRun::sortByCaption(const std::vector<TGrupo> &groups, std::vector<int> &order)
{
    std::stable_sort(order.begin(), order.end(), [&groups](int a, int b) {
        return groups[size_t(a)].GroupText.compare(groups[size_t(b)].GroupText, Qt::CaseInsensitive) < 0;
    });
}

void OccurrenceRun::buildContestList()
{
    contests.clear();
    contestGroups.clear();
    int maxContest = 0;
    for (const TGrupo &g : groups)
        if (!g.Contests.empty())
            maxContest = std::max(maxContest, g.Contests.back());
    // Maps a contest number to its place in contests, with -1 for unseen. It first holds 0 as a
    // mere seen mark, then the real place: contests 3 and 7 give slot[3] = 0 and slot[7] = 1.
    // Negative contest numbers are left out, as they would index before the table.
    std::vector<int> slot(size_t(maxContest + 1), -1);
    std::vector<int> seen;
    for (const TGrupo &g : groups)
        for (int c : g.Contests)
            if (c >= 0 && slot[size_t(c)] < 0) {
                slot[size_t(c)] = 0;
                seen.push_back(c);
            }
    std::sort(seen.begin(), seen.end());
    for (size_t i = 0; i < seen.size(); ++i)
        slot[size_t(seen[i])] = int(i);
    contests = seen;
    contestGroups.assign(seen.size(), {});
    std::vector<int> sizes(seen.size(), 0);
    for (const TGrupo &g : groups)
        for (int c : g.Contests)
            if (c >= 0)
                ++sizes[size_t(slot[size_t(c)])];
    for (size_t i = 0; i < sizes.size(); ++i)
        contestGroups[i].reserve(size_t(sizes[i]));
    // Walking `order` gives each contest its groups in row order, so this has to run again after a
    // new sort for the two to agree.
    for (int gi : order)
        for (int c : groups[size_t(gi)].Contests)
            if (c >= 0)
                contestGroups[size_t(slot[size_t(c)])].push_back(gi);
}

} // namespace Groups
