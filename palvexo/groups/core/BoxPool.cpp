/*
 * Collects the distinct pieces of a game box into a sorted pool, writes for a line the pool
 * numbers it lacks, and cuts lines into items to drop repeats. A pool built from the box is handed
 * to a mirror object, which cuts it again into tokens and fixes each token's position; every line
 * is then marked against those positions and the unmarked ones are written out in pool order.
 * Short digit tokens are found by table slot and other tokens by hash, in both halves.
 */
#include "BoxPool.h"
#include "CompactLines.h"

#include <algorithm>
#include <array>

namespace Groups {

namespace {

// Bytes are widened from Latin-1 first, so accented letters fold their case as well as plain ones.
bool lessNoCase(const QByteArray &a, const QByteArray &b)
{
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) < 0;
}

bool sameNoCase(const QByteArray &a, const QByteArray &b)
{
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

// Pieces of up to three digits are counted in a table: the common case stays off the hash.
struct DistinctPieces {
    // Length is part of the slot, so "7", "07" and "007" stay three pieces, at 7, 10 + 7 = 17 and
    // 110 + 7 = 117.
    std::array<bool, 1110> small{};   // by length: 10 one-digit, 100 two-digit, 1000 three-digit
    QHash<QByteArray, bool> other;
    QByteArrayList otherOrder;

    void add(const char *p, qsizetype n)
    {
        if (n <= 3) {
            int value = 0;
            bool digits = true;
            for (qsizetype i = 0; i < n && digits; ++i) {
                digits = p[i] >= '0' && p[i] <= '9';
                value = value * 10 + (p[i] - '0');
            }
            if (digits) {
                small[size_t((n == 1 ? 0 : n == 2 ? 10 : 110) + value)] = true;
                return;
            }
        }
        // Longer pieces and those with a non-digit end here; otherOrder keeps the order of first
        // meeting, which the hash does not.
        QByteArray piece(p, n);
        if (!other.contains(piece)) {
            other.insert(piece, true);
            otherOrder << piece;
        }
    }

    QByteArrayList all() const
    {
        QByteArrayList out;
        for (int v = 0; v < 10; ++v)
            if (small[size_t(v)])
                out << QByteArray::number(v);
        for (int v = 0; v < 100; ++v)
            if (small[size_t(10 + v)])
                out << QByteArray::number(v).rightJustified(2, '0');
        for (int v = 0; v < 1000; ++v)
            if (small[size_t(110 + v)])
                out << QByteArray::number(v).rightJustified(3, '0');
        // Last and in box order: the stable sort in BoxNumberPool relies on this to keep the
        // spelling met first when two differ only in case.
        out << otherOrder;
        return out;
    }
};

bool isSeparator(char c)
{
    return uchar(c) <= ' ';
}

template <typename F>
void forEachToken(QByteArrayView text, F f)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && isSeparator(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !isSeparator(text[i]))
            ++i;
        if (i > start)
            f(text.sliced(start, i - start));
    }
}

} // namespace

QByteArrayList BoxNumberPool(const CompactLines &lines)
{
    DistinctPieces pieces;
    for (qsizetype r = 0; r < lines.count(); ++r) {
        // Lines are joined by blanks and cut at single blanks: only the blank separates.
        const QByteArrayView line = lines.line(r);
        const char *p = line.data();
        const qsizetype n = line.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype start = i;
            while (i < n && p[i] != ' ')
                ++i;
            if (i > start)
                pieces.add(p + start, i - start);
            // Steps over the blank that ended the piece; a run of blanks gives empty pieces, which
            // the test above skips.
            ++i;
        }
    }
    QByteArrayList pool = pieces.all();
    // Sorting must come first, since unique only compares neighbours. The order is that of text,
    // not of value: "10" stands before "9".
    std::stable_sort(pool.begin(), pool.end(), lessNoCase);
    pool.erase(std::unique(pool.begin(), pool.end(), sameNoCase), pool.end());
    return pool;
}

QString PoolTitle(qsizetype entries)
{
    return QStringLiteral("Todas as Pedras Usadas na Matriz Abaixo (") + QString::number(entries) + QLatin1Char(')');
}

