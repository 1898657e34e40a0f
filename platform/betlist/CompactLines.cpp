/*
 * Keeps a long list of byte lines in one arena buffer, either as lines of one length, whose places
 * follow from their index, or as one 64-bit word per line holding offset, length, mark and tag. A
 * list starts without words; makeWords() changes it over once a line of another length, a new
 * order or a removal from the middle needs them, and clear() sets it back. Sorting moves words,
 * not bytes, and replaced or removed lines leave garbage that compact() later closes up. Pointers
 * and views into the arena hold only until the arena next changes.
 */
#include "CompactLines.h"
#include "ParallelRanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// Latin-1 letters folded to lower case; every other byte maps to itself.
constexpr std::array<unsigned char, 256> makeFold()
{
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        int f = c;
        // Both ranges lie 32 below their lower-case letters: 'A' (65) becomes 97 and 0xC9 becomes
        // 0xE9. 0xD7, the multiplication sign, sits among the capitals but is no letter, so it is
        // left out.
        if (c >= 'A' && c <= 'Z')
            f = c + 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            f = c + 32;
        t[size_t(c)] = static_cast<unsigned char>(f);
    }
    return t;
}
constexpr std::array<unsigned char, 256> Fold = makeFold();

// Orders without regard to case and returns -1, 0 or 1. Equal bytes skip the table, and a text
// that is the start of the other comes first, so "AB" sorts before "abc" and equals "ab".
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

// memcmp compares bytes as unsigned, as compareFolded() does, so both give one order when folding
// changes nothing. The length test keeps a null pointer of an empty view away from memcmp.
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
        // The inner loop has no branch, so it can be vectorised; the result is looked at once per
        // 64 KiB, which bounds the work done after the first capital is met.
        unsigned acc = 0;
        for (qsizetype i = start; i < end; ++i) {
            const unsigned char c = p[i];
            // Subtracting in unsigned char wraps smaller values round to large ones, so one
            // comparison tests both ends of a range: 'Z' gives 25 and passes, '@' gives 255 and
            // fails. 31 covers 0xC0 to 0xDE.
            acc |= unsigned(static_cast<unsigned char>(c - 'A') < 26)
                 | (unsigned(static_cast<unsigned char>(c - 0xC0) < 31) & unsigned(c != 0xD7));
        }
        if (acc)
            return true;
    }
    return false;
}

bool pointsInto(QByteArrayView bytes, QByteArrayView buffer)
{
    if (bytes.isEmpty() || buffer.isEmpty())
        return false;
    // The two pointers may belong to unrelated blocks, where the built-in <= has no specified
    // result; std::less_equal gives a total order. A view starting right at the buffer's end also
    // counts as inside, which costs a needless copy at worst.
    const std::less_equal<const char *> le;
    return le(buffer.data(), bytes.data()) && le(bytes.data(), buffer.data() + buffer.size());
}

// CR and LF bytes in a buffer, eight bytes at a time: the line count is known before
// the first line is stored, so the line table is allocated once.
std::pair<qsizetype, qsizetype> countBreaks(const char *p, qsizetype n)
{
    // Adding Low7 to the low seven bits of a byte sets its top bit unless they are all zero, and
    // at most reaches 0xFE, so nothing carries into the next byte. After the inversion only bytes
    // that matched keep their top bit; multiplying by Ones adds those flags up in the highest
    // byte, at most 8.
    constexpr quint64 Ones = 0x0101010101010101ULL;
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7FULL;
    auto matches = [](quint64 w, quint64 pattern) {
        const quint64 x = w ^ pattern;   // a zero byte where w holds the byte looked for
        const quint64 top = ~(((x & Low7) + Low7) | x | Low7);   // its top bit set
        return qsizetype((((top >> 7) * Ones) >> 56));           // summed without a popcount call
    };
    qsizetype cr = 0, lf = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        cr += matches(w, Ones * '\r');
        lf += matches(w, Ones * '\n');
    }
    // The last zero to seven bytes are counted singly, so nothing past the buffer is read.
    for (; i < n; ++i) {
        cr += p[i] == '\r';
        lf += p[i] == '\n';
    }
    return {cr, lf};
}

QString nativeName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Calls f(start, length, next) for each line of base[from, to) split at CR, LF or CR LF,
// next being where the line after it starts (a break at the very end adds no empty
// line); f returns false to stop before that line is taken. Returns where the walk
// stopped: to, or the start of the line f refused. The next CR and the next LF are
// looked up only once each is passed, so a text with one kind of break is read in one
// sweep.
template <class F>
qsizetype forEachLineOf(const char *base, qsizetype from, qsizetype to, F f)
{
    auto find = [&](qsizetype p, char c) -> qsizetype {
        if (p >= to)
            return to;
        const void *hit = std::memchr(base + p, c, size_t(to - p));
        return hit ? static_cast<const char *>(hit) - base : to;
    };
    // For "a\r\nb" the first CR is at 1 and the first LF at 2, so the first line is (0, 1) and the
    // next starts at 3. There both positions are behind, both searches run to the end and give 4,
    // and the last line is (3, 1).
    qsizetype nextCR = find(from, '\r');
    qsizetype nextLF = find(from, '\n');
    qsizetype p = from;
    while (p < to) {
        if (nextCR < p)
            nextCR = find(p, '\r');
        if (nextLF < p)
            nextLF = find(p, '\n');
        const qsizetype end = std::min(nextCR, nextLF);
        // CR LF is joined only when its LF lies before to. A caller that cuts a text between the
        // two would get an extra empty line at the start of the second part.
        qsizetype next = end >= to ? to : end + 1;
        if (end < to && base[end] == '\r' && next < to && base[next] == '\n')
            ++next;
        if (!f(p, end - p, next))
            return p;
        p = next;
    }
    return p;
}

} // namespace

// --- big blocks -----------------------------------------------------------------

