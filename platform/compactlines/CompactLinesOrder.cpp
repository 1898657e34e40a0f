// Text order: the order of a sorted list box, sorting, merging and searching.
#include "CompactLines.h"

#include "ParallelRanges.h"
#include <algorithm>
#include <atomic>
#include <array>
#include <cstring>
#include <functional>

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
// nothing and a plain byte comparison gives the same order, much faster. A whole game's
// list is looked through on every core (on one, its 143 MB held the window for 0.1 s).
bool hasUpperCase(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::atomic<bool> found{false};
    ParallelRanges::forPieces(
        bytes.size(), std::max(1, ParallelRanges::pieces(bytes.size(), 1 << 20)), 0, 1,
        [&](int, long long begin, long long end) {
            constexpr qsizetype Chunk = 1 << 16;
            for (qsizetype start = begin; start < end && !found.load(std::memory_order_relaxed); start += Chunk) {
                const qsizetype stop = std::min<qsizetype>(end, start + Chunk);
                unsigned acc = 0;
                for (qsizetype i = start; i < stop; ++i) {
                    const unsigned char c = p[i];
                    acc |= unsigned(static_cast<unsigned char>(c - 'A') < 26)
                         | (unsigned(static_cast<unsigned char>(c - 0xC0) < 31) & unsigned(c != 0xD7));
                }
                if (acc)
                    found = true;
            }
        });
    return found;
}

} // namespace

int CompactLines::compare(QByteArrayView a, QByteArrayView b)
{
    return compareFolded(a, b);
}

