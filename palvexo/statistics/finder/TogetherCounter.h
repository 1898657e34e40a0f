#pragma once
#include <QList>
#include <QVariantList>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <vector>

// The draws of a contest range, each as its ascending numbers of 1..N (a NULL ball or
// one outside 1..N stays out).
class FinderDraws {
public:
    explicit FinderDraws(int n = 25) : m_n(n) { m_offsets.push_back(0); }

    int numbers() const { return m_n; }
    int contests() const { return int(m_offsets.size()) - 1; }
    void addContest(const QVariantList &balls);
    void addContest(const std::vector<int> &balls);
    // Contest i's numbers.
    const std::uint8_t *begin(int i) const { return m_numbers.data() + m_offsets[i]; }
    const std::uint8_t *end(int i) const { return m_numbers.data() + m_offsets[i + 1]; }
    // How many contests drew the number.
    int containing(int number) const;

private:
    int m_n;
    std::vector<std::uint8_t> m_numbers;
    std::vector<std::uint32_t> m_offsets;
};

// For every k-subset of the selected numbers, how many contests drew all of it; the
// subsets drawn at least once come out in their lexicographic order.
//
// Phase 1 counts, per contest, every k-subset of its selected numbers under the
// subset's lexicographic rank (one counter per rank when there are at most 8,000,000
// ranks, else a sorted list of ranks). Phase 2 walks the ranks upward and hands every
// counted one over. The pump runs now and then with the rank reached (0 in phase 1);
// when it answers false the run stops there: exactly the subsets of lower rank have
// been handed over.
class TogetherCounter {
public:
    using Emit = std::function<void(const std::uint8_t *numbers, int k, quint32 count)>;
    using Pump = std::function<bool(qint64 reached)>;

    TogetherCounter(int n, int k);

    qint64 total() const { return m_total; }    // C(n, k)
    qint64 reached() const { return m_reached; }
    // Pump at least every this many ranks (phase 2) or contests (phase 1).
    void setPumpEvery(qint64 steps) { m_pumpEvery = qMax<qint64>(1, steps); }

    // selected[n] for n in 1..N. True when the walk reached the end.
    bool run(const FinderDraws &draws, const std::vector<bool> &selected, const Emit &hand, const Pump &pump);

    static constexpr qint64 DenseLimit = 8000000;

private:
    int m_n, m_k;
    qint64 m_total;
    qint64 m_reached = 0;
    qint64 m_pumpEvery = 4096;
};