namespace {
#ifdef __linux__
// From 4 MiB on, blocks are mapped straight from the system rather than taken from the heap; the
// buffer and the table of words share this limit.
constexpr size_t LargeBlock = size_t(4) << 20;
#else
constexpr size_t LargeBlock = ~size_t(0);
#endif
constexpr size_t HugePage = size_t(2) << 20;

size_t roundToHugePage(size_t bytes)
{
    // Works because HugePage is a power of two: 5 MiB becomes 6 MiB, while 4 MiB stays as it is.
    return (bytes + HugePage - 1) & ~(HugePage - 1);
}

#ifdef __linux__
void adviseHuge(void *p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    madvise(p, bytes, MADV_HUGEPAGE);   // a hint only: without it the pages are small
#endif
}

void *mapPages(size_t bytes)
{
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    adviseHuge(p, bytes);
    return p;
}
#endif
} // namespace

void *LargeBlocks::allocate(size_t bytes)
{
#ifdef __linux__
    // The size alone decides between mapping and heap, and deallocate() repeats the same test and
    // rounding, so it must be given the very size asked for here.
    if (bytes >= LargeBlock)
        return mapPages(roundToHugePage(bytes));
#endif
    return ::operator new(bytes);
}

void LargeBlocks::deallocate(void *p, size_t bytes) noexcept
{
#ifdef __linux__
    if (bytes >= LargeBlock) {
        munmap(p, roundToHugePage(bytes));
        return;
    }
#endif
    ::operator delete(p);
}

// --- buffer -------------------------------------------------------------------------

CompactLines::Buffer::Buffer(const Buffer &other)
{
    // The copy gets a block for the bytes in use, not for the spare capacity, and owns it even
    // when the source lives in an adopted array. An empty source allocates nothing.
    if (other.m_size > 0) {
        reallocate(other.m_size);
        std::memcpy(m_data, other.m_data, size_t(other.m_size));
        m_size = other.m_size;
    }
}

// Every field of the source is reset, so its destructor finds no block to free a second time.
CompactLines::Buffer::Buffer(Buffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
    , m_mapped(std::exchange(other.m_mapped, false))
    , m_adopted(std::exchange(other.m_adopted, QByteArray()))
{
}

// The argument is taken by value, so copying and moving both end here: the fields are swapped, and
// the old block goes when other is destroyed. An allocation that fails while copying does so
// before this object is touched.
CompactLines::Buffer &CompactLines::Buffer::operator=(Buffer other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_mapped, other.m_mapped);
    m_adopted.swap(other.m_adopted);
    return *this;
}

CompactLines::Buffer::~Buffer()
{
    release();
}

void CompactLines::Buffer::adopt(QByteArray &&bytes)
{
    release();
    if (bytes.isEmpty())
        return;   // a null array has no buffer of its own to take
    // The array stays the owner and m_data only points into it, so m_adopted not being null tells
    // the other methods that the block must be neither freed, unmapped nor resized by them
    // directly.
    m_adopted = std::move(bytes);
    m_data = const_cast<char *>(m_adopted.constData());   // read-only until data() is asked for
    m_size = m_capacity = m_adopted.size();
}

void CompactLines::Buffer::reallocate(qsizetype capacity)
{
    if (!m_adopted.isNull()) {
        // An adopted block can't be given to realloc or mremap. The array is set aside, the call
        // repeats itself on a now empty buffer to get an own block, and the bytes are copied over
        // before old lets go of them.
        const QByteArray old = std::exchange(m_adopted, QByteArray());
        const qsizetype size = m_size;
        m_data = nullptr;
        m_size = m_capacity = 0;
        reallocate(capacity);
        const qsizetype keep = std::min(size, capacity);
        if (keep > 0)
            std::memcpy(m_data, old.constData(), size_t(keep));
        m_size = keep;
        return;
    }
    // From here on m_size stays as it was, so callers must not ask for less than the bytes in use.
    const size_t keep = size_t(std::min(m_size, capacity));
#ifdef __linux__
    if (size_t(capacity) >= LargeBlock) {
        const size_t bytes = roundToHugePage(size_t(capacity));
        void *p;
        if (m_mapped) {
            // Moves the mapping's pages instead of copying their bytes, which makes growing a
            // large buffer cheap. The address may change, and on failure the old mapping is still
            // there when the exception leaves.
            p = mremap(m_data, size_t(m_capacity), bytes, MREMAP_MAYMOVE);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            adviseHuge(p, bytes);
        } else {
            // The new mapping is made and filled before the heap block is freed, so a failed mmap
            // leaves the buffer whole.
            p = mapPages(bytes);
            if (keep > 0)
                std::memcpy(p, m_data, keep);
            std::free(m_data);
        }
        m_data = static_cast<char *>(p);
        // For a mapping the capacity is its full rounded length, which is what mremap and munmap
        // are later given as its size.
        m_capacity = qsizetype(bytes);
        m_mapped = true;
        return;
    }
    if (m_mapped) {
        // The buffer has shrunk below LargeBlock and goes back to the heap; the mapping is dropped
        // only after its bytes are copied.
        void *p = std::malloc(size_t(std::max<qsizetype>(capacity, 1)));
        if (!p)
            throw std::bad_alloc();
        if (keep > 0)
            std::memcpy(p, m_data, keep);
        munmap(m_data, size_t(m_capacity));
        m_data = static_cast<char *>(p);
        m_capacity = capacity;
        m_mapped = false;
        return;
    }
#endif
    // With a null m_data this is a plain malloc. At least one byte is asked for, because a null
    // result for size zero would not tell failure from success.
    void *p = std::realloc(m_data, size_t(std::max<qsizetype>(capacity, 1)));
    if (!p)
        throw std::bad_alloc();
    m_data = static_cast<char *>(p);
    m_capacity = capacity;
}

void CompactLines::Buffer::reserve(qsizetype capacity)
{
    if (capacity > m_capacity)
        reallocate(capacity);
}

char *CompactLines::Buffer::grow(qsizetype n)
{
    const qsizetype needed = m_size + n;
    // Growing by half plus 4096 keeps many small appends from copying the buffer each time: a full
    // one of 4096 bytes that needs 100 more goes to 10240, not to 4196. The new bytes are not
    // initialised.
    if (needed > m_capacity)
        reallocate(std::max(needed, m_capacity + m_capacity / 2 + 4096));
    char *at = m_data + m_size;
    m_size = needed;
    return at;
}

void CompactLines::Buffer::append(const char *bytes, qsizetype n)
{
    if (n > 0)
        std::memcpy(grow(n), bytes, size_t(n));
}

