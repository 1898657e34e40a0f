#include "BetTextCheck.h"
#include "BetLineForms.h"
#include "BetLine.h"
#include "ByteOrderMark.h"
#include "Games.h"
#include "ParallelRanges.h"
#include "LargePages.h"
#include <algorithm>
#include <array>
#include <cstring>

using namespace BetLineForms;

namespace {

// What a piece of a received text holds once read: its lines, left where they came
// while each is kept as it came and as far from the one before as every other (its
// break being the rest), else closed up over their breaks at the piece's start; their
// numbers as bits, or the first line that is no bet.
struct alignas(ParallelRanges::Apart) ReceivedPiece {
    quint32 *masks = nullptr;        // the piece's room for masks, zeroed
    qsizetype room = 0;              // lines that room holds
    LargePages::ZeroedArray<quint32> spilled;   // its masks, when more lines came than its room holds
    qsizetype lines = 0;
    qsizetype counted = 0;           // lines passed: its bets, and a file's blank lines
    qsizetype bytes = 0;             // of its lines, one after another at the piece's start
    qsizetype firstLength = -1;
    qsizetype sameLength = 0;        // lines of firstLength before the first of another length
    std::vector<quint32> lengths;    // of the lines after those
    int numbers = 0;
    bool ascending = true;
    quint32 any[4] = {0, 0, 0, 0};   // the numbers of all its lines
    bool bad = false;
    BetLine::LineFault fault = BetLine::LineFault::None;
    bool empty = false;
    QByteArray badText;
    QString why;                     // a file's bad line: what is wrong with it
    bool cut = false;                // a NUL ended the text in this piece
    bool inPlace = true;             // line i at the piece's start + i * stride
    qsizetype stride = 0;            // 0: no line with a break yet
    bool unbroken = false;           // its last line has no break (the text's last)

    void took(qsizetype written, int count, bool inOrder, const quint32 *mask, int words)
    {
        numbers = std::max(numbers, count);
        ascending = ascending && inOrder;
        for (int w = 0; w < words; ++w)
            any[w] |= mask[w];
        ++lines;
        ++counted;
        bytes += written;
        if (firstLength < 0)
            firstLength = written;
        if (lengths.empty() && written == firstLength)
            ++sameLength;
        else
            lengths.push_back(quint32(written));
    }
};

// Reads one received line at data[start, start + length) and writes it as kept at
// data[at ..]: as it came, but with one blank where a run of blanks stands between two
// numbers. Its numbers: two digits each, of the game. False when it is no bet.
class ReceivedLines {
public:
    // file: the lines are a bet file's, read as a file's are (blank lines dropped, tabs as
    // blanks, one blank between numbers, no number twice); nullptr: a received text's.
    ReceivedLines(const std::array<bool, 101> &valid, int words, bool cutAtNul, const GameInfo *file = nullptr)
        : m_valid(valid), m_words(words), m_cutAtNul(cutAtNul), m_file(file)
    {
    }

    // Reads the lines of data[from, to) (which ends after a line break or at the text's
    // end) and writes them closed up from `from`. False at the first line that is no bet.
    bool lines(char *data, qsizetype from, qsizetype to, ReceivedPiece &piece) const
    {
        qsizetype at = from;
        qsizetype pos = from;
        while (pos < to && !piece.cut) {
            if (piece.lines == piece.room)
                spill(piece, to - pos);
            const qsizetype next = quickLine(data, from, pos, to, at, piece);
            if (next > pos) {
                pos = next;
                continue;
            }
            // Any other line, found and read the long way (in place, it is written where it stands).
            const auto [end, after] = lineAt(data, pos, to);
            const qsizetype before = piece.lines, bytesBefore = piece.bytes;
            if (!line(data, pos, end - pos, at, piece))
                return false;
            if (piece.inPlace && piece.lines == before && m_file) {
                at = closeUp(data, from, piece, before);   // a blank line: what follows is not in place
            } else if (piece.inPlace) {
                at = after;
                if (piece.lines > before && !stillInPlace(piece, piece.bytes - bytesBefore, after - pos, after > end && !piece.cut)) {
                    at = closeUp(data, from, piece, before);
                    const qsizetype written = piece.bytes - bytesBefore;
                    std::memmove(data + at, data + pos, size_t(written));
                    at += written;
                }
            }
            pos = after;
        }
        return true;
    }

