#include "Combinations.h"
#include <QString>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

const char *const RangeError = "Range check error";
const char *const OutOfMemory = "Out of memory";
const char *const InvalidFloat = "Invalid floating point operation";

constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();

// One odometer step to the next k-subset of 0..n-1; false when idx was the last one.
inline bool stepOdometer(qint32 *idx, int n, int k)
{
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i)
        --i;
    if (i < 0)
        return false;
    qint32 v = ++idx[i];
    for (int j = i + 1; j < k; ++j)
        idx[j] = ++v;
    return true;
}

// Big tables are written once, row after row: on Linux they are asked for in huge pages,
// which cuts the cost of touching tens of megabytes of fresh memory several times.
constexpr std::size_t HugePage = std::size_t(2) << 20;

std::uint8_t *allocateTable(qint64 bytes)
{
    if (bytes <= 0)
        return nullptr;
    const std::size_t size = std::size_t(bytes);
    if (size < HugePage)
        return static_cast<std::uint8_t *>(std::malloc(size));
    const std::size_t rounded = (size + HugePage - 1) / HugePage * HugePage;
    void *p = std::aligned_alloc(HugePage, rounded);
#ifdef MADV_HUGEPAGE
    if (p)
        madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<std::uint8_t *>(p);
}

} // namespace

void CombinationTableBase::FreeTable::operator()(std::uint8_t *p) const
{
    std::free(p);
}

namespace Combinatorics {

std::optional<qint64> exactCount(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return qint64(0);
    const int lo = std::min(k, n - k);
    // After step t the value is C(n - lo + t, t), an integer; the product is taken in
    // 128 bits so only a result beyond 64 bits fails.
    __int128 r = 1;
    for (int t = 1; t <= lo; ++t) {
        r = r * (n - lo + t) / t;
        if (r > std::numeric_limits<qint64>::max())
            return std::nullopt;
    }
    return qint64(r);
}

void unrank(qint64 rank, int n, int k, qint32 *indexes)
{
    // Counted from the end: the subsets after this one are those whose members, taken
    // from the first, can still grow.
    qint64 after = exactCount(n, k).value_or(0) - 1 - rank;
    int c = 0;
    for (int i = 0; i < k; ++i) {
        // The smallest c whose C(n - 1 - c, k - i) fits in what is left.
        while (exactCount(n - 1 - c, k - i).value_or(0) > after)
            ++c;
        indexes[i] = c;
        after -= exactCount(n - 1 - c, k - i).value_or(0);
        ++c;
    }
}

} // namespace Combinatorics

// ---------------------------------------------------------------------------------

CombinationCursor::CombinationCursor(int n, int k)
    : m_n(n), m_k(k), m_atEnd(n < 0 || k < 0 || k > n)
{
    reset();
}

qint64 CombinationCursor::count() const
{
    const auto c = Combinatorics::exactCount(m_n, m_k);
    if (!c)
        throw CombinationError(RangeError);
    return *c;
}

void CombinationCursor::reset()
{
    m_atEnd = m_n < 0 || m_k < 0 || m_k > m_n;
    m_position = 0;
    m_idx.clear();
    if (!m_atEnd) {
        m_idx.resize(std::size_t(m_k));
        for (int i = 0; i < m_k; ++i)
            m_idx[std::size_t(i)] = i;
    }
}

bool CombinationCursor::next()
{
    if (m_atEnd)
        return false;
    if (!stepOdometer(m_idx.data(), m_n, m_k)) {
        m_atEnd = true;
        return false;
    }
    ++m_position;
    return true;
}

rCombinacao CombinationCursor::numbers() const
{
    rCombinacao r(m_idx.size());
    for (std::size_t i = 0; i < m_idx.size(); ++i)
        r[i] = m_idx[i] + 1;
    return r;
}

// ---------------------------------------------------------------------------------

CombinationTableBase::CombinationTableBase(qint32 n, qint32 k, qint64 count, Policy policy)
    : m_n(n), m_k(k)
{
    try {
        build(count);
    } catch (const CombinationError &) {
        if (policy == Policy::RaiseOnFailure)
            throw;
        m_count = 0;
        m_table.reset();
        m_tableBytes = 0;
    }
}

CombinationTableBase::~CombinationTableBase() = default;