void CompactLines::Buffer::shrinkTo(qsizetype size)
{
    // A size above the present one changes nothing here, so this can't expose bytes that were
    // never written.
    m_size = std::min(size, m_size);
    if (!m_adopted.isNull()) {
        // A big array gives its pages back in place.
        m_adopted.truncate(m_size);
        m_adopted.squeeze();
        // Squeezing may have moved the array's bytes, so the pointer and the capacity are read
        // anew.
        m_data = m_adopted.data();
        m_capacity = m_adopted.capacity();
        return;
    }
    squeeze();
}

void CompactLines::Buffer::squeeze()
{
    if (m_size == 0)
        release();
    else if (m_capacity > m_size)
        reallocate(m_size);
}

void CompactLines::Buffer::release()
{
    if (!m_adopted.isNull()) {
        m_adopted = QByteArray();
        m_data = nullptr;
        m_size = m_capacity = 0;
        return;
    }
#ifdef __linux__
    // A mapping and a heap block need different calls to give them back; free() accepts the null
    // pointer of a buffer that never had a block.
    if (m_mapped)
        munmap(m_data, size_t(m_capacity));
    else
#endif
        std::free(m_data);
    m_data = nullptr;
    m_size = m_capacity = 0;
    m_mapped = false;
}

// --- lines --------------------------------------------------------------------------

qsizetype CompactLines::lengthOf(quint64 e) const
{
    // The length field with all its bits set is no length but a sign that the real one stands in
    // m_longLengths under the line's offset.
    const quint64 len = (e >> LengthShift) & LongLength;
    if (len != LongLength)
        return qsizetype(len);
    return m_longLengths.at(offsetOf(e));
}

quint64 CompactLines::makeEntry(qsizetype offset, qsizetype length)
{
    // The end of the line must fit the offset field too, not just its start, so that the next line
    // stored behind it still has an offset that can be written.
    if (quint64(offset) + quint64(length) > OffsetMask)
        throw std::length_error("line list too large");
    // A length equal to LongLength goes aside as well, since that value is taken as the sign. The
    // offset serves as key: long lines hold bytes and don't overlap, so no two of them start at
    // the same place.
    if (quint64(length) >= LongLength) {
        m_longLengths[quint64(offset)] = length;
        return quint64(offset) | (LongLength << LengthShift);
    }
    return quint64(offset) | (quint64(length) << LengthShift);
}

quint64 CompactLines::store(QByteArrayView bytes)
{
    // Appending may move the arena and leave such a view pointing at freed memory, so the bytes
    // are copied out first. The second call gets a view outside the arena and goes straight on.
    if (pointsInto(bytes, m_arena)) {
        const QByteArray copy = bytes.toByteArray();
        return store(QByteArrayView(copy));
    }
    const qsizetype offset = m_arena.size();
    const quint64 e = makeEntry(offset, bytes.size());
    m_arena.append(bytes.data(), bytes.size());
    return e;
}

void CompactLines::release(quint64 e)
{
    // The bytes stay in the arena and are only counted as garbage. The length has to be read
    // before its record in m_longLengths is erased.
    m_garbage += lengthOf(e);
    if (((e >> LengthShift) & LongLength) == LongLength)
        m_longLengths.erase(offsetOf(e));
}

CompactLines::CompactLines(CompactLines &&other) noexcept
    : m_arena(std::move(other.m_arena))
    , m_words(other.m_words)
    , m_count(other.m_count)
    , m_length(other.m_length)
    , m_tag(other.m_tag)
    , m_wordsWanted(other.m_wordsWanted)
    , m_marks(std::move(other.m_marks))
    , m_entries(std::move(other.m_entries))
    , m_longLengths(std::move(other.m_longLengths))
    , m_garbage(other.m_garbage)
{
    // Moving leaves plain numbers such as m_count and m_length standing in the source; clearing
    // makes it a proper empty list that can be used again.
    other.clear();
}

CompactLines &CompactLines::operator=(CompactLines &&other) noexcept
{
    if (this != &other) {
        m_arena = std::move(other.m_arena);
        m_words = other.m_words;
        m_count = other.m_count;
        m_length = other.m_length;
        m_tag = other.m_tag;
        m_wordsWanted = other.m_wordsWanted;
        m_marks = std::move(other.m_marks);
        m_entries = std::move(other.m_entries);
        m_longLengths = std::move(other.m_longLengths);
        m_garbage = other.m_garbage;
        other.clear();
    }
    return *this;
}

void CompactLines::makeWords()
{
    if (m_words)
        return;
    decltype(m_entries) entries;
    entries.reserve(size_t(std::max(m_count, m_wordsWanted)));
    entries.resize(size_t(m_count));
    std::unordered_map<quint64, qsizetype> longLengths;
    if (quint64(m_length) >= LongLength) {
        for (qsizetype i = 0; i < m_count; ++i) {
            longLengths[quint64(i * m_length)] = m_length;
            entries[size_t(i)] = quint64(i * m_length) | (LongLength << LengthShift);
        }
    } else {
        const quint64 len = quint64(m_length) << LengthShift;
        for (qsizetype i = 0; i < m_count; ++i)
            entries[size_t(i)] = quint64(i * m_length) | len;
    }
    if (m_tag >= 0)
        entries[size_t(m_tag)] |= TagBit;
    for (size_t w = 0; w < m_marks.size(); ++w)
        for (quint64 bits = m_marks[w]; bits; bits &= bits - 1)
            entries[w * 64 + size_t(std::countr_zero(bits))] |= MarkBit;
    decltype(m_marks)().swap(m_marks);
    m_entries.swap(entries);
    m_longLengths.swap(longLengths);
    m_words = true;
    m_count = m_length = 0;
    m_tag = -1;
    m_wordsWanted = 0;
}

