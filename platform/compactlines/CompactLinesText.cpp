// Lines from texts and files, and the whole text back out.
#include "CompactLines.h"
#include "ByteOrderMark.h"
#include "LineBreaks.h"
#include "ParallelRanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "WholeSaveFile.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

namespace {

// CR and LF bytes in a buffer, eight bytes at a time: the line count is known before
// the first line is stored, so the line table is allocated once.
std::pair<qsizetype, qsizetype> countBreaks(const char *p, qsizetype n)
{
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

} // namespace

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
    const bool own = text.isDetached() && text.size() >= qsizetype(LargeBlocks::Threshold);
    lines.m_arena.adopt(std::move(text));
    if (!own || !lines.splitClosingUp())
        lines.splitInto(0, lines.m_arena.size());
    return lines;
}

CompactLines CompactLines::fromTextBetweenBreaks(QByteArray text)
{
    if (quint64(text.size()) > OffsetMask)
        throw std::length_error("line list too large");
    CompactLines lines;
    lines.m_arena.adopt(std::move(text));
    if (!lines.splitWhereTheyLie())
        lines.splitInto(0, lines.m_arena.size());
    return lines;
}

CompactLines CompactLines::fromJoinedLines(QByteArray text, qsizetype bytes, qsizetype count, qsizetype length,
                                           const std::vector<quint32> &lengths)
{
    CompactLines lines;
    if (quint64(bytes) > OffsetMask)
        throw std::length_error("line list too large");
    lines.m_arena.adopt(std::move(text));
    lines.m_arena.shrinkTo(bytes);
    if (lengths.empty()) {
        lines.m_count = count;
        lines.m_length = count > 0 ? length : 0;
        return lines;
    }
    lines.m_words = true;
    lines.m_entries.reserve(lengths.size());
    qsizetype at = 0;
    for (const quint32 l : lengths) {
        lines.m_entries.push_back(lines.makeEntry(at, l));
        at += l;
    }
    return lines;
}

CompactLines CompactLines::fromLinesApart(QByteArray text, qsizetype count, qsizetype length, qsizetype stride)
{
    Q_ASSERT(count >= 0 && length >= 0 && stride >= length);
    if (count <= 1 || stride == length)
        return fromJoinedLines(std::move(text), count * length, count, length);
    const qsizetype bytes = (count - 1) * stride + length;
    Q_ASSERT(bytes <= text.size());
    if (quint64(bytes) > OffsetMask)
        throw std::length_error("line list too large");
    CompactLines lines;
    lines.m_arena.adopt(std::move(text));
    lines.m_arena.shrinkTo(bytes);
    lines.m_count = count;
    lines.m_length = length;
    lines.m_gap = stride - length;
    return lines;
}

