/*
 * Counts how often k numbers were drawn together, without storing a set per combination.
 * FinderDraws keeps the contests end to end in one byte array, cut up by an offsets array.
 * TogetherCounter::run turns each k-subset of a contest's selected numbers into one integer, its
 * rank, and counts ranks; afterwards it walks them upward and turns them back into numbers for the
 * caller. All contests must be added before run, which reads the draws but does not change them.
 */
#include "TogetherCounter.h"
#include "Combinations.h"
#include <algorithm>

void FinderDraws::addContest(const QVariantList &balls)
{
    std::vector<int> v;
    v.reserve(balls.size());
    for (const QVariant &b : balls) {
        if (b.isNull())
            continue;
        bool ok = false;
        const int n = b.toInt(&ok);
        if (ok)
            v.push_back(n);
    }
    addContest(v);
}

void FinderDraws::addContest(const std::vector<int> &balls)
{
    // Sorting is needed by the binary search in containing() and by run, which takes the members
    // in ascending order. Duplicates have to go, or run would count the same subset twice for one
    // contest.
    std::vector<int> v;
    for (int n : balls)
        if (n >= 1 && n <= m_n)
            v.push_back(n);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    for (int n : v)
        m_numbers.push_back(std::uint8_t(n));
    // The offset is pushed even when no ball was kept, so an empty contest still counts in
    // contests() and has begin equal to end.
    m_offsets.push_back(std::uint32_t(m_numbers.size()));
}

int FinderDraws::containing(int number) const
{
    int c = 0;
    for (int i = 0; i < contests(); ++i)
        if (std::binary_search(begin(i), end(i), std::uint8_t(number)))
            ++c;
    return c;
}

TogetherCounter::TogetherCounter(int n, int k)
    : m_n(n)
    , m_k(k)
    , m_total(Combinatorics::exactCount(n, k).value_or(0))
{
}

bool TogetherCounter::run(const FinderDraws &draws, const std::vector<bool> &selected, const Emit &hand,
                          const Pump &pump)
{
    m_reached = 0;
    const int n = m_n, k = m_k;
    // Also taken when exactCount gave no value, since the constructor turns that into a total of
    // 0. Nothing is handed over, yet the run counts as finished.
    if (k < 1 || k > n || m_total <= 0) {
        m_reached = m_total;
        return true;
    }
    // part[i][c]: what member i standing at index c takes from the rank.
    std::vector<std::vector<qint64>> part(std::size_t(k), std::vector<qint64>(std::size_t(n), 0));
    for (int i = 0; i < k; ++i)
        for (int c = 0; c < n; ++c)
            part[i][c] = Combinatorics::exactCount(n - 1 - c, k - i).value_or(0);
    // A rank is base minus the parts of its members. With n = 5 and k = 2 the base is 9; positions
    // {1,3} take C(3,2) + C(1,1) = 4, which leaves rank 5, after 01, 02, 03, 04 and 12.
    const qint64 base = m_total - 1;
    // C(25,15) = 3,268,760 gets counters, while C(60,6) = 50,063,860 gets the list, which grows by
    // one entry per subset found.
    const bool dense = m_total <= DenseLimit;
    std::vector<quint32> counters;
    std::vector<qint64> ranks;
    if (dense)
        counters.assign(std::size_t(m_total), 0);

    // Phase 1.
    std::vector<int> chosen;
    chosen.reserve(std::size_t(n));
    std::vector<int> pos(static_cast<std::size_t>(k));
    std::vector<qint64> acc(static_cast<std::size_t>(k) + 1);
    for (int c = 0; c < draws.contests(); ++c) {
        if (c % m_pumpEvery == 0 && !pump(0))
            return false;
        chosen.clear();
        for (const std::uint8_t *p = draws.begin(c); p != draws.end(c); ++p)
            if (*p < selected.size() && selected[*p])
                chosen.push_back(*p - 1);
        const int s = int(chosen.size());
        if (s < k)
            continue;
        // Every k-subset of the chosen positions, with the rank built member by member.
        int depth = 0;
        pos[0] = 0;
        acc[0] = 0;
        while (depth >= 0) {
            // Too few chosen positions are left to fill the remaining members, so the previous
            // member moves on. With s = 6 and k = 3 the first member stops after position 3.
            if (pos[depth] > s - (k - depth)) {
                --depth;
                if (depth >= 0)
                    ++pos[depth];
                continue;
            }
            acc[depth + 1] = acc[depth] + part[depth][chosen[pos[depth]]];
            if (depth == k - 1) {
                const qint64 rank = base - acc[k];
                if (dense)
                    ++counters[std::size_t(rank)];
                else
                    ranks.push_back(rank);
                ++pos[depth];
            } else {
                pos[depth + 1] = pos[depth] + 1;
                ++depth;
            }
        }
    }

    // Phase 2. Dense counters are walked with the combination itself stepping along;
    // sparse ranks are turned back into numbers with a table of binomials.
    std::vector<qint32> idx(static_cast<std::size_t>(k));
    std::vector<std::uint8_t> numbers(static_cast<std::size_t>(k));
    auto give = [&](quint32 count) {
        for (int i = 0; i < k; ++i)
            numbers[i] = std::uint8_t(idx[i] + 1);
        hand(numbers.data(), k, count);
    };
    if (dense) {
        for (int i = 0; i < k; ++i)
            idx[i] = i;
        for (qint64 r = 0; r < m_total; ++r) {
            if (r % m_pumpEvery == 0) {
                // Set before the pump is asked, so a stop here leaves reached() at the first rank
                // not handed over.
                m_reached = r;
                if (!pump(r))
                    return false;
            }
            if (const quint32 c = counters[std::size_t(r)])
                give(c);
            // The next subset in lexicographic order.
            int i = k - 1;
            // Finds the rightmost member that can still move. For n = 5, k = 2, {0,4} has its last
            // member at the limit, so the first one steps and the rest follow it: {1,2}. This must
            // also happen for ranks with a zero count, or idx and r drift apart.
            while (i >= 0 && idx[i] == n - k + i)
                --i;
            if (i < 0)
                break;
            ++idx[i];
            for (int j = i + 1; j < k; ++j)
                idx[j] = idx[j - 1] + 1;
        }
    } else {
        std::sort(ranks.begin(), ranks.end());
        // Starts one interval below zero so that the first rank found is pumped, whatever its
        // value.
        qint64 lastPump = -m_pumpEvery;
        for (std::size_t i = 0; i < ranks.size();) {
            std::size_t j = i;
            while (j < ranks.size() && ranks[j] == ranks[i])
                ++j;
            const qint64 r = ranks[i];
            if (r - lastPump >= m_pumpEvery || m_pumpEvery == 1) {
                lastPump = r;
                m_reached = r;
                if (!pump(r))
                    return false;
            }
            // Undoes the ranking greedily: each member is the first index whose part fits in what
            // is left. Rank 5 of n = 5, k = 2 leaves 4, giving index 1 (part 3), then index 3
            // (part 1), handed over as numbers 2 and 4.
            qint64 after = base - r;
            int c = 0;
            for (int m = 0; m < k; ++m) {
                while (part[m][c] > after)
                    ++c;
                idx[m] = c;
                after -= part[m][c];
                ++c;
            }
            give(quint32(j - i));
            i = j;
        }
    }
    m_reached = m_total;
    return true;
}