// Adds lines without touching any word. With null bytes the room is only taken, and the caller
// must fill it through the returned pointer, which is null when there are no bytes to write.
char *CompactLines::appendUniformBytes(const char *bytes, qsizetype lines, qsizetype length)
{
    Q_ASSERT(staysUniform(lines, length) && !pointsInto(QByteArrayView(bytes, bytes ? lines * length : 0), m_arena));
    const qsizetype n = lines * length;
    if (quint64(m_arena.size()) + quint64(n) > OffsetMask)
        throw std::length_error("line list too large");
    char *at = n > 0 ? m_arena.grow(n) : nullptr;
    if (bytes && n > 0)
        std::memcpy(at, bytes, size_t(n));
    if (lines > 0) {
        // The first lines of an empty list settle its length. Lines of length 0 are counted too,
        // though the arena doesn't grow for them; its size stays m_count * m_length.
        if (m_count == 0)
            m_length = length;
        m_count += lines;
    }
    return at;
}

void CompactLines::append(QByteArrayView bytes)
{
    if (staysUniform(1, bytes.size())) {
        // A line of this same list may be passed in, and growing the arena could free it halfway
        // through the copy.
        if (pointsInto(bytes, m_arena)) {
            const QByteArray copy = bytes.toByteArray();
            appendUniformBytes(copy.constData(), 1, copy.size());
        } else {
            appendUniformBytes(bytes.data(), 1, bytes.size());
        }
        return;
    }
    makeWords();
    m_entries.push_back(store(bytes));
}

void CompactLines::insert(qsizetype i, QByteArrayView bytes)
{
    Q_ASSERT(i >= 0 && i <= count());
    if (i == count() && staysUniform(1, bytes.size())) {
        append(bytes);
        return;
    }
    // Only the word is put in the middle; the bytes go to the end of the arena, so arena order and
    // list order can differ from here on.
    makeWords();
    const quint64 e = store(bytes);
    m_entries.insert(m_entries.begin() + i, e);
}

void CompactLines::replace(qsizetype i, QByteArrayView bytes)
{
    Q_ASSERT(i >= 0 && i < count());
    // The new bytes may be a view of another line of this list or of this very line, hence
    // memmove. The line's mark lives in the bitmap and stays.
    if (staysUniform(1, bytes.size())) {
        // In place; like a line stored anew, it drops the tag.
        if (m_length > 0)
            std::memmove(m_arena.data() + i * m_length, bytes.data(), size_t(m_length));
        if (m_tag == i)
            m_tag = -1;
        return;
    }
    makeWords();
    const quint64 old = m_entries[size_t(i)];
    // Stored before the old line is released, while bytes may still point at it. The mark passes
    // to the new word and the tag doesn't, as in the branch above.
    const quint64 e = store(bytes);
    release(old);
    m_entries[size_t(i)] = e | (old & MarkBit);
    compactIfWasteful();
}

void CompactLines::remove(qsizetype i, qsizetype n)
{
    Q_ASSERT(i >= 0 && n >= 0 && i + n <= count());
    // Without words a line's place is its index times m_length, so only a cut at the end leaves
    // the other lines where that sum finds them.
    if (!m_words && (n == 0 || i + n == m_count)) {
        // The last lines go: the rest stays as it is.
        if (n == 0)
            return;
        if (i == 0) {
            clear();
            return;
        }
        m_count = i;
        // Bits left behind would make lines appended later in these places appear marked, and
        // would be counted by markedCount().
        dropMarksFrom(i);
        if (m_tag >= i)
            m_tag = -1;
        const qsizetype size = i * m_length;
        constexpr qsizetype Slack = 1 << 20;
        // Memory is given back only when more than 1 MiB goes and that is more than what stays:
        // cutting 5 MiB down to 2 shrinks the block, cutting it to 4 just lowers the size and
        // keeps the room for new lines.
        const qsizetype dropped = m_arena.size() - size;
        if (dropped > Slack && dropped > size)
            m_arena.shrinkTo(size);
        else
            m_arena.truncate(size);
        return;
    }
    makeWords();
    // Each line is released while its word still exists, since the word holds the offset and
    // length needed to count the garbage.
    for (qsizetype k = i; k < i + n; ++k)
        release(m_entries[size_t(k)]);
    m_entries.erase(m_entries.begin() + i, m_entries.begin() + i + n);
    if (m_entries.empty())
        clear();
    else
        compactIfWasteful();
}

void CompactLines::clear()
{
    m_arena.release();
    decltype(m_entries)().swap(m_entries);
    m_longLengths.clear();
    m_garbage = 0;
    m_words = false;
    m_count = m_length = 0;
    m_tag = -1;
    m_wordsWanted = 0;
    decltype(m_marks)().swap(m_marks);
}

void CompactLines::dropMarksFrom(qsizetype from)
{
    const size_t words = size_t(from + 63) / 64;
    if (m_marks.size() > words)
        m_marks.resize(words);
    if ((from & 63) != 0 && size_t(from >> 6) < m_marks.size())
        m_marks[size_t(from >> 6)] &= (quint64(1) << (from & 63)) - 1;
}

void CompactLines::reserve(qsizetype lines, qsizetype bytes)
{
    // Without words the room for them is only noted, for the day they come.
    if (m_words)
        m_entries.reserve(m_entries.size() + size_t(std::max<qsizetype>(lines, 0)));
    else
        m_wordsWanted = std::max(m_wordsWanted, m_count + std::max<qsizetype>(lines, 0));
    m_arena.reserve(m_arena.size() + std::max<qsizetype>(bytes, 0));
}

char *CompactLines::appendUniform(qsizetype n, qsizetype length)
{
    n = std::max<qsizetype>(n, 0);
    if (staysUniform(n, length))
        return appendUniformBytes(nullptr, n, length);
    // The list can't stay without words, so each new line gets one, while the bytes still form a
    // single block the caller fills through the returned pointer.
    makeWords();
    const qsizetype base = m_arena.size();
    const qsizetype bytes = n * length;
    if (quint64(base) + quint64(bytes) > OffsetMask)
        throw std::length_error("line list too large");
    char *at = bytes > 0 ? m_arena.grow(bytes) : nullptr;
    const size_t first = m_entries.size();
    m_entries.resize(first + size_t(n));
    if (quint64(length) >= LongLength) {
        for (qsizetype i = 0; i < n; ++i)
            m_entries[first + size_t(i)] = makeEntry(base + i * length, length);
    } else {
        // Below LongLength the length bits are the same for the whole batch, so only the offset
        // changes and no line needs a record in m_longLengths.
        const quint64 len = quint64(length) << LengthShift;
        quint64 *e = m_entries.data() + first;
        for (qsizetype i = 0; i < n; ++i)
            e[i] = quint64(base + i * length) | len;
    }
    return at;
}