void CombinationTableBase::build(qint64 count)
{
    if (m_n < 0 || m_k < 0)
        throw CombinationError(RangeError);
    if (m_k > m_n) {
        // The count formula says 1 here, but no subset exists: an empty table.
        m_count = 0;
        return;
    }
    if (count > Int32Max)
        throw CombinationError(RangeError);

    m_width = m_n <= 256 ? 1 : (m_n <= 65536 ? 2 : 4);
    const qint64 bytes = count * m_k * m_width;   // count < 2^31, k * width < 2^33
    if (bytes > Combinatorics::TableBudgetBytes)
        throw CombinationError(OutOfMemory);
    m_table.reset(allocateTable(bytes));
    if (bytes > 0 && !m_table)
        throw CombinationError(OutOfMemory);
    m_tableBytes = bytes;
    m_count = qint32(count);
    if (m_count == 0 || m_k == 0)
        return;
    switch (m_width) {
    case 1: fill<std::uint8_t>(); break;
    case 2: fill<std::uint16_t>(); break;
    default: fill<std::uint32_t>(); break;
    }
}

template <typename Index>
void CombinationTableBase::fill()
{
    const int n = m_n, k = m_k;
    std::vector<qint32> work(static_cast<std::size_t>(k));
    qint32 *const idx = work.data();
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    // The output is written through its own pointer so the compiler need not assume
    // that the byte stores touch the odometer.
    Index *__restrict out = reinterpret_cast<Index *>(m_table.get());
    for (qint32 r = 0; r < m_count; ++r) {
        for (int j = 0; j < k; ++j)
            out[j] = Index(idx[j]);
        out += k;
        if (r + 1 < m_count)
            stepOdometer(idx, n, k);
    }
}

template <typename Index>
void CombinationTableBase::read(qint32 i, qint32 *out) const
{
    const auto *row = reinterpret_cast<const Index *>(m_table.get()) + qint64(i) * m_k;
    for (int j = 0; j < m_k; ++j)
        out[j] = qint32(row[j]) + 1;
}

void CombinationTableBase::GetCombination(qint32 i, qint32 *out) const
{
    if (i < 0 || i >= m_count)
        throw CombinationError(QStringLiteral("List index out of bounds (%1)").arg(i).toStdString());
    switch (m_width) {
    case 1: read<std::uint8_t>(i, out); break;
    case 2: read<std::uint16_t>(i, out); break;
    default: read<std::uint32_t>(i, out); break;
    }
}

rCombinacao CombinationTableBase::GetCombination(qint32 i) const
{
    if (i < 0 || i >= m_count)
        throw CombinationError(QStringLiteral("List index out of bounds (%1)").arg(i).toStdString());
    rCombinacao r(static_cast<std::size_t>(m_k));
    GetCombination(i, r.data());
    return r;
}

// ---------------------------------------------------------------------------------

namespace clsGruposLotericos {

qint64 TCombinacoes::CountCombinations(qint32 n, qint32 k)
{
    const qint64 m = qint64(n) - k;
    const qint64 hi = std::max<qint64>(k, m);
    const qint64 lo = std::min<qint64>(k, m);
    long double acc = 1.0L;
    for (qint64 f = n; f >= hi + 1; --f) {
        acc *= static_cast<long double>(f);
        if (std::isinf(acc))
            throw CombinationError(InvalidFloat);
    }
    for (qint64 d = lo; d >= 2; --d)
        acc /= static_cast<long double>(d);
    if (!(acc < 9223372036854775808.0L))
        throw CombinationError(InvalidFloat);
    return std::llrint(acc);
}

TCombinacoes::TCombinacoes(qint32 n, qint32 k)
    : CombinationTableBase(n, k, CountCombinations(n, k), Policy::EmptyOnFailure)
{
}

} // namespace clsGruposLotericos

namespace clsCombina {

qint64 TCombinacoes::CountCombinations(qint32 n, qint32 k)
{
    const qint64 m = qint64(n) - k;
    const qint64 hi = std::max<qint64>(k, m);
    const qint64 lo = std::min<qint64>(k, m);
    // The product is taken in 128 bits: a count that fits in 64 bits never overflows on
    // the way, and one that does not is refused instead of wrapping round.
    __int128 r = 1;
    qint64 t = 1;
    for (qint64 f = n; f >= hi + 1; --f) {
        r *= f;
        if (t <= lo)
            r /= t;
        ++t;
        if (r > std::numeric_limits<qint64>::max())
            throw CombinationError("Integer overflow");
    }
    return qint64(r);
}

TCombinacoes::TCombinacoes(qint32 n, qint32 k)
    : CombinationTableBase(n, k, CountCombinations(n, k), Policy::RaiseOnFailure)
{
}

} // namespace clsCombina