bool CompactLines::splitClosingUp()
{
    const qsizetype n = m_arena.size();
    char *data = m_arena.data();   // not shared: written in place
    const int count = std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 20));
    const std::vector<long long> bounds = ParallelRanges::lineBounds(data, n, count);
    struct alignas(ParallelRanges::Apart) Piece {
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
        LineBreaks::forEachLineOf(data, bounds[size_t(p)], bounds[size_t(p) + 1], [&](qsizetype, qsizetype length, qsizetype) {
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
        if (piece.lines == 0)
            continue;
        if (length < 0)
            length = piece.length;
        uniform = uniform && piece.oneLength && piece.length == length;
    }
    qsizetype lines = 0, bytes = 0;
    for (Piece &piece : pieces) {
        if (piece.longLine && !uniform)
            return false;   // kept aside by the one-thread split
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
        const Piece &piece = pieces[size_t(p)];
        quint64 *e = uniform ? nullptr : m_entries.data() + piece.firstLine;
        qsizetype at = bounds[size_t(p)];
        LineBreaks::forEachLineOf(data, bounds[size_t(p)], bounds[size_t(p) + 1], [&](qsizetype start, qsizetype length, qsizetype) {
            if (start != at && length > 0)
                std::memmove(data + at, data + start, size_t(length));
            if (e)
                *e++ = quint64(piece.to + (at - bounds[size_t(p)])) | (quint64(length) << LengthShift);
            at += length;
            return true;
        });
    });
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

bool CompactLines::splitWhereTheyLie()
{
    const qsizetype n = m_arena.size();
    const char *data = m_arena.constData();
    const int count = std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 20));
    const std::vector<long long> bounds = ParallelRanges::lineBounds(data, n, count);
    // Lines of one length one stride apart (a list of bets with its breaks) need no words.
    qsizetype length = -1, stride = -1;
    LineBreaks::forEachLineOf(data, 0, n, [&](qsizetype start, qsizetype l, qsizetype next) {
        length = l;
        stride = next - start;
        return false;
    });
    struct alignas(ParallelRanges::Apart) Piece {
        qsizetype lines = 0;
        qsizetype breaks = 0;   // bytes between its lines
        bool longLine = false;
        bool apart = true;      // line k at bounds + k * stride, of `length` bytes
        qsizetype firstLine = 0;
    };
    std::vector<Piece> pieces(static_cast<size_t>(count));
    ParallelRanges::run(count, [&](int p) {
        Piece &piece = pieces[size_t(p)];
        const qsizetype from = bounds[size_t(p)];
        // A piece starts where the one before ended: off the strides when that one's
        // last break was of another kind.
        piece.apart = stride > 0 && from % stride == 0;
        LineBreaks::forEachLineOf(data, from, bounds[size_t(p) + 1], [&](qsizetype start, qsizetype l, qsizetype next) {
            piece.apart = piece.apart && l == length && start == from + piece.lines * stride;
            ++piece.lines;
            piece.breaks += next - (start + l);
            piece.longLine = piece.longLine || quint64(l) >= LongLength;
            return true;
        });
    });
    qsizetype lines = 0, breaks = 0;
    bool apart = true;
    for (Piece &piece : pieces) {
        if (piece.longLine)
            return false;   // kept aside by the one-thread split
        piece.firstLine = lines;
        lines += piece.lines;
        breaks += piece.breaks;
        apart = apart && piece.apart;
    }
    if (apart && lines > 0) {
        m_words = false;
        m_count = lines;
        m_length = length;
        m_gap = stride - length;
        // The last break stays behind as room: a rewrite that lengthens the last line
        // then needs no buffer of its own.
        m_arena.truncate((lines - 1) * stride + length);
        return true;
    }
    makeWords();
    m_entries.resize(size_t(lines));
    ParallelRanges::run(count, [&](int p) {
        quint64 *e = m_entries.data() + pieces[size_t(p)].firstLine;
        LineBreaks::forEachLineOf(data, bounds[size_t(p)], bounds[size_t(p) + 1], [&](qsizetype start, qsizetype l, qsizetype) {
            *e++ = quint64(start) | (quint64(l) << LengthShift);
            return true;
        });
    });
    m_garbage = breaks;
    return true;
}