// Gives room behind the bytes in use without counting it as used. What is written there becomes
// part of the list only through appendWritten(), and must reach it before anything else makes the
// arena move.
char *CompactLines::spareRoom(qsizetype bytes)
{
    const qsizetype needed = m_arena.size() + std::max<qsizetype>(bytes, 0);
    if (quint64(needed) > OffsetMask)
        throw std::length_error("line list too large");
    // Growing by at least half keeps a run of small requests from moving the whole arena each
    // time.
    if (needed > m_arena.capacity())
        m_arena.reserve(std::max(needed, m_arena.capacity() + m_arena.capacity() / 2));
    return m_arena.data() + m_arena.size();
}

// Takes over n lines lying back to back at from, inside the room spareRoom() gave. They may start
// some way past the used end; the gap is closed by moving them down.
void CompactLines::appendWritten(const char *from, const quint32 *lengths, qsizetype n)
{
    qsizetype total = 0;
    bool oneLength = true;
    for (qsizetype i = 0; i < n; ++i) {
        total += qsizetype(lengths[i]);
        oneLength = oneLength && lengths[i] == lengths[0];
    }
    const bool uniform = oneLength && staysUniform(n, n > 0 ? qsizetype(lengths[0]) : 0);
    if (!uniform)
        makeWords();   // before the bytes move: a failure leaves the list as it was
    const qsizetype base = m_arena.size();
    const qsizetype gap = from - (m_arena.constData() + base);
    Q_ASSERT(gap >= 0 && base + gap + total <= m_arena.capacity());
    char *at = m_arena.grow(total);   // within the spare room: no reallocation
    // Source and target overlap when the gap is smaller than the batch, so this must be memmove.
    // With a gap of 16, every line simply slides down 16 bytes.
    if (gap > 0 && total > 0)
        std::memmove(at, at + gap, size_t(total));
    if (uniform) {
        if (n > 0) {
            if (m_count == 0)
                m_length = qsizetype(lengths[0]);
            m_count += n;
        }
        return;
    }
    // Reserving exactly what each batch needs would move the whole table on every call; asking for
    // at least half as much again keeps the cost spread out.
    if (m_entries.size() + size_t(n) > m_entries.capacity())
        m_entries.reserve(std::max(m_entries.size() + size_t(n), m_entries.capacity() + m_entries.capacity() / 2));
    qsizetype offset = base;
    for (qsizetype i = 0; i < n; ++i) {
        m_entries.push_back(makeEntry(offset, qsizetype(lengths[i])));
        offset += qsizetype(lengths[i]);
    }
}

void CompactLines::truncate(qsizetype from)
{
    from = std::clamp<qsizetype>(from, 0, count());
    if (from == count())
        return;
    remove(from, count() - from);
}

void CompactLines::appendLines(const CompactLines &other)
{
    if (other.isEmpty())
        return;
    // Appending grows the very buffer and table being read, so the list is copied first.
    if (&other == this) {
        const CompactLines copy = other;
        appendLines(copy);
        return;
    }
    if (!other.m_words && staysUniform(other.m_count, other.m_length)) {
        appendUniformBytes(other.m_arena.constData(), other.m_count, other.m_length);
        return;
    }
    makeWords();
    // The other buffer comes over whole, with its offsets moved; that is one copy
    // instead of one per line.
    const qsizetype base = m_arena.size();
    // With this check passed, adding base to a word below can't carry out of the offset field into
    // the length bits.
    if (quint64(base) + quint64(other.m_arena.size()) > OffsetMask)
        throw std::length_error("line list too large");
    m_arena.append(other.m_arena.constData(), other.m_arena.size());
    m_entries.reserve(m_entries.size() + size_t(other.count()));
    if (!other.m_words) {
        for (qsizetype k = 0; k < other.m_count; ++k)
            m_entries.push_back(makeEntry(base + k * other.m_length, other.m_length));
        return;
    }
    // A line at offset 40 joined to an arena of 1000 bytes gets offset 1040. Marks and tags belong
    // to the other list and aren't taken over; its garbage came along with the buffer and is added
    // to this count.
    for (const quint64 e : other.m_entries)
        m_entries.push_back((e & ~(MarkBit | TagBit)) + quint64(base));
    for (const auto &[offset, length] : other.m_longLengths)
        m_longLengths[offset + quint64(base)] = length;
    m_garbage += other.m_garbage;
}

void CompactLines::appendText(QByteArrayView text)
{
    if (text.isEmpty())
        return;
    if (pointsInto(text, m_arena)) {
        const QByteArray copy = text.toByteArray();
        appendText(QByteArrayView(copy));
        return;
    }
    const qsizetype from = m_arena.size();
    if (quint64(from) + quint64(text.size()) > OffsetMask)
        throw std::length_error("line list too large");
    makeWords();   // the breaks stay in the buffer between the lines
    m_arena.append(text.data(), text.size());
    splitInto(from, m_arena.size());
}

CompactLines CompactLines::fromText(QByteArray text)
{
    CompactLines lines;
    if (quint64(text.size()) > OffsetMask)
        throw std::length_error("line list too large");
    // A big text nobody else holds is split on several threads and its lines closed
    // up over their breaks, so the list takes no byte more than its lines.
    const bool own = text.isDetached() && text.size() >= qsizetype(LargeBlock);
    lines.m_arena.adopt(std::move(text));
    if (!own || !lines.splitClosingUp())
        lines.splitInto(0, lines.m_arena.size());
    return lines;
}