    // A room guessed too small: the piece's masks go on in a block of their own, with
    // room for a line every three bytes of the rest (a line takes at least that).
    void spill(ReceivedPiece &piece, qsizetype rest) const
    {
        const qsizetype room = piece.lines + rest / 3 + 1;
        LargePages::ZeroedArray<quint32> more(size_t(room * m_words));
        if (piece.lines > 0)
            std::memcpy(more.data(), piece.masks, size_t(piece.lines * m_words) * sizeof(quint32));
        piece.spilled = std::move(more);
        piece.masks = piece.spilled.data();
        piece.room = room;
    }

    // Closes up the first n lines of a piece read in place (all of its first line's length,
    // `stride` apart) at its start; where the next line goes.
    static qsizetype closeUp(char *data, qsizetype from, ReceivedPiece &piece, qsizetype n)
    {
        piece.inPlace = false;
        for (qsizetype i = 1; i < n; ++i)
            std::memmove(data + from + i * piece.firstLength, data + from + i * piece.stride, size_t(piece.firstLength));
        return from + n * piece.firstLength;
    }

    // Any line: lines as they are kept come through quickLine first.
    bool line(char *data, qsizetype start, qsizetype length, qsizetype &at, ReceivedPiece &piece) const
    {
        quint32 *mask = piece.masks + piece.lines * m_words;
        return m_file ? fileLine(data, start, length, at, piece, mask) : slowLine(data, start, length, at, piece, mask);
    }

private:
    // Whether a line just taken in place, `written` bytes where it stands, `step` bytes
    // before the next line (broken: a break ends it; else it is the text's last), keeps
    // the piece's lines in place.
    static bool stillInPlace(ReceivedPiece &piece, qsizetype written, qsizetype step, bool broken)
    {
        const bool first = piece.lines == 1;
        if (!first && (written != piece.firstLength || piece.unbroken))
            return false;
        if (!broken) {
            piece.unbroken = true;
            return true;
        }
        if (first && piece.stride == 0)
            piece.stride = step;
        return step == piece.stride;
    }

    // A line as it is kept, two digits and one blank between numbers, read straight up
    // to its break: where the next line starts, or `pos` when it is some other line (or
    // the last one, without a break), left to line().
    qsizetype quickLine(char *data, qsizetype from, qsizetype pos, qsizetype to, qsizetype &at,
                        ReceivedPiece &piece) const
    {
        quint32 *mask = piece.masks + piece.lines * m_words;
        const KeptLine k = keptLine(data, pos, to, m_valid, m_file != nullptr, mask, m_words);
        if (k.next == pos)
            return pos;
        if (piece.inPlace) {
            if (piece.lines == 0)
                piece.stride = k.next - pos;
            if (k.length == (piece.lines == 0 ? k.length : piece.firstLength) && k.next - pos == piece.stride
                && !piece.unbroken) {
                at = k.next;
                piece.took(k.length, k.count, k.ascending, mask, m_words);
                return k.next;
            }
            at = closeUp(data, from, piece, piece.lines);
        }
        if (at != pos)
            std::memmove(data + at, data + pos, size_t(k.length));
        at += k.length;
        piece.took(k.length, k.count, k.ascending, mask, m_words);
        return k.next;
    }

    bool refuse(ReceivedPiece &piece, quint32 *mask, const char *p, qsizetype length, BetLine::LineFault fault,
                bool empty) const
    {
        std::fill(mask, mask + m_words, 0);
        piece.bad = true;
        piece.fault = fault;
        piece.empty = empty;
        piece.badText = QByteArray(p, length);
        return false;
    }