bool CompactLines::rewriteInPlace(qsizetype grow, const std::function<qsizetype(QByteArrayView, char *)> &rewrite)
{
    const qsizetype n = count();
    grow = std::max<qsizetype>(grow, 0);
    if (n == 0) {
        clearMarks();
        return true;
    }
    if (!m_longLengths.empty())
        return false;
    const qsizetype size = m_arena.size();
    const qsizetype end = size + grow;   // the last line may grow past the text
    if (quint64(end) > OffsetMask)
        return false;
    const auto startOf = [this](qsizetype i) { return qsizetype(line(i).data() - m_arena.constData()); };
    // Each piece writes its lines from where its first line starts: the bytes it writes
    // must never reach a line of its own not read yet, nor the next piece's first line.
    const int count = std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 15));
    struct alignas(ParallelRanges::Apart) Piece {
        qsizetype from = 0, to = 0;
        qsizetype start = 0;     // where its first line lies, and its lines go
        qsizetype written = 0;   // bytes its new lines take
        qsizetype room = 0;      // bytes its new lines may take
        qsizetype longest = 0;
        bool fits = true;
        qsizetype firstLength = -1;   // of its first new line
        bool uniform = true;          // every new line of that length
        std::vector<quint32> lengths;   // without words, once they differ
    };
    std::vector<Piece> parts(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p) {
        parts[size_t(p)].from = n * p / count;
        parts[size_t(p)].to = n * (p + 1) / count;
    }
    ParallelRanges::run(count, [&](int p) {
        Piece &piece = parts[size_t(p)];
        if (piece.from == piece.to)
            return;
        piece.start = startOf(piece.from);
        qsizetype at = piece.start;
        qsizetype previousEnd = piece.from > 0 ? startOf(piece.from - 1) + line(piece.from - 1).size() : 0;
        for (qsizetype i = piece.from; i < piece.to && piece.fits; ++i) {
            const QByteArrayView l = line(i);
            const qsizetype start = qsizetype(l.data() - m_arena.constData());
            const qsizetype next = i + 1 < n ? startOf(i + 1) : end;
            at += l.size() + grow;
            piece.longest = std::max(piece.longest, l.size() + grow);
            piece.fits = start >= previousEnd && at <= next && quint64(l.size() + grow) < LongLength;
            previousEnd = start + l.size();
        }
        piece.room = at - piece.start;
    });
    if (!std::all_of(parts.begin(), parts.end(), [](const Piece &p) { return p.fits; }))
        return false;
    const qsizetype past = parts.back().start + parts.back().room - size;   // room the last line may need
    if (past > 0)
        m_arena.grow(past);
    char *data = m_arena.data();
    ParallelRanges::run(count, [&](int p) {
        Piece &piece = parts[size_t(p)];
        std::vector<char> scratch(size_t(piece.longest) + 1);
        qsizetype at = piece.start;
        for (qsizetype i = piece.from; i < piece.to; ++i) {
            const qsizetype length = rewrite(line(i), scratch.data());
            Q_ASSERT(length >= 0 && length <= line(i).size() + grow);
            if (length > 0)
                std::memcpy(data + at, scratch.data(), size_t(length));
            if (m_words)
                m_entries[size_t(i)] = quint64(at - piece.start) | (quint64(length) << LengthShift);
            if (piece.firstLength < 0) {
                piece.firstLength = length;
            } else if (piece.uniform && length != piece.firstLength) {
                piece.uniform = false;
                // Without words the lengths are kept from here on; a list of one length
                // (nearly every one) never takes the room.
                if (!m_words) {
                    piece.lengths.reserve(size_t(piece.to - piece.from));
                    piece.lengths.assign(size_t(i - piece.from), quint32(piece.firstLength));
                }
            }
            if (!piece.uniform && !m_words)
                piece.lengths.push_back(quint32(length));
            at += length;
        }
        piece.written = at - piece.start;
    });
    // The pieces move down in order, each to where the one before it ends.
    qsizetype total = 0;
    for (Piece &piece : parts) {
        if (piece.written > 0 && piece.start != total)
            std::memmove(data + total, data + piece.start, size_t(piece.written));
        piece.start = total;
        total += piece.written;
    }
    const qsizetype first = std::find_if(parts.begin(), parts.end(), [](const Piece &p) { return p.from < p.to; })->firstLength;
    const bool oneLength = std::all_of(parts.begin(), parts.end(), [first](const Piece &p) {
        return p.from == p.to || (p.uniform && p.firstLength == first);
    });
    if (oneLength) {
        decltype(m_entries)().swap(m_entries);
        m_words = false;
        m_count = n;
        m_length = first;
    } else if (!m_words) {
        m_entries.resize(size_t(n));
        qsizetype at = 0;
        for (const Piece &piece : parts)
            for (qsizetype i = piece.from; i < piece.to; ++i) {
                const qsizetype length = piece.uniform ? piece.firstLength : qsizetype(piece.lengths[size_t(i - piece.from)]);
                m_entries[size_t(i)] = quint64(at) | (quint64(length) << LengthShift);
                at += length;
            }
        m_words = true;
    } else {
        for (const Piece &piece : parts)
            for (qsizetype i = piece.from; i < piece.to; ++i)
                m_entries[size_t(i)] += quint64(piece.start);
    }
    m_gap = 0;
    m_garbage = 0;
    m_tag = -1;
    decltype(m_marks)().swap(m_marks);
    m_arena.shrinkTo(total);
    return true;
}