// Works in two passes: the first only reads and counts, the second moves the bytes. A false result
// can come only between them, so the arena is still whole for splitInto().
bool CompactLines::splitClosingUp()
{
    const qsizetype n = m_arena.size();
    char *data = m_arena.data();   // not shared: written in place
    const int count = std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 20));
    const std::vector<long long> bounds = ParallelRanges::lineBounds(data, n, count);
    struct Piece {
        qsizetype lines = 0;
        qsizetype bytes = 0;    // without the breaks
        bool longLine = false;
        qsizetype length = -1;  // of its first line
        bool oneLength = true;  // every line has that length
        qsizetype firstLine = 0;
        qsizetype to = 0;       // where its lines go
    };
    std::vector<Piece> pieces(static_cast<size_t>(count));
    ParallelRanges::run(count, [&](int p) {
        Piece &piece = pieces[size_t(p)];
        // Each piece is walked on its own, so the bounds must lie at line starts; a cut inside a
        // line or inside a CR LF would make lines that aren't in the text.
        forEachLineOf(data, bounds[size_t(p)], bounds[size_t(p) + 1], [&](qsizetype, qsizetype length, qsizetype) {
            ++piece.lines;
            piece.bytes += length;
            piece.longLine = piece.longLine || quint64(length) >= LongLength;
            if (piece.length < 0)
                piece.length = length;
            piece.oneLength = piece.oneLength && length == piece.length;
            return true;
        });
    });
    // Lines of one length need no words: known here, before any is allocated.
    qsizetype length = -1;
    bool uniform = true;
    for (const Piece &piece : pieces) {
        // A piece without lines has no length to compare, its -1 would spoil the test.
        if (piece.lines == 0)
            continue;
        if (length < 0)
            length = piece.length;
        uniform = uniform && piece.oneLength && piece.length == length;
    }
    qsizetype lines = 0, bytes = 0;
    for (Piece &piece : pieces) {
        // A long line needs a record in m_longLengths, and its length doesn't fit the word written
        // directly below. When all lines have one length no words are written, so long ones are
        // fine there.
        if (piece.longLine && !uniform)
            return false;   // kept aside by the one-thread split
        // These running sums give every piece its own stretch of the table and its final place in
        // the arena, so the threads never write to the same word and need no lock.
        piece.firstLine = lines;
        piece.to = bytes;
        lines += piece.lines;
        bytes += piece.bytes;
    }
    if (!uniform) {
        m_words = true;
        m_entries.resize(size_t(lines));
    }
    // Each piece closes its lines up at its own start, then the pieces move down in order.
    ParallelRanges::run(count, [&](int p) {
        // In "a\r\nbc\r\nd" the lines are written at 0, 1 and 3, which makes "abcd". The target
        // never passes the end of the line just read, so the walk still finds the later breaks
        // untouched. The word already holds the place the line will have after the pieces move
        // down.
        const Piece &piece = pieces[size_t(p)];
        quint64 *e = uniform ? nullptr : m_entries.data() + piece.firstLine;
        qsizetype at = bounds[size_t(p)];
        forEachLineOf(data, bounds[size_t(p)], bounds[size_t(p) + 1], [&](qsizetype start, qsizetype length, qsizetype) {
            if (start != at && length > 0)
                std::memmove(data + at, data + start, size_t(length));
            if (e)
                *e++ = quint64(piece.to + (at - bounds[size_t(p)])) | (quint64(length) << LengthShift);
            at += length;
            return true;
        });
    });
    // Has to run in order on one thread. A piece ends at its target where the next one's target
    // begins, which is never beyond where that next piece still lies, so nothing is overwritten
    // before it is moved.
    for (int p = 1; p < count; ++p)
        if (pieces[size_t(p)].bytes > 0)
            std::memmove(data + pieces[size_t(p)].to, data + bounds[size_t(p)], size_t(pieces[size_t(p)].bytes));
    m_arena.shrinkTo(bytes);
    m_garbage = 0;
    if (uniform) {
        m_count = lines;
        m_length = lines > 0 ? length : 0;
    }
    return true;
}

void CompactLines::splitInto(qsizetype from, qsizetype to)
{
    makeWords();
    const auto [cr, lf] = countBreaks(m_arena.constData() + from, to - from);
    // CR LF text has as many CR as LF, so the larger count is taken rather than the sum; the one
    // more is for a last line without a break. Text mixing both kinds may hold more lines, and
    // then the table grows as usual.
    m_entries.reserve(m_entries.size() + size_t(std::max(lf, cr) + 1));
    splitLines(from, to, true);
}

// Adds the lines found in [from, to) and returns where the next call must go on. Unless atEnd is
// set, a slice ending in "ab\r" keeps that line back: if the next slice starts with "\n", taking
// it now would turn that LF into an empty line.
qsizetype CompactLines::splitLines(qsizetype from, qsizetype to, bool atEnd)
{
    const char *base = m_arena.constData();
    return forEachLineOf(base, from, to, [&](qsizetype start, qsizetype length, qsizetype next) {
        const qsizetype end = start + length;
        // With more text to come, a line whose break is not all here yet waits.
        if (!atEnd && (end >= to || (end == to - 1 && base[end] == '\r')))
            return false;
        m_entries.push_back(makeEntry(start, length));
        m_garbage += next - end;
        return true;
    });
}

qsizetype CompactLines::wholeTextSize() const
{
    // Two bytes per line are for the CR LF that wholeText() writes after every line, the last
    // included: three lines of 5 bytes make 21.
    if (!m_words)
        return m_count * (m_length + 2);
    qsizetype size = 0;
    for (const quint64 e : m_entries)
        size += lengthOf(e) + 2;
    return size;
}

QByteArray CompactLines::wholeText() const
{
    QByteArray out(wholeTextSize(), Qt::Uninitialized);
    char *w = out.data();
    for (qsizetype i = 0, n = count(); i < n; ++i) {
        const QByteArrayView v = line(i);
        if (!v.isEmpty())
            std::memcpy(w, v.data(), size_t(v.size()));
        w += v.size();
        *w++ = '\r';
        *w++ = '\n';
    }
    return out;
}

bool CompactLines::writeTo(QIODevice &device) const
{
    // A device that takes fewer bytes than offered counts as failed; the rest isn't tried again.
    return writePieces([&device](QByteArrayView piece) { return device.write(piece.data(), piece.size()) == piece.size(); });
}

