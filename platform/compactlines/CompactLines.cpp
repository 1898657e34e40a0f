// The lines themselves: their two forms (one length without words, or a word per
// line), the changes, the marks and the tag. Texts and files are in
// CompactLinesText.cpp, the text order in CompactLinesOrder.cpp, the storage in
// CompactLinesBuffer.cpp.
#include "CompactLines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <numeric>
#include <utility>

// Tells whether a view starts inside the given buffer, so callers can copy it before the buffer
// moves or grows. std::less_equal is used because a plain comparison of pointers into unrelated
// blocks has no defined order. A start exactly at the end of the buffer also counts as inside.
bool CompactLines::pointsInto(QByteArrayView bytes, QByteArrayView buffer)
{
    if (bytes.isEmpty() || buffer.isEmpty())
        return false;
    const std::less_equal<const char *> le;
    return le(buffer.data(), bytes.data()) && le(bytes.data(), buffer.data() + buffer.size());
}

qsizetype CompactLines::lengthOf(quint64 e) const
{
    const quint64 len = (e >> LengthShift) & LongLength;
    // The highest value of the length field is no length but a sign that the true one is in
    // m_longLengths, keyed by the line's offset. Whoever changes such an offset must move the key
    // too.
    if (len != LongLength)
        return qsizetype(len);
    return m_longLengths.at(offsetOf(e));
}

qsizetype CompactLines::longestLine() const
{
    // Without words all lines have one length, so the first is as long as any. With words the
    // first of equals wins: lengths 3, 7, 7 give index 1. An empty list gives -1.
    if (!m_words)
        return m_count > 0 ? 0 : -1;
    qsizetype best = -1, longest = -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (const qsizetype n = lengthOf(m_entries[i]); n > longest)
            longest = n, best = qsizetype(i);
    return best;
}

quint64 CompactLines::makeEntry(qsizetype offset, qsizetype length)
{
    if (quint64(offset) + quint64(length) > OffsetMask)
        throw std::length_error("line list too large");
    // A length equal to LongLength must go to the table as well, since that field value is taken
    // as the sign. The range test above comes first, so a failure leaves no stray key in the
    // table.
    if (quint64(length) >= LongLength) {
        m_longLengths[quint64(offset)] = length;
        return quint64(offset) | (LongLength << LengthShift);
    }
    return quint64(offset) | (quint64(length) << LengthShift);
}

quint64 CompactLines::store(QByteArrayView bytes)
{
    // Appending may move the buffer and leave a view into it dangling, so such bytes are copied
    // out first. The copy lies elsewhere, so the second call goes straight through.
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
    // Only the books change here: the bytes stay in the buffer as garbage until compact(). The
    // length has to be read before the table key goes, and the caller must then replace or erase
    // the entry.
    m_garbage += lengthOf(e);
    if (((e >> LengthShift) & LongLength) == LongLength)
        m_longLengths.erase(offsetOf(e));
}

CompactLines::CompactLines(CompactLines &&other) noexcept
    : m_arena(std::move(other.m_arena))
    , m_words(other.m_words)
    , m_count(other.m_count)
    , m_length(other.m_length)
    , m_gap(other.m_gap)
    , m_tag(other.m_tag)
    , m_wordsWanted(other.m_wordsWanted)
    , m_marks(std::move(other.m_marks))
    , m_entries(std::move(other.m_entries))
    , m_longLengths(std::move(other.m_longLengths))
    , m_garbage(other.m_garbage)
{
    // The plain fields were copied, not moved, so the source would still claim lines whose buffer
    // is gone. Clearing it leaves a valid empty list.
    other.clear();
}

