#pragma once
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// Every k-element subset of the numbers 1..n, in lexicographic order.
//
// Two classes share one design and differ only in how they count C(n, k) and in what
// happens when the table cannot be built:
//  - clsGruposLotericos::TCombinacoes counts in extended floating point and comes out
//    empty (count 0) when the table cannot be built; only a count of 2^63 or more,
//    which cannot be converted, raises.
//  - clsCombina::TCombinacoes counts in 64-bit integers and raises on every failure.
//
// The table is one contiguous buffer of 0-based indexes (one byte each while n <= 256),
// so C(25, 15) takes 49 MB instead of one heap array per row.

// One combination: ascending numbers in 1..n.
using rCombinacao = std::vector<qint32>;

// The errors the combination classes raise, with the texts of the class library that
// the player sees in the error box.
class CombinationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Combinatorics {
// Largest table a TCombinacoes builds; a bigger one counts as memory that cannot be
// allocated, so a careless n and k fail by the class's policy instead of exhausting
// the machine.
constexpr qint64 TableBudgetBytes = qint64(1) << 30;

// C(n, k) exactly, or nothing when it does not fit in 64 bits. 0 when k < 0 or k > n.
std::optional<qint64> exactCount(int n, int k);

// The k-subset of 0..n-1 (ascending 0-based indexes) at a position of the lexicographic
// walk of CombinationCursor. Needs C(n, k) to fit in 64 bits.
void unrank(qint64 rank, int n, int k, qint32 *indexes);
}

// Walks every k-subset of 0..n-1 in lexicographic order without storing them.
// k < 0, n < 0 or k > n give an empty walk; k = 0 gives one empty combination.
//
//   for (CombinationCursor c(25, 15); !c.atEnd(); c.next())
//       use(c.indexes());
class CombinationCursor {
public:
    CombinationCursor(int n, int k);

    // C(n, k); throws CombinationError when it does not fit in 64 bits.
    qint64 count() const;

    bool atEnd() const { return m_atEnd; }
    // 0-based position of the current combination in the walk.
    qint64 position() const { return m_position; }
    // The current combination as k ascending 0-based indexes.
    const std::vector<qint32> &indexes() const { return m_idx; }
    // The current combination as numbers 1..n.
    rCombinacao numbers() const;

    // Steps to the next combination; false (and atEnd) after the last one.
    bool next();
    void reset();

private:
    int m_n;
    int m_k;
    bool m_atEnd;
    qint64 m_position = 0;
    std::vector<qint32> m_idx;
};

// The design both TCombinacoes share; built only through the two classes below.
class CombinationTableBase {
public:
    virtual ~CombinationTableBase();
    CombinationTableBase(const CombinationTableBase &) = delete;
    CombinationTableBase &operator=(const CombinationTableBase &) = delete;

    qint32 ElementCount() const { return m_n; }
    qint32 SubsetSize() const { return m_k; }
    qint32 CombinationCount() const { return m_count; }

    // Combination i (0-based) as k ascending numbers 1..n; a new array each call.
    // Throws CombinationError for a position outside 0..CombinationCount-1.
    rCombinacao GetCombination(qint32 i) const;
    // The same into a buffer of at least k values, for loops over big tables.
    void GetCombination(qint32 i, qint32 *out) const;

    // Bytes held by the table (for the benchmark and the tests of the budget).
    qint64 tableBytes() const { return m_tableBytes; }

protected:
    enum class Policy { EmptyOnFailure, RaiseOnFailure };
    // count: C(n, k) as the class computes it, already known to be below 2^63.
    CombinationTableBase(qint32 n, qint32 k, qint64 count, Policy policy);

private:
    void build(qint64 count);
    template <typename Index> void fill();
    template <typename Index> void read(qint32 i, qint32 *out) const;

    qint32 m_n = 0;
    qint32 m_k = 0;
    qint32 m_count = 0;
    int m_width = 1;   // bytes per stored index
    struct FreeTable {
        void operator()(std::uint8_t *p) const;
    };
    std::unique_ptr<std::uint8_t[], FreeTable> m_table;
    qint64 m_tableBytes = 0;
};

namespace clsGruposLotericos {
class TCombinacoes : public CombinationTableBase {
public:
    // Never raises for a table that cannot be built (count 0, table empty) except
    // when the count is 2^63 or more.
    TCombinacoes(qint32 n, qint32 k);
    // C(n, k) in extended floating point, rounded to the nearest integer; 1 for k < 0
    // or k > n. Throws CombinationError("Invalid floating point operation") from 2^63.
    static qint64 CountCombinations(qint32 n, qint32 k);
};
}

namespace clsCombina {
class TCombinacoes : public CombinationTableBase {
public:
    // Throws CombinationError for k < 0, a count above 2147483647 or a table that
    // cannot be allocated.
    TCombinacoes(qint32 n, qint32 k);
    // C(n, k) in 64-bit integers; 1 for k < 0 or k > n. Throws CombinationError when
    // the count does not fit in 64 bits.
    static qint64 CountCombinations(qint32 n, qint32 k);
};
}