bool CompactLines::writePieces(const std::function<bool(QByteArrayView)> &put) const
{
    constexpr qsizetype Chunk = 1 << 20;
    std::vector<char> buffer(size_t(Chunk) + 2);
    qsizetype used = 0;
    // Nothing is passed on when the buffer is empty, so an empty list succeeds without a single
    // call to put.
    auto flush = [&]() {
        if (used == 0)
            return true;
        const bool ok = put(QByteArrayView(buffer.data(), used));
        used = 0;
        return ok;
    };
    for (qsizetype i = 0, n = count(); i < n; ++i) {
        const QByteArrayView v = line(i);
        // A line of 1 MiB or more goes out directly without being copied; what was gathered before
        // it is flushed first to keep the order.
        if (v.size() >= Chunk) {
            if (!flush() || !put(v) || !put(QByteArrayView("\r\n", 2)))
                return false;
            continue;
        }
        // The longest line that gets here has 1048575 bytes and takes 1048577 with its break,
        // which fits an emptied buffer of 1048578; that is what the two extra bytes are for.
        if (used + v.size() + 2 > Chunk && !flush())
            return false;
        char *at = buffer.data() + used;
        if (!v.isEmpty())
            std::memcpy(at, v.data(), size_t(v.size()));
        at[v.size()] = '\r';
        at[v.size() + 1] = '\n';
        used += v.size() + 2;
    }
    return flush();
}

void CompactLines::loadFile(const QString &fileName)
{
    const LinesReading r = readFile(fileName);
    if (!r.file.ok())
        throw LinesFileError(r.file.message);
}

// Reads into a local list and moves it into this one only at the end, so a failed read, or a file
// over a limit, leaves the present lines as they were. A maxLines of zero or less means no limit
// on lines.
CompactLines::LinesReading CompactLines::readFile(const QString &fileName, qint64 maxLines, qint64 maxBytes)
{
    LinesReading out;
    // The file's bytes go straight into the line buffer, split slice by slice while
    // they are still in the cache; the first slice tells how many lines to expect.
    CompactLines lines;
    lines.makeWords();   // the lines are split where they lie, between their breaks
    const QFileInfo info(fileName);
    // Anything but a regular file counts as size 0, which skips both the reservation and the
    // estimate below.
    const qint64 expected = info.isFile() ? info.size() : 0;
    if (expected > 0 && expected <= maxBytes && quint64(expected) <= OffsetMask)
        lines.m_arena.reserve(qsizetype(expected));
    qsizetype parsed = 0;
    bool estimated = false;
    PlayerFile::Options options;
    options.maxBytes = maxBytes;
    out.file = PlayerFile::read(
        fileName,
        [&](QByteArrayView slice) {
            if (quint64(lines.m_arena.size()) + quint64(slice.size()) > OffsetMask)
                throw std::length_error("line list too large");
            std::memcpy(lines.m_arena.grow(slice.size()), slice.data(), size_t(slice.size()));
            parsed = lines.splitLines(parsed, lines.m_arena.size(), false);
            // Done once, after the first complete line. If 64,000 bytes gave 2,000 lines, a line
            // takes 32 bytes, and a file of 3,200,000 gets room for about 102,000 words, 2 percent
            // over the estimate. The count above zero also keeps the division valid.
            if (!estimated && lines.count() > 0 && expected > 0) {
                estimated = true;
                const double perLine = double(parsed) / double(lines.count());
                lines.m_entries.reserve(size_t(double(expected) / perLine * 1.02) + 16);
            }
            // Returning false ends the reading, so a file with far too many lines isn't read to
            // its end.
            return maxLines <= 0 || lines.count() <= maxLines;
        },
        options);
    const auto estimate = [](qint64 linesRead, qint64 bytesRead, qint64 size) {
        return bytesRead > 0 ? qint64(double(linesRead) * double(size) / double(bytesRead)) : linesRead;
    };
    if (out.file.outcome == PlayerFile::Outcome::Stopped) {
        out.overLimit = true;
        // An estimate in proportion to the bytes read: 1,500 lines in 30,000 of 300,000 bytes give
        // 15,000. The limit was already passed, so the figure is never reported below maxLines +
        // 1.
        out.lines = qMax(maxLines + 1, estimate(lines.count(), out.file.bytesRead, out.file.size));
        return out;
    }
    if (out.file.outcome == PlayerFile::Outcome::TooLarge && maxLines > 0) {
        // Refused unread; its first slice tells about how many lines it holds.
        out.overLimit = true;
        CompactLines first;
        qint64 firstBytes = 0;
        PlayerFile::Options peek;
        // The size limit is lifted for this second reading, which would otherwise be refused like
        // the first; the callback stops it after one slice.
        peek.maxBytes = std::numeric_limits<qint64>::max();
        PlayerFile::read(
            fileName,
            [&](QByteArrayView slice) {
                firstBytes = slice.size();
                first.appendText(slice);
                return false;
            },
            peek);
        out.lines = estimate(first.count(), firstBytes, out.file.size);
        return out;
    }
    if (!out.file.ok())
        return out;
    // Takes the last line, which splitLines() held back while more text could still come.
    lines.splitLines(parsed, lines.m_arena.size(), true);
    out.lines = lines.count();
    // The limit is tested again because that last line wasn't counted before: with a limit of 3,
    // "a\nb\nc\nd" shows three lines during the reading and four only now.
    if (maxLines > 0 && lines.count() > maxLines) {
        out.overLimit = true;
        return out;
    }
    *this = std::move(lines);
    return out;
}

void CompactLines::saveFile(const QString &fileName) const
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so an existing file
    // keeps its contents when writing fails.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw LinesFileError(QStringLiteral("Não foi possível criar o arquivo \"%1\". %2")
                                 .arg(nativeName(fileName), file.errorString()));
    if (!writeTo(file) || !file.commit()) {
        // Read before cancelWriting(), which may put its own error in place of the real one.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw LinesFileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". %2").arg(nativeName(fileName), reason));
    }
}

void CompactLines::setMarked(qsizetype i, bool on)
{
    if (!m_words) {
        // A bit per line: marking leaves the lines as they are.
        const size_t w = size_t(i) >> 6;
        // The bitmap is made only when the first mark is set, and lines beyond its end count as
        // unmarked, so taking a mark off there has nothing to do.
        if (w >= m_marks.size()) {
            if (!on)
                return;
            m_marks.resize(size_t(m_count + 63) / 64, 0);
        }
        const quint64 bit = quint64(1) << (i & 63);
        m_marks[w] = on ? (m_marks[w] | bit) : (m_marks[w] & ~bit);
        return;
    }
    quint64 &e = m_entries[size_t(i)];
    e = on ? (e | MarkBit) : (e & ~MarkBit);
}