bool CompactLines::isSortedByText() const
{
    return tailInOrder(0, hasUpperCase(QByteArrayView(m_arena)));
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

// Stable sort of entries [from, end) on every core: runs sorted apart, then merged two by
// two, each round's merges cut among the cores. stop, when given, is asked between
// steps; true leaves the entries in an order of their own (every line still there).
template <class Entries, class Less>
static void sortEntries(Entries &entries, qsizetype from, Less less, const std::function<bool()> &stop = {})
{
    const auto first = entries.begin() + from;
    const qsizetype n = qsizetype(entries.size()) - from;
    constexpr qsizetype MinRun = 1 << 15;
    const int processors = ParallelRanges::processors();
    if (stop && stop())
        return;
    if (n < 2 * MinRun || processors < 2) {
        std::stable_sort(first, entries.end(), less);
        return;
    }
    // A power of two of runs, about two per core, for the stop to be asked often.
    int runs = 1;
    while (runs < 2 * processors && n / (runs * 2) >= MinRun)
        runs *= 2;
    std::vector<qsizetype> bounds(size_t(runs) + 1);
    for (int r = 0; r <= runs; ++r)
        bounds[size_t(r)] = n * r / runs;
    const bool stopped = [&] {
        std::atomic<bool> any{false};
        ParallelRanges::run(runs, [&](int r) {
            if (any.load(std::memory_order_relaxed) || (stop && stop())) {
                any = true;
                return;
            }
            std::stable_sort(first + bounds[size_t(r)], first + bounds[size_t(r) + 1], less);
        });
        return any.load();
    }();
    if (stopped)
        return;

    using Entry = typename Entries::value_type;
    std::vector<Entry, LargeBlocks::Unzeroed<Entry>> spare(static_cast<size_t>(n));
    Entry *src = &*first;
    Entry *dst = spare.data();
    // One merge of [lo, mid) and [mid, hi) cut in pieces: a piece ends at a line of the
    // left run and at the first line of the right run not before it, so each piece's
    // merge writes exactly its own stretch of the output, equals from the left first.
    struct Piece {
        qsizetype a0, a1, b0, b1, out;
    };
    for (int width = 1; width < runs; width *= 2) {
        if (stop && stop())
            return;
        std::vector<Piece> pieces;
        for (int r = 0; r < runs; r += 2 * width) {
            const qsizetype lo = bounds[size_t(r)];
            const qsizetype mid = bounds[size_t(std::min(runs, r + width))];
            const qsizetype hi = bounds[size_t(std::min(runs, r + 2 * width))];
            const int cuts = std::max(1, int((hi - lo) * processors / n));
            qsizetype a = lo, b = mid;
            for (int q = 1; q <= cuts; ++q) {
                const qsizetype a1 = q == cuts ? mid : lo + (mid - lo) * q / cuts;
                const qsizetype b1 = q == cuts ? hi : std::lower_bound(src + mid, src + hi, src[a1], less) - src;
                pieces.push_back({a, a1, b, b1, a + b - mid});
                a = a1;
                b = b1;
            }
        }
        ParallelRanges::run(int(pieces.size()), [&](int p) {
            const Piece &c = pieces[size_t(p)];
            std::merge(src + c.a0, src + c.a1, src + c.b0, src + c.b1, dst + c.out, less);
        });
        std::swap(src, dst);
    }
    if (src != &*first) {
        ParallelRanges::forPieces(n, processors, 0, 1, [&](int, long long begin, long long end) {
            std::copy(src + begin, src + end, &*first + begin);
        });
    }
}

namespace {

__extension__ typedef unsigned __int128 NumbersKey;

// The numbers of a line of `length` bytes laid out "dd dd ... dd"; 0 when no line of
// that length is.
int numbersIn(qsizetype length)
{
    return length >= 2 && (length + 1) % 3 == 0 ? int((length + 1) / 3) : 0;
}

// The line's two-digit numbers packed seven bits apiece, the first highest; false when
// the line is not "dd dd ... dd". Lines of one such length are in text order exactly
// when their keys are in order: the blanks stand at the same places, and two digits
// compare as the number they make.
bool packNumbers(const char *p, int numbers, NumbersKey &key)
{
    NumbersKey k = 0;
    for (int j = 0; j < numbers; ++j, p += 3) {
        const unsigned tens = unsigned(p[0] - '0'), units = unsigned(p[1] - '0');
        if (tens > 9 || units > 9 || (j + 1 < numbers && p[2] != ' '))
            return false;
        k = (k << 7) | NumbersKey(tens * 10 + units);
    }
    key = k;
    return true;
}

} // namespace

CompactLines::NumbersSort CompactLines::sortByNumbers(const std::function<bool()> &stop)
{
    const qsizetype n = m_count;
    const int numbers = numbersIn(m_length);
    int placeBits = 1;
    while ((qsizetype(1) << placeBits) < n)
        ++placeBits;
    if (m_words || n < 2 || numbers == 0 || 7 * numbers + placeBits > 128)
        return NumbersSort::NotSo;
    // The place below the numbers: equal lines keep their order, and every key is apart.
    std::vector<NumbersKey, LargeBlocks::Unzeroed<NumbersKey>> keys(static_cast<size_t>(n));
    std::atomic<bool> so{true};
    const qsizetype step = stride();
    const char *text = m_arena.constData();
    ParallelRanges::forPieces(n, std::max(1, ParallelRanges::pieces(n, 1 << 16)), 0, 1,
                              [&](int, long long begin, long long end) {
                                  for (qsizetype i = begin; i < end; ++i) {
                                      NumbersKey k;
                                      if (!packNumbers(text + i * step, numbers, k)) {
                                          so = false;
                                          return;
                                      }
                                      keys[size_t(i)] = (k << placeBits) | NumbersKey(i);
                                  }
                              });
    if (!so)
        return NumbersSort::NotSo;
    sortEntries(keys, 0, std::less<NumbersKey>(), stop);
    if (stop && stop())
        return NumbersSort::Stopped;

    // Only the places are kept (a quarter of the keys' bytes) while the lines are written
    // again: the list's peak stays that of its two texts.
    const NumbersKey placeMask = (NumbersKey(1) << placeBits) - 1;
    std::vector<qsizetype, LargeBlocks::Unzeroed<qsizetype>> places(static_cast<size_t>(n));
    ParallelRanges::forPieces(n, std::max(1, ParallelRanges::pieces(n, 1 << 16)), 0, 1,
                              [&](int, long long begin, long long end) {
                                  for (qsizetype i = begin; i < end; ++i)
                                      places[size_t(i)] = qsizetype(keys[size_t(i)] & placeMask);
                              });
    decltype(keys)().swap(keys);

    // The lines written again in their new order, each with its mark and the tag; pieces
    // end on 64 lines, so no two write one word of marks.
    const qsizetype length = m_length;
    Buffer arena;
    arena.reserve(n * length);
    char *out = arena.grow(n * length);
    std::vector<quint64> marks(m_marks.empty() ? 0 : size_t((n + 63) / 64));
    std::atomic<qsizetype> tag{-1};
    const int count = std::max(1, ParallelRanges::pieces(n, 1 << 15));
    ParallelRanges::run(count, [&](int p) {
        const qsizetype begin = p == 0 ? 0 : n * p / count / 64 * 64;
        const qsizetype end = p + 1 == count ? n : n * (p + 1) / count / 64 * 64;
        for (qsizetype i = begin; i < end; ++i) {
            const qsizetype from = places[size_t(i)];
            std::memcpy(out + i * length, text + from * step, size_t(length));
            if (!marks.empty() && isMarked(from))
                marks[size_t(i) >> 6] |= quint64(1) << (i & 63);
            if (from == m_tag)
                tag = i;
        }
    });
    m_arena = std::move(arena);
    m_gap = 0;
    m_garbage = 0;
    m_marks.swap(marks);
    m_tag = tag;
    return NumbersSort::Sorted;
}

template <class Entries, class Less>
static void mergeEntries(Entries &entries, qsizetype from, Less less)
{
    if (!std::is_sorted(entries.begin() + from, entries.end(), less))
        sortEntries(entries, from, less);
    const auto mid = entries.begin() + from;
    if (mid != entries.begin() && mid != entries.end() && less(*mid, *(mid - 1)))
        std::inplace_merge(entries.begin(), mid, entries.end(), less);
}

void CompactLines::layOutInOrder()
{
    if (!m_words || !m_longLengths.empty())
        return;
    const qsizetype n = qsizetype(m_entries.size());
    const int count = std::max(1, ParallelRanges::pieces(n, 1 << 15));
    // Each piece's bytes, then where each piece starts; pieces end on 64 lines, so no two
    // write one word of marks.
    std::vector<long long> bounds(size_t(count) + 1, n);
    bounds[0] = 0;
    for (int p = 1; p < count; ++p)
        bounds[size_t(p)] = std::clamp<long long>(n * p / count / 64 * 64, bounds[size_t(p - 1)], n);
    std::vector<qsizetype> starts(size_t(count) + 1, 0);
    std::vector<qsizetype> lengths(size_t(count) * 2, -2);   // -1: more than one length
    ParallelRanges::run(count, [&](int p) {
        qsizetype bytes = 0, length = -2;
        for (long long i = bounds[size_t(p)]; i < bounds[size_t(p) + 1]; ++i) {
            const qsizetype len = lengthOf(m_entries[size_t(i)]);
            bytes += len;
            length = length == -2 || length == len ? len : -1;
        }
        starts[size_t(p) + 1] = bytes;
        lengths[size_t(p) * 2] = length;
    });
    qsizetype length = -2;
    for (int p = 0; p < count; ++p) {
        starts[size_t(p) + 1] += starts[size_t(p)];
        const qsizetype l = lengths[size_t(p) * 2];
        if (l != -2)
            length = length == -2 || length == l ? l : -1;
    }
    const qsizetype total = starts[size_t(count)];
    int tags = 0;
    bool marked = false;
    for (const quint64 e : m_entries) {
        tags += (e & TagBit) ? 1 : 0;
        marked = marked || (e & MarkBit);
    }
    const bool uniform = length >= 0 && tags <= 1;
    Buffer arena;
    arena.reserve(std::max<qsizetype>(total, 1));
    char *out = arena.grow(total);
    std::vector<quint64> marks(uniform && marked ? size_t((n + 63) / 64) : 0);
    std::atomic<qsizetype> tag{-1};
    ParallelRanges::run(count, [&](int p) {
        qsizetype at = starts[size_t(p)];
        for (long long i = bounds[size_t(p)]; i < bounds[size_t(p) + 1]; ++i) {
            quint64 &e = m_entries[size_t(i)];
            const qsizetype len = lengthOf(e);
            if (len > 0)
                std::memcpy(out + at, m_arena.constData() + offsetOf(e), size_t(len));
            if (uniform) {
                if (e & MarkBit)
                    marks[size_t(i) >> 6] |= quint64(1) << (i & 63);
                if (e & TagBit)
                    tag = qsizetype(i);
            } else {
                e = (e & ~OffsetMask) | quint64(at);
            }
            at += len;
        }
    });
    m_arena = std::move(arena);
    m_garbage = 0;
    if (!uniform)
        return;
    decltype(m_entries)().swap(m_entries);
    m_words = false;
    m_count = n;
    m_length = length;
    m_gap = 0;
    m_tag = tag;
    m_marks.swap(marks);
}

bool CompactLines::sort(const std::function<bool()> &stop)
{
    if (count() < 2)
        return false;
    const bool folded = hasUpperCase(QByteArrayView(m_arena));
    if (tailInOrder(0, folded))
        return false;   // nothing moves: no words needed
    switch (sortByNumbers(stop)) {
    case NumbersSort::Sorted:
        return true;
    case NumbersSort::Stopped:
        return false;
    case NumbersSort::NotSo:
        break;
    }
    makeWords();
    if (folded)
        sortEntries(m_entries, 0, [this](quint64 a, quint64 b) { return compareFolded(view(a), view(b)) < 0; }, stop);
    else
        sortEntries(m_entries, 0, [this](quint64 a, quint64 b) { return compareBytes(view(a), view(b)) < 0; }, stop);
    if (stop && stop())
        return false;
    layOutInOrder();
    return true;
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