CompactLines &CompactLines::operator=(CompactLines &&other) noexcept
{
    if (this != &other) {
        m_arena = std::move(other.m_arena);
        m_words = other.m_words;
        m_count = other.m_count;
        m_length = other.m_length;
        m_gap = other.m_gap;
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
    // Everything that allocates is built in local containers and swapped in at the end, so a
    // failed allocation leaves the list in its old form.
    decltype(m_entries) entries;
    entries.reserve(size_t(std::max(m_count, m_wordsWanted)));
    entries.resize(size_t(m_count));
    std::unordered_map<quint64, qsizetype> longLengths;
    const qsizetype step = stride();
    if (quint64(m_length) >= LongLength) {
        for (qsizetype i = 0; i < m_count; ++i) {
            longLengths[quint64(i * step)] = m_length;
            entries[size_t(i)] = quint64(i * step) | (LongLength << LengthShift);
        }
    } else {
        const quint64 len = quint64(m_length) << LengthShift;
        for (qsizetype i = 0; i < m_count; ++i)
            entries[size_t(i)] = quint64(i * step) | len;
    }
    // The bytes between the lines stay in the buffer until it is compacted.
    m_garbage = m_arena.size() - m_count * m_length;
    if (m_tag >= 0)
        entries[size_t(m_tag)] |= TagBit;
    for (size_t w = 0; w < m_marks.size(); ++w)
        for (quint64 bits = m_marks[w]; bits; bits &= bits - 1)
            entries[w * 64 + size_t(std::countr_zero(bits))] |= MarkBit;
    decltype(m_marks)().swap(m_marks);
    m_entries.swap(entries);
    m_longLengths.swap(longLengths);
    m_words = true;
    m_count = m_length = m_gap = 0;
    m_tag = -1;
    m_wordsWanted = 0;
}

void CompactLines::closeUpGaps()
{
    if (m_words || m_gap == 0)
        return;
    char *data = m_arena.data();
    for (qsizetype i = 1; i < m_count; ++i)
        std::memmove(data + i * m_length, data + i * stride(), size_t(m_length));
    m_arena.truncate(m_count * m_length);
    m_gap = 0;
}

char *CompactLines::appendUniformBytes(const char *bytes, qsizetype lines, qsizetype length)
{
    Q_ASSERT(staysUniform(lines, length) && !pointsInto(QByteArrayView(bytes, bytes ? lines * length : 0), m_arena));
    // New lines are put directly behind the used bytes, which is the right place only when the
    // lines are packed. So the gaps close before the end of the buffer is read.
    closeUpGaps();
    const qsizetype n = lines * length;
    if (quint64(m_arena.size()) + quint64(n) > OffsetMask)
        throw std::length_error("line list too large");
    char *at = n > 0 ? m_arena.grow(n) : nullptr;
    if (bytes && n > 0)
        std::memcpy(at, bytes, size_t(n));
    if (lines > 0) {
        // The first lines fix the common length of the list. With null bytes the new room is left
        // for the caller to fill, and the address is null when there is nothing to write.
        if (m_count == 0)
            m_length = length;
        m_count += lines;
    }
    return at;
}

void CompactLines::append(QByteArrayView bytes)
{
    if (staysUniform(1, bytes.size())) {
        // Growing the buffer could free the very bytes being added, so a view into it is copied
        // first, as in store().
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
    // Without words a line's place follows from its number, so a line cannot go into the middle.
    // With words the bytes go to the end of the buffer and only the entry takes its place in the
    // order.
    makeWords();
    const quint64 e = store(bytes);
    m_entries.insert(m_entries.begin() + i, e);
}

void CompactLines::replace(qsizetype i, QByteArrayView bytes)
{
    Q_ASSERT(i >= 0 && i < count());
    if (staysUniform(1, bytes.size())) {
        // In place; like a line stored anew, it drops the tag.
        if (m_length > 0)
            std::memmove(m_arena.data() + i * stride(), bytes.data(), size_t(m_length));
        if (m_tag == i)
            m_tag = -1;
        return;
    }
    makeWords();
    const quint64 old = m_entries[size_t(i)];
    // The new text is stored before the old is given up, so a list that is too large throws with
    // the old line intact. The mark is carried over, the tag is not.
    const quint64 e = store(bytes);
    release(old);
    m_entries[size_t(i)] = e | (old & MarkBit);
    compactIfWasteful();
}

void CompactLines::remove(qsizetype i, qsizetype n)
{
    Q_ASSERT(i >= 0 && n >= 0 && i + n <= count());
    if (!m_words && (n == 0 || i + n == m_count)) {
        // The last lines go: the rest stays as it is.
        if (n == 0)
            return;
        if (i == 0) {
            clear();
            return;
        }
        m_count = i;
        dropMarksFrom(i);
        if (m_tag >= i)
            m_tag = -1;
        // The gap after the last kept line is left out: 3 lines of length 10 at stride 12 take 2 *
        // 12 + 10 = 34 bytes.
        const qsizetype size = (i - 1) * stride() + m_length;   // up to the end of line i - 1
        constexpr qsizetype Slack = 1 << 20;
        const qsizetype dropped = m_arena.size() - size;
        // shrinkTo is used only when the dropped part is over 1 MiB and larger than what stays.
        // Dropping 3 MiB and keeping 2 qualifies; dropping 3 and keeping 4 does not.
        if (dropped > Slack && dropped > size)
            m_arena.shrinkTo(size);
        else
            m_arena.truncate(size);
        return;
    }
    makeWords();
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
    // Swapping with an empty container gives the memory back, which clear() on a vector would not.
    // The list also returns to the form without words, so the next line may set a new common
    // length.
    decltype(m_entries)().swap(m_entries);
    m_longLengths.clear();
    m_garbage = 0;
    m_words = false;
    m_count = m_length = m_gap = 0;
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
    makeWords();
    const qsizetype base = m_arena.size();
    const qsizetype bytes = n * length;
    // This one test covers all the new lines, so the loop for ordinary lengths can write the words
    // directly. Long lines go through makeEntry because each needs its key in the table.
    if (quint64(base) + quint64(bytes) > OffsetMask)
        throw std::length_error("line list too large");
    char *at = bytes > 0 ? m_arena.grow(bytes) : nullptr;
    const size_t first = m_entries.size();
    m_entries.resize(first + size_t(n));
    if (quint64(length) >= LongLength) {
        for (qsizetype i = 0; i < n; ++i)
            m_entries[first + size_t(i)] = makeEntry(base + i * length, length);
    } else {
        const quint64 len = quint64(length) << LengthShift;
        quint64 *e = m_entries.data() + first;
        for (qsizetype i = 0; i < n; ++i)
            e[i] = quint64(base + i * length) | len;
    }
    return at;
}

char *CompactLines::spareRoom(qsizetype bytes)
{
    const qsizetype needed = m_arena.size() + std::max<qsizetype>(bytes, 0);
    if (quint64(needed) > OffsetMask)
        throw std::length_error("line list too large");
    // Growing by at least half keeps repeated small requests from copying the buffer each time:
    // with 90 of 100 bytes used, a request for 20 reserves 150, not 110. The size stays unchanged
    // until appendWritten takes the bytes in.
    if (needed > m_arena.capacity())
        m_arena.reserve(std::max(needed, m_arena.capacity() + m_arena.capacity() / 2));
    return m_arena.data() + m_arena.size();
}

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
    else
        closeUpGaps();   // within the buffer: `from` stays where it is
    // The lines lie back to back from `from`, which may be past the end of the used bytes. With 90
    // bytes used and `from` at 95 the gap is 5, and the text moves down by 5.
    const qsizetype base = m_arena.size();
    const qsizetype gap = from - (m_arena.constData() + base);
    Q_ASSERT(gap >= 0 && base + gap + total <= m_arena.capacity());
    char *at = m_arena.grow(total);   // within the spare room: no reallocation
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
    // Grows by at least half, so that many small calls do not move all the words each time. 990
    // entries at a capacity of 1000 plus 20 new ones reserve 1500.
    if (m_entries.size() + size_t(n) > m_entries.capacity())
        m_entries.reserve(std::max(m_entries.size() + size_t(n), m_entries.capacity() + m_entries.capacity() / 2));
    qsizetype offset = base;
    for (qsizetype i = 0; i < n; ++i) {
        m_entries.push_back(makeEntry(offset, qsizetype(lengths[i])));
        offset += qsizetype(lengths[i]);
    }
}

void CompactLines::squeeze()
{
    m_arena.squeeze();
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
    // The buffer would be read while it grows, and the entries while they are added to, so a list
    // appended to itself is copied first.
    if (&other == this) {
        const CompactLines copy = other;
        appendLines(copy);
        return;
    }
    if (!other.m_words && staysUniform(other.m_count, other.m_length)) {
        if (other.m_gap == 0) {
            appendUniformBytes(other.m_arena.constData(), other.m_count, other.m_length);
            return;
        }
        // The source has bytes between its lines, so they are copied one by one into packed room.
        // Lines without bytes give a null address, and the loop has nothing to do.
        char *at = appendUniformBytes(nullptr, other.m_count, other.m_length);
        for (qsizetype k = 0; at && k < other.m_count; ++k, at += other.m_length)
            std::memcpy(at, other.line(k).data(), size_t(other.m_length));
        return;
    }
    makeWords();
    // The other buffer comes over whole, with its offsets moved; that is one copy
    // instead of one per line.
    const qsizetype base = m_arena.size();
    if (quint64(base) + quint64(other.m_arena.size()) > OffsetMask)
        throw std::length_error("line list too large");
    m_arena.append(other.m_arena.constData(), other.m_arena.size());
    m_entries.reserve(m_entries.size() + size_t(other.count()));
    if (!other.m_words) {
        for (qsizetype k = 0; k < other.m_count; ++k)
            m_entries.push_back(makeEntry(base + k * other.stride(), other.m_length));
        m_garbage += other.m_arena.size() - other.m_count * other.m_length;   // the bytes between its lines
        return;
    }
    // Marks and tag belong to the other list and are left behind. Adding the base to the whole
    // word changes only the offset, because the size test above rules out a carry into the length.
    for (const quint64 e : other.m_entries)
        m_entries.push_back((e & ~(MarkBit | TagBit)) + quint64(base));
    for (const auto &[offset, length] : other.m_longLengths)
        m_longLengths[offset + quint64(base)] = length;
    m_garbage += other.m_garbage;
}

// --- marks ------------------------------------------------------------------------

void CompactLines::setMarked(qsizetype i, bool on)
{
    if (!m_words) {
        // A bit per line: marking leaves the lines as they are.
        const size_t w = size_t(i) >> 6;
        // The bits are made at the first mark, so an unmarked list pays nothing for them, and
        // clearing a bit that was never made needs no work. 130 lines take (130 + 63) / 64 = 3
        // words.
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

void CompactLines::removeMarked()
{
    if (!m_words) {
        if (markedCount() == 0)
            return;
        // Lines of one length close up in place: no word per line and no fresh pages,
        // which a list of many lines would pay for page by page.
        char *data = m_arena.data();
        qsizetype to = 0;
        qsizetype tag = -1;
        for (qsizetype i = 0; i < m_count; ++i) {
            if (isMarked(i))
                continue;
            if (i == m_tag)
                tag = to;
            if (to != i || m_gap != 0)
                std::memmove(data + to * m_length, data + i * stride(), size_t(m_length));
            ++to;
        }
        if (to == 0) {
            clear();
            return;
        }
        // The marks and the gap are reset only after the loop, since isMarked() and stride() read
        // them by the old line numbers.
        decltype(m_marks)().swap(m_marks);
        m_gap = 0;
        m_count = to;
        m_tag = tag;
        m_arena.truncate(to * m_length);
        return;
    }
    // remove_if asks about each entry exactly once, so each dropped line is released once and the
    // garbage count stays exact.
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

// --- tag and memory -----------------------------------------------------------------

void CompactLines::setTag(qsizetype i)
{
    if (!m_words) {
        // Without words there is one field for the tag, so tagging another line while one is held
        // needs the bit in the words.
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
    // Hands back the first tagged line and clears only that tag, so with several tags each call
    // gives the next one, and -1 ends it.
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
    return m_arena.size() + qsizetype(m_entries.size() * sizeof(quint64))
         + qsizetype(m_longLengths.size() * 4 * sizeof(quint64)) + qsizetype(m_marks.size() * sizeof(quint64));
}

void CompactLines::compactIfWasteful()
{
    constexpr qsizetype Slack = 1 << 20;
    // Compacting costs a pass over all lines, so it waits until the garbage is over 1 MiB and
    // outweighs the live bytes. In a 5 MiB buffer, 3 MiB of garbage triggers it and 2 MiB does
    // not.
    if (m_garbage > Slack && m_garbage > m_arena.size() - m_garbage)
        compact();
}

void CompactLines::compact()
{
    // Lines are moved down in buffer order, so every move goes to a lower address
    // and the buffer is rewritten in place.
    std::vector<quint32> order(m_entries.size());
    std::iota(order.begin(), order.end(), quint32(0));
    auto byOffset = [this](quint32 a, quint32 b) { return offsetOf(m_entries[a]) < offsetOf(m_entries[b]); };
    // Inserted and replaced lines have their bytes at the end of the buffer, out of line order.
    // Moving in line order could overwrite bytes still to be read. A list that was only appended
    // to is already in order and skips the sort.
    if (!std::is_sorted(order.begin(), order.end(), byOffset))
        std::sort(order.begin(), order.end(), byOffset);
    char *d = m_arena.data();
    std::unordered_map<quint64, qsizetype> longLengths;
    qsizetype w = 0;
    for (const quint32 idx : order) {
        const quint64 e = m_entries[idx];
        const qsizetype off = qsizetype(offsetOf(e));
        const qsizetype len = lengthOf(e);
        if (off != w && len > 0)
            std::memmove(d + w, d + off, size_t(len));
        // Only the offset changes; length, mark and tag stay in the word. Lines at offset 0 with
        // 10 bytes and offset 20 with 5 end up at 0 and 10, and the buffer shrinks to 15.
        m_entries[idx] = (e & ~OffsetMask) | quint64(w);
        if (((e >> LengthShift) & LongLength) == LongLength)
            longLengths[quint64(w)] = len;
        w += len;
    }
    m_arena.truncate(w);
    m_arena.squeeze();
    // The new table is swapped in only now, because lengthOf() needed the old offsets as keys
    // throughout the loop.
    m_longLengths.swap(longLengths);
    m_garbage = 0;
}