void CompactLines::clearMarks()
{
    if (!m_words) {
        decltype(m_marks)().swap(m_marks);
        return;
    }
    for (quint64 &e : m_entries)
        e &= ~MarkBit;
}

qsizetype CompactLines::markedCount() const
{
    if (!m_words) {
        qsizetype n = 0;
        for (quint64 w : m_marks)
            n += std::popcount(w);
        return n;
    }
    return std::count_if(m_entries.begin(), m_entries.end(), [](quint64 e) { return (e & MarkBit) != 0; });
}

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
    const qsizetype n = count();
    // Starting at from also compares that line with the one before it, so the seam is tested too.
    // Equal lines count as in order.
    for (qsizetype i = std::max<qsizetype>(from, 1); i < n; ++i) {
        const int c = folded ? compareFolded(line(i), line(i - 1)) : compareBytes(line(i), line(i - 1));
        if (c < 0)
            return false;
    }
    return true;
}

template <class Entries, class Less>
static bool sortEntries(Entries &entries, qsizetype from, Less less)
{
    const auto first = entries.begin() + from;
    // Tells the caller whether anything moved. The stable sort leaves lines that differ only in
    // case in the order they had.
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
    // Both halves are sorted by now, so one comparison at the seam shows whether they need
    // merging. The part before from must already be in this same order; among equal lines the
    // earlier ones stay first.
    if (mid != entries.begin() && mid != entries.end() && less(*mid, *(mid - 1)))
        std::inplace_merge(entries.begin(), mid, entries.end(), less);
}

bool CompactLines::sort()
{
    if (count() < 2)
        return false;
    // Looks at the whole arena, garbage included. A capital in a removed line only means the
    // slower comparison is used; the order comes out the same.
    const bool folded = hasUpperCase(QByteArrayView(m_arena));
    if (!m_words) {
        if (tailInOrder(0, folded))
            return false;   // nothing moves: no words needed
        makeWords();
    }
    // Marks and tags are bits of the words being moved, so they stay with their lines.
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

void CompactLines::removeMarked()
{
    if (!m_words) {
        if (markedCount() == 0)
            return;
        makeWords();   // lines leave the middle
    }
    // std::remove_if asks about every word exactly once, so each marked line is counted as garbage
    // once and loses its long-length record once.
    const auto keep = std::remove_if(m_entries.begin(), m_entries.end(), [this](quint64 e) {
        if (!(e & MarkBit))
            return false;
        release(e);
        return true;
    });
    m_entries.erase(keep, m_entries.end());
    if (m_entries.empty())
        clear();
    else
        compactIfWasteful();
}

// Finds the place behind any equal lines, so a new one lands after them: in "a", "b", "b", "c" the
// text "B" gets 3. The list must be sorted by compare().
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
        // Folding maps one byte to one byte, so lines of different length can't match and are
        // passed by without reading them.
        if (v.size() != bytes.size())
            continue;
        if (v.isEmpty() || std::memcmp(v.data(), bytes.data(), size_t(v.size())) == 0
            || compareFolded(v, bytes) == 0)
            return i;
    }
    return -1;
}

void CompactLines::setTag(qsizetype i)
{
    if (!m_words) {
        // Without words there is room for one tag only, held as an index. Tagging the same line
        // again changes nothing, while a different one needs the tag bits of the words.
        if (m_tag < 0 || m_tag == i) {
            m_tag = i;
            return;
        }
        makeWords();   // a second tag
    }
    m_entries[size_t(i)] |= TagBit;
}

qsizetype CompactLines::takeTag()
{
    if (!m_words)
        return std::exchange(m_tag, -1);
    // Gives the tagged lines from the front, one per call, each losing its tag as it is returned;
    // -1 means there are none left.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i] & TagBit) {
            m_entries[i] &= ~TagBit;
            return qsizetype(i);
        }
    }
    return -1;
}

qsizetype CompactLines::memoryBytes() const
{
    // Counts bytes and words in use, not spare capacity, and reckons 32 bytes for each record in
    // m_longLengths.
    return m_arena.size() + qsizetype(m_entries.size() * sizeof(quint64))
         + qsizetype(m_longLengths.size() * 4 * sizeof(quint64)) + qsizetype(m_marks.size() * sizeof(quint64));
}

void CompactLines::compactIfWasteful()
{
    // An arena of 5 MiB with 3 MiB of garbage is compacted, one with 2 MiB is not. The bytes moved
    // are thus always fewer than those given back, and small lists are left alone.
    constexpr qsizetype Slack = 1 << 20;
    if (m_garbage > Slack && m_garbage > m_arena.size() - m_garbage)
        compact();
}

void CompactLines::compact()
{
    // Lines are moved down in buffer order, so every move goes to a lower address
    // and the buffer is rewritten in place.
    std::vector<quint32> order(m_entries.size());
    // Sorts indexes rather than words, since after sort() or insert() the list order may differ
    // from the order in the buffer and has to survive.
    std::iota(order.begin(), order.end(), quint32(0));
    auto byOffset = [this](quint32 a, quint32 b) { return offsetOf(m_entries[a]) < offsetOf(m_entries[b]); };
    if (!std::is_sorted(order.begin(), order.end(), byOffset))
        std::sort(order.begin(), order.end(), byOffset);
    char *d = m_arena.data();
    // A second map is needed: a new offset may equal the old offset of a long line not yet
    // reached, whose length lengthOf() must still find in m_longLengths.
    std::unordered_map<quint64, qsizetype> longLengths;
    qsizetype w = 0;
    for (const quint32 idx : order) {
        const quint64 e = m_entries[idx];
        const qsizetype off = qsizetype(offsetOf(e));
        const qsizetype len = lengthOf(e);
        if (off != w && len > 0)
            std::memmove(d + w, d + off, size_t(len));
        // Only the offset bits change; length, mark and tag stay in the word.
        m_entries[idx] = (e & ~OffsetMask) | quint64(w);
        if (((e >> LengthShift) & LongLength) == LongLength)
            longLengths[quint64(w)] = len;
        w += len;
    }
    m_arena.truncate(w);
    m_arena.squeeze();
    m_longLengths.swap(longLengths);
    m_garbage = 0;
}