    // A file's line, written where it stands or closed up at `at`.
    bool fileLine(char *data, qsizetype start, qsizetype length, qsizetype &at, ReceivedPiece &piece,
                  quint32 *mask) const
    {
        LineBits bits{mask, m_words};
        qsizetype written = 0;
        if (!normalizeLine(QByteArrayView(data + start, length), *m_file, m_valid, data + at, written, piece.why, bits)) {
            std::fill(mask, mask + m_words, 0);
            piece.bad = true;
            return false;
        }
        if (written == 0) {
            ++piece.counted;   // a blank line: no bet
            return true;
        }
        at += written;
        piece.took(written, bits.count, bits.ascending, mask, m_words);
        return true;
    }

    bool slowLine(char *data, qsizetype start, qsizetype length, qsizetype &at, ReceivedPiece &piece,
                  quint32 *mask) const
    {
        using BetLine::LineFault;
        const char *p = data + start;
        if (m_cutAtNul) {
            if (const void *nul = std::memchr(p, '\0', size_t(length))) {
                // The text ends here: what stands before the NUL is its last line.
                piece.cut = true;
                const qsizetype before = static_cast<const char *>(nul) - p;
                return before == 0 || ReceivedLines(m_valid, m_words, false).line(data, start, before, at, piece);
            }
        }
        qsizetype b = 0, e = length;
        while (b < e && uchar(p[b]) <= ' ')
            ++b;
        while (e > b && uchar(p[e - 1]) <= ' ')
            --e;
        if (b == e)
            return refuse(piece, mask, p, length, LineFault::None, true);
        // Checked whole before any byte moves: a refused line is named as it came.
        int last = -1, count = 0;
        bool ascending = true;
        for (qsizetype i = b; i < e;) {
            const qsizetype first = i;
            while (i < e && p[i] >= '0' && p[i] <= '9')
                ++i;
            if (i == first || (i < e && p[i] != ' '))
                return refuse(piece, mask, p, length, LineFault::BadCharacter, false);
            if (i - first != 2)
                return refuse(piece, mask, p, length, LineFault::BadWidth, false);
            const int v = (p[first] - '0') * 10 + (p[first + 1] - '0');
            if (!m_valid[size_t(v == 0 ? 100 : v)])
                return refuse(piece, mask, p, length, LineFault::OutOfRange, false);
            mask[v >> 5] |= quint32(1) << (v & 31);
            ascending = ascending && v > last;
            last = v;
            ++count;
            while (i < e && p[i] == ' ')
                ++i;
        }
        // Written forwards: never past the byte being read, so in place.
        char *w = data + at;
        for (qsizetype i = 0; i < b; ++i)
            *w++ = p[i];
        for (qsizetype i = b; i < e; ++i)
            if (p[i] != ' ' || p[i - 1] != ' ')
                *w++ = p[i];
        for (qsizetype i = e; i < length; ++i)
            *w++ = p[i];
        const qsizetype written = w - (data + at);
        at += written;
        piece.took(written, count, ascending, mask, m_words);
        return true;
    }

    const std::array<bool, 101> &m_valid;
    int m_words;
    bool m_cutAtNul;
    const GameInfo *m_file;
};

} // namespace

