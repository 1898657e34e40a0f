// Text order: the order of a sorted list box, sorting, merging and searching.
#include "CompactLines.h"

#include "ParallelRanges.h"
#include <algorithm>
#include <atomic>
#include <array>
#include <cstring>

namespace {

// Latin-1 letters folded to lower case; every other byte maps to itself.
constexpr std::array<unsigned char, 256> makeFold()
{
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        int f = c;
        if (c >= 'A' && c <= 'Z')
            f = c + 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            f = c + 32;
        t[size_t(c)] = static_cast<unsigned char>(f);
    }
    return t;
}
constexpr std::array<unsigned char, 256> Fold = makeFold();

int compareFolded(QByteArrayView a, QByteArrayView b)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a.data());
    const auto *pb = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        const unsigned char ca = Fold[pa[i]], cb = Fold[pb[i]];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (n > 0) {
        const int r = std::memcmp(a.data(), b.data(), size_t(n));
        if (r != 0)
            return r < 0 ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// True when some byte is an upper-case Latin-1 letter; without one, folding changes
// nothing and a plain byte comparison gives the same order, much faster.
bool hasUpperCase(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    constexpr qsizetype Chunk = 1 << 16;
    for (qsizetype start = 0; start < n; start += Chunk) {
        const qsizetype end = std::min(n, start + Chunk);
        unsigned acc = 0;
        for (qsizetype i = start; i < end; ++i) {
            const unsigned char c = p[i];
            acc |= unsigned(static_cast<unsigned char>(c - 'A') < 26)
                 | (unsigned(static_cast<unsigned char>(c - 0xC0) < 31) & unsigned(c != 0xD7));
        }
        if (acc)
            return true;
    }
    return false;
}

} // namespace

int CompactLines::compare(QByteArrayView a, QByteArrayView b)
{
    return compareFolded(a, b);
}

bool CompactLines::isSortedByText() const
{
    return tailInOrder(0, true);
}

bool CompactLines::tailInOrder(qsizetype from, bool folded) const
{
    const qsizetype first = std::max<qsizetype>(from, 1);
    const qsizetype n = count() - first;
    // A whole game's list is read on every core: each piece compares its lines with the
    // line before them, the last of the previous piece included.
    std::atomic<bool> inOrder{true};
    ParallelRanges::forPieces(n, std::max(1, ParallelRanges::pieces(n, 1 << 16)), 0, 1,
                              [&](int, long long begin, long long end) {
                                  for (qsizetype i = first + begin; i < first + end; ++i) {
                                      if (((i - first - begin) & 0xFFF) == 0 && !inOrder.load(std::memory_order_relaxed))
                                          return;
                                      const int c = folded ? compareFolded(line(i), line(i - 1))
                                                           : compareBytes(line(i), line(i - 1));
                                      if (c < 0) {
                                          inOrder = false;
                                          return;
                                      }
                                  }
                              });
    return inOrder;
}

template <class Entries, class Less>
static bool sortEntries(Entries &entries, qsizetype from, Less less)
{
    const auto first = entries.begin() + from;
    if (std::is_sorted(first, entries.end(), less))
        return false;
    std::stable_sort(first, entries.end(), less);
    return true;
}

template <class Entries, class Less>
static void mergeEntries(Entries &entries, qsizetype from, Less less)
{
    sortEntries(entries, from, less);
    const auto mid = entries.begin() + from;
    if (mid != entries.begin() && mid != entries.end() && less(*mid, *(mid - 1)))
        std::inplace_merge(entries.begin(), mid, entries.end(), less);
}

bool CompactLines::sort()
{
    if (count() < 2)
        return false;
    const bool folded = hasUpperCase(QByteArrayView(m_arena));
    if (!m_words) {
        if (tailInOrder(0, folded))
            return false;   // nothing moves: no words needed
        makeWords();
    }
    if (folded)
        return sortEntries(m_entries, 0, [this](quint64 a, quint64 b) { return compareFolded(view(a), view(b)) < 0; });
    return sortEntries(m_entries, 0, [this](quint64 a, quint64 b) { return compareBytes(view(a), view(b)) < 0; });
}

void CompactLines::mergeTail(qsizetype from)
{
    if (from >= count())
        return;
    const bool folded = hasUpperCase(QByteArrayView(m_arena));
    if (!m_words) {
        if (tailInOrder(from, folded))
            return;   // nothing moves: no words needed
        makeWords();
    }
    if (folded)
        mergeEntries(m_entries, from, [this](quint64 a, quint64 b) { return compareFolded(view(a), view(b)) < 0; });
    else
        mergeEntries(m_entries, from, [this](quint64 a, quint64 b) { return compareBytes(view(a), view(b)) < 0; });
}

qsizetype CompactLines::sortedPosition(QByteArrayView bytes) const
{
    qsizetype lo = 0, hi = count();
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (compareFolded(bytes, line(mid)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

qsizetype CompactLines::indexOf(QByteArrayView bytes, qsizetype from) const
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < count(); ++i) {
        const QByteArrayView v = line(i);
        if (v.size() != bytes.size())
            continue;
        if (v.isEmpty() || std::memcmp(v.data(), bytes.data(), size_t(v.size())) == 0
            || compareFolded(v, bytes) == 0)
            return i;
    }
    return -1;
}