namespace {

// Slot of a token of up to three digits in a table of 1,110 (by length, then value); -1: other.
int smallSlot(QByteArrayView t)
{
    if (t.size() < 1 || t.size() > 3)
        return -1;
    int value = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return (t.size() == 1 ? 0 : t.size() == 2 ? 10 : 110) + value;
}

} // namespace

LineMirror::LineMirror(const QByteArrayList &pool)
    : m_small(1110, -1)
{
    for (const QByteArray &entry : pool)
        forEachToken(entry, [this](QByteArrayView t) {
            // Earlier tokens are already in the tables here, so a repeat keeps its first position
            // and m_pool holds each token once.
            if (indexOf(t) >= 0)
                return;
            const int index = int(m_pool.size());
            m_pool << t.toByteArray();
            const int slot = smallSlot(t);
            if (slot >= 0)
                m_small[size_t(slot)] = index;
            else
                m_index.insert(t.toByteArray(), index);
        });
    // Sized once the pool is final; each flag belongs to the m_pool entry of the same index.
    m_seen.assign(size_t(m_pool.size()), 0);
}

int LineMirror::indexOf(QByteArrayView t) const
{
    const int slot = smallSlot(t);
    if (slot >= 0)
        return m_small[size_t(slot)];
    // The key borrows the view's bytes for this lookup alone, sparing a copy for each token.
    const auto it = m_index.constFind(QByteArray::fromRawData(t.data(), t.size()));
    return it == m_index.constEnd() ? -1 : it.value();
}

// Marks are kept in m_seen between the two passes, so one object cannot serve two threads at once.
// Pool 01 02 03 with line "02 09" gives "01 03": the unknown 09 marks nothing.
void LineMirror::mirror(QByteArrayView line, QByteArray &out)
{
    std::fill(m_seen.begin(), m_seen.end(), 0);
    forEachToken(line, [this](QByteArrayView t) {
        const int i = indexOf(t);
        if (i >= 0)
            m_seen[size_t(i)] = 1;
    });
    out.resize(0);
    for (qsizetype i = 0; i < m_pool.size(); ++i) {
        if (m_seen[size_t(i)])
            continue;
        if (!out.isEmpty())
            out += ' ';
        out += m_pool[i];
    }
}

CompactLines MirrorLines(const CompactLines &lines, const QByteArrayList &pool, bool blankAfterEach)
{
    LineMirror mirror(pool);
    CompactLines out;
    // Text room is reckoned at three bytes a number with half the pool left in each mirror: a pool
    // of 60 gives 3 * 60 / 2 + 1 = 91 bytes a line.
    out.reserve(lines.count(), lines.count() * (3 * pool.size() / 2 + 1));
    QByteArray line;
    for (qsizetype r = 0; r < lines.count(); ++r) {
        mirror.mirror(lines.line(r), line);
        // An empty mirror, from a line that holds the whole pool, stays empty.
        if (blankAfterEach && !line.isEmpty())
            line += ' ';
        out.append(QByteArrayView(line));
    }
    return out;
}

QByteArrayList SplitBoxItems(QByteArrayView line)
{
    QByteArrayList items;
    qsizetype i = 0;
    while (i < line.size()) {
        if (isSeparator(line[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (line[i] == '"') {
            // A quoted item runs to its closing quote, blanks included.
            qsizetype j = i + 1;
            // Without a closing quote j stops at the line's end, so the item takes the rest and
            // the outer loop finishes.
            while (j < line.size() && line[j] != '"')
                ++j;
            items << line.sliced(start + 1, j - start - 1).toByteArray();
            i = j + 1;
        } else {
            // A quote inside an item is an ordinary character here; only a leading one opens a
            // quoted item.
            while (i < line.size() && !isSeparator(line[i]))
                ++i;
            items << line.sliced(start, i - start).toByteArray();
        }
    }
    return items;
}

QByteArray WithoutRepeatedItems(QByteArrayView line)
{
    // Whole items are compared: "1" after "13" is no repeat.
    QByteArrayList kept;
    for (const QByteArray &item : SplitBoxItems(line))
        if (!kept.contains(item))
            kept << item;
    // The first occurrence keeps its place: "13 1 13" becomes "13 1". Quotes were removed by the
    // split and are not put back.
    return kept.join(' ').trimmed();
}

} // namespace Groups
