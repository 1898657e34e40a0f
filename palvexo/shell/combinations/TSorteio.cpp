#include "TSorteio.h"
#include "Combinations.h"
#include "Random.h"
#include <QString>
#include <new>

TSorteio::TSorteio(qint32 min, qint32 max)
    : m_min(min), m_max(max)
{
    FillPool();
    Random::reseed();
}

TSorteio::~TSorteio() = default;

qint64 TSorteio::rangeSize() const
{
    return m_max < m_min ? 0 : qint64(m_max) - m_min + 1;
}

void TSorteio::ClearPool()
{
    m_remaining = 0;
    std::vector<char>().swap(m_present);
    std::vector<qint32>().swap(m_tree);
}

void TSorteio::FillPool()
{
    ClearPool();
    const qint64 size = rangeSize();
    if (size == 0)
        return;
    // A range far beyond any list the windows hold counts as memory that cannot be
    // allocated, like the combination tables.
    if (size * qint64(sizeof(char) + sizeof(qint32)) > Combinatorics::TableBudgetBytes)
        throw CombinationError("Out of memory");
    try {
        m_present.assign(std::size_t(size), 1);
        m_tree.assign(std::size_t(size) + 1, 0);
    } catch (const std::bad_alloc &) {
        ClearPool();
        throw CombinationError("Out of memory");
    }
    // Linear build of the counting tree over a full range.
    for (qint64 i = 1; i <= size; ++i) {
        m_tree[std::size_t(i)] += 1;
        const qint64 parent = i + (i & -i);
        if (parent <= size)
            m_tree[std::size_t(parent)] += m_tree[std::size_t(i)];
    }
    m_remaining = qint32(size);
}

void TSorteio::take(qint64 offset)
{
    m_present[std::size_t(offset)] = 0;
    const qint64 size = qint64(m_present.size());
    for (qint64 i = offset + 1; i <= size; i += i & -i)
        m_tree[std::size_t(i)] -= 1;
    --m_remaining;
}

qint32 TSorteio::DrawNumber()
{
    if (m_remaining <= 0)
        throw CombinationError("List index out of bounds (0)");
    qint32 p = Random::below(m_remaining);
    // Descend the counting tree to the (p+1)-th number still in the urn.
    const qint64 size = qint64(m_present.size());
    qint64 pos = 0;
    qint64 step = 1;
    while (step * 2 <= size)
        step *= 2;
    for (; step > 0; step /= 2) {
        const qint64 next = pos + step;
        if (next <= size && m_tree[std::size_t(next)] <= p) {
            pos = next;
            p -= m_tree[std::size_t(next)];
        }
    }
    take(pos);   // pos is the 0-based offset of the chosen number
    return qint32(m_min + pos);
}