namespace {

// A received text's lines, or (file) a bet file's: one pass over the text, in place.
BetBytesReading readLinesInPlace(QByteArray text, const GameInfo &game, TextEnd end, bool file)
{
    BetBytesReading r;
    const std::array<bool, 101> valid = validNumbers(game);
    const int words = BetMasks::wordsFor(highestCode(valid));
    const qsizetype n = text.size();
    char *data = n > 0 ? text.data() : nullptr;   // written in place: the list keeps these bytes
    // One pass: pieces that end at line breaks go to threads of their own, each checking
    // its lines, making their masks (at its own place in one zeroed block) and closing
    // the lines up at its start. The first bad line of the first piece that has one is
    // the one named.
    // Several pieces a processor, taken by the threads as they come free: a core the
    // window's thread holds meanwhile (a workbench being made) then holds back one small
    // piece, not an eighth of the text.
    const int count = int(std::min<long long>(n >> 20, 4LL * ParallelRanges::processors()));
    const std::vector<long long> bounds = ParallelRanges::lineBounds(data, n, count);
    std::vector<ReceivedPiece> pieces(bounds.size() - 1);
    // A text whose every piece starts a whole number of first lines in (a list of one line
    // length, as lists are sent) most likely holds that many lines before each piece: the
    // masks are then made where they stay, in a block of the text's lines. Else each piece
    // has room for a line every three bytes, and the masks move down once read.
    const qsizetype firstStride = [&]() -> qsizetype {
        const void *lf = n > 0 ? std::memchr(data, '\n', size_t(std::min<qsizetype>(n, 4096))) : nullptr;
        return lf ? static_cast<const char *>(lf) - data + 1 : 0;
    }();
    bool guessed = firstStride >= 3;
    for (size_t p = 1; guessed && p < pieces.size(); ++p)
        guessed = bounds[p] % firstStride == 0;
    std::vector<qsizetype> room(pieces.size() + 1, 0);   // masks' room before each piece
    for (size_t p = 0; p < pieces.size(); ++p)
        room[p + 1] = guessed ? (bounds[p + 1] == n ? (n + firstStride - 1) / firstStride : bounds[p + 1] / firstStride) * words
                              : room[p] + ((bounds[p + 1] - bounds[p]) / 3 + 1) * words;
    BetMasks &m = r.masks;
    m.masks = LargePages::ZeroedArray<quint32>(size_t(room.back()));
    const ReceivedLines reader(valid, words, end == TextEnd::AtFirstNul, file ? &game : nullptr);
    ParallelRanges::run(int(pieces.size()), [&](int p) {
        ReceivedPiece &piece = pieces[size_t(p)];
        piece.masks = m.masks.data() + room[size_t(p)];
        piece.room = (room[size_t(p) + 1] - room[size_t(p)]) / words;
        if (guessed)   // its pages taken at once, on its own thread
            LargePages::populate(piece.masks, size_t(piece.room * words) * sizeof(quint32));
        reader.lines(data, bounds[size_t(p)], bounds[size_t(p) + 1], piece);
    });
    qsizetype lines = 0, bytes = 0, counted = 0;
    size_t used = 0;   // pieces that hold the text
    bool oneLength = true;
    qsizetype length = -1;
    for (const ReceivedPiece &piece : pieces) {
        if (piece.bad) {
            r.badLine = int(counted + piece.counted + 1);
            r.message = file ? QStringLiteral("A linha %1 do arquivo não é uma aposta: %2").arg(r.badLine).arg(piece.why)
                             : badLineMessage(lines + piece.lines, piece.fault, piece.empty, QString::fromLatin1(piece.badText), game);
            r.masks = BetMasks();
            return r;
        }
        ++used;
        counted += piece.counted;
        lines += piece.lines;
        bytes += piece.bytes;
        m.numbers = std::max(m.numbers, piece.numbers);
        m.ascending = m.ascending && piece.ascending;
        for (int c = 0; c < 100; ++c)
            m.used[size_t(c)] = m.used[size_t(c)] || ((piece.any[c >> 5] >> (c & 31)) & 1);
        if (piece.lines > 0) {
            if (length < 0)
                length = piece.firstLength;
            oneLength = oneLength && piece.lengths.empty() && piece.firstLength == length;
        }
        if (piece.cut)
            break;
    }
    std::vector<quint32> lengths;
    if (!oneLength) {
        lengths.reserve(size_t(lines));
        for (size_t p = 0; p < used; ++p) {
            lengths.insert(lengths.end(), size_t(pieces[p].sameLength), quint32(pieces[p].firstLength));
            lengths.insert(lengths.end(), pieces[p].lengths.begin(), pieces[p].lengths.end());
        }
    }
    // The pieces' masks move down in order, each over the room before it (where the guess
    // held, none moves). When they all go into the first piece's room (lines of more than
    // three bytes), no move reads where another writes: they go at once, and so do the
    // first writes to those pages, each of which the system makes a fresh page. A piece
    // that outgrew its room would move over masks not yet moved: then all are copied
    // into a new block.
    std::vector<qsizetype> masksTo(used + 1, 0);
    bool spilled = false;
    for (size_t p = 0; p < used; ++p) {
        masksTo[p + 1] = masksTo[p] + pieces[p].lines * words;
        spilled = spilled || !pieces[p].spilled.empty();
    }
    auto moveMasks = [&](quint32 *to, int p) {
        const ReceivedPiece &piece = pieces[size_t(p)];
        if (piece.lines > 0 && to + masksTo[size_t(p)] != piece.masks)
            std::memmove(to + masksTo[size_t(p)], piece.masks, size_t(piece.lines * words) * sizeof(quint32));
    };
    if (spilled) {
        LargePages::ZeroedArray<quint32> joined(size_t(std::max<qsizetype>(masksTo[used], 1)));
        ParallelRanges::run(int(used), [&](int p) { moveMasks(joined.data(), p); });
        m.masks = std::move(joined);
    } else if (used > 1 && masksTo[used] <= room[1]) {
        ParallelRanges::run(int(used) - 1, [&](int p) { moveMasks(m.masks.data(), p + 1); });
    } else {
        for (size_t p = 1; p < used; ++p)
            moveMasks(m.masks.data(), int(p));
    }
    m.masks.shrink(size_t(masksTo[used]));
    m.lines = lines;
    m.words = words;
    // Every line where it came, all as far apart (a text of one break): the text is the list.
    size_t last = 0;   // the last piece with lines
    for (size_t p = 0; p < used; ++p)
        if (pieces[p].lines > 0)
            last = p;
    qsizetype stride = 0, before = 0;
    bool apart = oneLength && lines > 0;
    for (size_t p = 0; apart && p < used; ++p) {
        const ReceivedPiece &piece = pieces[p];
        if (piece.lines > 0) {
            if (stride == 0)
                stride = piece.stride;
            apart = piece.inPlace && (piece.stride == 0 || piece.stride == stride) && bounds[p] == before * stride
                 && (!piece.unbroken || p == last);
        }
        before += piece.lines;
    }
    if (apart) {
        r.lines = CompactLines::fromLinesApart(std::move(text), lines, length, stride > 0 ? stride : length);
        return r;
    }
    // Else the pieces still in place close up at their starts, then move down in order.
    ParallelRanges::run(int(used), [&](int p) {
        ReceivedPiece &piece = pieces[size_t(p)];
        if (piece.inPlace && piece.lines > 1)
            ReceivedLines::closeUp(data, bounds[size_t(p)], piece, piece.lines);
    });
    qsizetype to = pieces[0].bytes;
    for (size_t p = 1; p < used; ++p) {
        if (pieces[p].bytes > 0)
            std::memmove(data + to, data + bounds[p], size_t(pieces[p].bytes));
        to += pieces[p].bytes;
    }
    r.lines = CompactLines::fromJoinedLines(std::move(text), bytes, lines, length, lengths);
    return r;
}

} // namespace

BetBytesReading readBetBytes(QByteArray text, const GameInfo &game, TextEnd end)
{
    return readLinesInPlace(std::move(text), game, end, false);
}

BetFileLines readBetFileText(QByteArray text, const GameInfo &game)
{
    if (startsWithByteOrderMark(text))
        text.remove(0, ByteOrderMark.size());
    BetBytesReading read = readLinesInPlace(std::move(text), game, TextEnd::Whole, true);
    BetFileLines r;
    if (!read.ok()) {
        r.error = read.message;
        return r;
    }
    r.lines = std::move(read.lines);
    r.masks = std::move(read.masks);
    r.masks.lines = r.lines.count();
    if (r.lines.isEmpty()) {
        r.empty = true;
        r.error = QStringLiteral("O arquivo está vazio");
    }
    return r;
}