bool CompactLines::growIntoBreaks(char c)
{
    if (m_words || m_count == 0 || m_gap < 1)
        return false;
    const qsizetype n = m_count, stride = m_length + m_gap;
    // The last line's break may be missing (a file without one at its end).
    const qsizetype end = (n - 1) * stride + m_length + 1;
    if (quint64(end) > OffsetMask)
        return false;
    if (m_arena.size() < end)
        m_arena.grow(end - m_arena.size());
    char *data = m_arena.data();
    const qsizetype length = m_length;
    ParallelRanges::forPieces(n, std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 16)), 0, 1,
                              [&](int, long long begin, long long stop) {
                                  for (qsizetype i = begin; i < stop; ++i)
                                      data[i * stride + length] = c;
                              });
    ++m_length;
    --m_gap;
    return true;
}

void CompactLines::splitInto(qsizetype from, qsizetype to)
{
    makeWords();
    const auto [cr, lf] = countBreaks(m_arena.constData() + from, to - from);
    m_entries.reserve(m_entries.size() + size_t(std::max(lf, cr) + 1));
    splitLines(from, to, true);
}

qsizetype CompactLines::splitLines(qsizetype from, qsizetype to, bool atEnd)
{
    const char *base = m_arena.constData();
    return LineBreaks::forEachLineOf(base, from, to, [&](qsizetype start, qsizetype length, qsizetype next) {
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
    return writePieces([&device](QByteArrayView piece) { return device.write(piece.data(), piece.size()) == piece.size(); });
}

CompactLines::Writing CompactLines::writeTo(QIODevice &device,
                                            const std::function<bool(qint64, qint64)> &keepGoing) const
{
    const qint64 total = wholeTextSize();
    qint64 done = 0;
    bool stopped = false;
    const bool written = writePieces([&](QByteArrayView piece) {
        if (!keepGoing(done, total)) {
            stopped = true;
            return false;
        }
        done += piece.size();
        return device.write(piece.data(), piece.size()) == piece.size();
    });
    return stopped ? Writing::Stopped : written ? Writing::Done : Writing::Refused;
}

bool CompactLines::writePieces(const std::function<bool(QByteArrayView)> &put) const
{
    constexpr qsizetype Chunk = 1 << 20;
    std::vector<char> buffer(size_t(Chunk) + 2);
    qsizetype used = 0;
    auto flush = [&]() {
        if (used == 0)
            return true;
        const bool ok = put(QByteArrayView(buffer.data(), used));
        used = 0;
        return ok;
    };
    for (qsizetype i = 0, n = count(); i < n; ++i) {
        const QByteArrayView v = line(i);
        if (v.size() >= Chunk) {
            if (!flush() || !put(v) || !put(QByteArrayView("\r\n", 2)))
                return false;
            continue;
        }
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

CompactLines::LinesReading CompactLines::readListFile(const QString &fileName, qint64 maxLines, qint64 maxBytes,
                                                    bool quiet)
{
    const LinesReading r = readFile(fileName, maxLines, maxBytes, quiet);
    if (r.ok() && !isEmpty() && startsWithByteOrderMark(line(0)))
        replace(0, withoutByteOrderMark(line(0)).toByteArray());
    return r;
}

CompactLines::LinesReading CompactLines::readFile(const QString &fileName, qint64 maxLines, qint64 maxBytes,
                                                bool quiet)
{
    LinesReading out;
    if (maxLines <= 0) {
        // No count to stop at: the file is read whole, in pieces on several threads
        // straight into the buffer that keeps it, and its lines split where they lie.
        QByteArray text;
        PlayerFile::Options options;
        options.maxBytes = maxBytes;
        options.quiet = quiet;
        out.file = PlayerFile::readWhole(fileName, text, nullptr, options);
        if (!out.file.ok())
            return out;
        *this = fromTextBetweenBreaks(std::move(text));
        out.lines = count();
        return out;
    }
    // The file's bytes go straight into the line buffer, split slice by slice while
    // they are still in the cache; the first slice tells how many lines to expect.
    CompactLines lines;
    lines.makeWords();   // the lines are split where they lie, between their breaks
    const QFileInfo info(fileName);
    const qint64 expected = info.isFile() ? info.size() : 0;
    if (expected > 0 && expected <= maxBytes && quint64(expected) <= OffsetMask)
        lines.m_arena.reserve(qsizetype(expected));
    qsizetype parsed = 0;
    bool estimated = false;
    PlayerFile::Options options;
    options.maxBytes = maxBytes;
    options.quiet = quiet;
    out.file = PlayerFile::read(
        fileName,
        [&](QByteArrayView slice) {
            if (quint64(lines.m_arena.size()) + quint64(slice.size()) > OffsetMask)
                throw std::length_error("line list too large");
            std::memcpy(lines.m_arena.grow(slice.size()), slice.data(), size_t(slice.size()));
            parsed = lines.splitLines(parsed, lines.m_arena.size(), false);
            if (!estimated && lines.count() > 0 && expected > 0) {
                estimated = true;
                const double perLine = double(parsed) / double(lines.count());
                lines.m_entries.reserve(size_t(double(expected) / perLine * 1.02) + 16);
            }
            return maxLines <= 0 || lines.count() <= maxLines;
        },
        options);
    const auto estimate = [](qint64 linesRead, qint64 bytesRead, qint64 size) {
        return bytesRead > 0 ? qint64(double(linesRead) * double(size) / double(bytesRead)) : linesRead;
    };
    if (out.file.outcome == PlayerFile::Outcome::Stopped) {
        out.overLimit = true;
        out.lines = qMax(maxLines + 1, estimate(lines.count(), out.file.bytesRead, out.file.size));
        return out;
    }
    if (out.file.outcome == PlayerFile::Outcome::TooLarge && maxLines > 0) {
        // Refused unread; its first slice tells about how many lines it holds.
        out.overLimit = true;
        CompactLines first;
        qint64 firstBytes = 0;
        PlayerFile::Options peek;
        peek.maxBytes = std::numeric_limits<qint64>::max();
        peek.quiet = quiet;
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
    lines.splitLines(parsed, lines.m_arena.size(), true);
    out.lines = lines.count();
    if (maxLines > 0 && lines.count() > maxLines) {
        out.overLimit = true;
        return out;
    }
    *this = std::move(lines);
    return out;
}

bool CompactLines::saveFile(const QString &fileName, const std::function<bool(qint64, qint64)> &keepGoing) const
{
    WholeSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw LinesFileError(QStringLiteral("Não foi possível criar o arquivo \"%1\". %2")
                                 .arg(nativeName(fileName), file.reason()));
    const Writing written = keepGoing ? writeTo(file, keepGoing) : writeTo(file) ? Writing::Done : Writing::Refused;
    if (written == Writing::Stopped) {
        file.cancelWriting();   // the temporary file goes, the old one stays
        return false;
    }
    if (written == Writing::Refused || !file.commit()) {
        const QString reason = file.reason();
        file.cancelWriting();
        throw LinesFileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". %2").arg(nativeName(fileName), reason));
    }
    return true;
}
