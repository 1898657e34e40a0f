#include "BetTextCheck.h"
#include "BetLine.h"
#include "ByteOrderMark.h"
#include "Games.h"
#include "LineText.h"
#include "ParallelRanges.h"
#include "PlayerFile.h"
#include "LargePages.h"
#include "LineBreaks.h"
#include "TCriptografia.h"
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

QString shownLine(const QString &line)
{
    // A line of garbage can be long: show its start only.
    return line.size() > 80 ? line.left(80) + QStringLiteral("...") : line;
}

QString badLineMessage(qsizetype i, BetLine::LineFault fault, bool empty, const QString &line, const GameInfo &game)
{
    QString why;
    if (fault == BetLine::LineFault::OutOfRange)
        why = QStringLiteral("tem um número que a %1 não tem").arg(game.displayName());
    else if (fault != BetLine::LineFault::None)
        why = QStringLiteral("não é uma aposta (números de dois dígitos separados por um espaço)");
    else if (empty)
        why = QStringLiteral("está vazia");
    return QStringLiteral("A linha %1 %2: \"%3\"").arg(i + 1).arg(why, shownLine(line));
}

std::array<bool, 101> validNumbers(const GameInfo &game)
{
    std::array<bool, 101> valid{};
    for (int n = 0; n <= 100; ++n)
        valid[size_t(n)] = game.isValidNumber(n);
    return valid;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// QString::trimmed's white space, in Latin-1.
bool isLatin1Space(uchar c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0;
}

// The numbers of one line as bits (bit c: the two-digit number c, "00" being 0).
struct LineBits {
    quint32 *mask = nullptr;   // the line's words, zero before
    int words = 0;
    int count = 0;
    bool ascending = true;
    int last = -1;
    void add(int code)
    {
        mask[code >> 5] |= quint32(1) << (code & 31);
        ascending = ascending && code > last;
        last = code;
        ++count;
    }
    void reset()
    {
        std::fill(mask, mask + words, 0);
        count = 0;
        ascending = true;
        last = -1;
    }
};

// One file line (tabs read as blanks) checked and written at w with one blank between
// numbers (never more bytes than the line has, and never past the byte being read, so
// w may be where the line stands); `written` is 0 for a blank line. False
// with `why` set when it is no bet. Its numbers go into bits as they are read.
bool normalizeLine(QByteArrayView raw, const GameInfo &game, const std::array<bool, 101> &valid, char *w,
                   qsizetype &written, QString &why, LineBits &bits)
{
    written = 0;
    {
        // Most lines are already as they are kept: two digits, one blank, two digits...
        const char *p = raw.data();
        const qsizetype n = raw.size();
        bool kept = n >= 2 && n % 3 == 2;
        quint64 seen[2] = {0, 0};
        for (qsizetype k = 0; kept && k < n; k += 3) {
            const char c0 = p[k], c1 = p[k + 1];
            int v = (c0 - '0') * 10 + (c1 - '0');
            const int code = v;
            if (v == 0 && game.hundredStoredAsZero)
                v = 100;
            kept = isDigit(c0) && isDigit(c1) && (k + 2 == n || p[k + 2] == ' ') && valid[size_t(v)]
                && !(seen[v >> 6] & (quint64(1) << (v & 63)));
            if (kept) {
                seen[v >> 6] |= quint64(1) << (v & 63);
                bits.add(code);
            }
        }
        if (kept) {
            std::memmove(w, p, size_t(n));   // w may be p, or before it in the same text
            written = n;
            return true;
        }
        bits.reset();   // read again below, the long way
    }
    qsizetype b = 0, e = raw.size();
    auto space = [&](qsizetype k) { return raw[k] == '\t' || isLatin1Space(uchar(raw[k])); };
    while (b < e && space(b))
        ++b;
    while (e > b && space(e - 1))
        --e;
    if (b == e)
        return true;
    char *const first = w;
    std::array<bool, 101> seen{};
    qsizetype i = b;
    while (i < e) {
        while (i < e && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        const qsizetype start = i;
        while (i < e && raw[i] != ' ' && raw[i] != '\t')
            ++i;
        const qsizetype len = i - start;
        if (len == 0)
            continue;
        const char c0 = raw[start];
        const char c1 = len == 2 ? raw[start + 1] : 0;
        const bool isNumber = len == 2 && isDigit(c0) && isDigit(c1);
        int n = isNumber ? (c0 - '0') * 10 + (c1 - '0') : -1;
        const int code = n;
        if (isNumber && n == 0 && game.hundredStoredAsZero)
            n = 100;
        if (!isNumber || !valid[size_t(n)] || seen[size_t(n)]) {
            const QByteArrayView t = raw.sliced(start, len);
            if (!isNumber)
                why = QStringLiteral("\"%1\" não é um número de dois dígitos").arg(QString::fromLatin1(t.first(std::min<qsizetype>(len, 20))));
            else if (!valid[size_t(n)])
                why = QStringLiteral("o número %1 não é da %2").arg(QString::fromLatin1(t), game.displayName());
            else
                why = QStringLiteral("o número %1 se repete").arg(QString::fromLatin1(t));
            return false;
        }
        seen[size_t(n)] = true;
        bits.add(code);
        if (w != first)
            *w++ = ' ';
        *w++ = c0;
        *w++ = c1;
    }
    written = w - first;
    return true;
}

} // namespace

namespace {

// The highest two-digit number a game writes ("00" is 0).
int highestCode(const std::array<bool, 101> &valid)
{
    int top = 0;
    for (int c = 1; c < 100; ++c)
        if (valid[size_t(c)])
            top = c;
    return top;
}

// A line at data[pos ..] as lists keep them: two-digit numbers of the game one blank
// apart, up to its break (CR, LF or CR LF) before `to`, read straight through. Its numbers
// go into mask (zero before, zero again when the line is of another form). `next` is
// where the line after it starts, or pos when the line is of another form (a repeated
// number too, when repeats end it) or the last one, without a break.
struct KeptLine {
    qsizetype next;
    qsizetype length = 0;
    int count = 0;
    bool ascending = true;
};

KeptLine keptLine(const char *data, qsizetype pos, qsizetype to, const std::array<bool, 101> &valid,
                  bool repeatsEnd, quint32 *mask, int words)
{
    KeptLine k{pos};
    const char *const p = data + pos;
    const char *const stop = data + to;
    int last = -1;
    for (const char *q = p;; q += 3) {
        if (stop - q < 3)
            break;   // no room for two digits and a break
        const unsigned d0 = unsigned(q[0] - '0'), d1 = unsigned(q[1] - '0');
        if (d0 > 9 || d1 > 9)
            break;
        const int code = int(d0 * 10 + d1);
        const quint32 bit = quint32(1) << (code & 31);
        if (!valid[size_t(code == 0 ? 100 : code)] || (repeatsEnd && (mask[code >> 5] & bit)))
            break;
        mask[code >> 5] |= bit;
        k.ascending = k.ascending && code > last;
        last = code;
        ++k.count;
        const char c = q[2];
        if (c == ' ')
            continue;
        if (c != '\n' && c != '\r')
            break;
        k.length = q + 2 - p;
        const char *next = q + 3;
        if (c == '\r' && next < stop && *next == '\n')
            ++next;
        k.next = next - data;
        return k;
    }
    std::fill(mask, mask + words, 0);
    return KeptLine{pos};
}

#ifdef __SSE2__
// Where a kept line of up to 48 bytes has its blanks (every third byte), in blocks of 16.
alignas(16) constexpr std::array<char, 48> BlankAt = [] {
    std::array<char, 48> a{};
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = i % 3 == 2 ? char(-1) : char(0);
    return a;
}();

// Whether d[0, n) (n at most 48; 48 bytes readable) is two digits, a blank, two digits...
bool keptForm(const char *d, qsizetype n)
{
    quint64 good = 0;
    for (int b = 0; b < 3; ++b) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + 16 * b));
        const __m128i at = _mm_load_si128(reinterpret_cast<const __m128i *>(BlankAt.data() + 16 * b));
        // '0'..'9' moved to start at -128: one signed compare.
        const __m128i digit = _mm_cmpgt_epi8(_mm_set1_epi8(-128 + 10), _mm_add_epi8(v, _mm_set1_epi8(char(0x80 - '0'))));
        const __m128i blank = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
        const __m128i ok = _mm_or_si128(_mm_and_si128(at, blank), _mm_andnot_si128(at, digit));
        good |= quint64(unsigned(_mm_movemask_epi8(ok))) << (16 * b);
    }
    const quint64 want = (quint64(1) << n) - 1;
    return (good & want) == want;
}
#endif

// The game's numbers as bits of their two-digit codes ("00" standing for 100), in two words.
std::array<quint64, 2> validBits(const std::array<bool, 101> &valid)
{
    std::array<quint64, 2> bits{0, 0};
    for (int c = 0; c < 100; ++c)
        if (valid[size_t(c == 0 ? 100 : c)])
            bits[size_t(c >> 6)] |= quint64(1) << (c & 63);
    return bits;
}

// keptLine for a decoded line d[0, n) whose length is known: `next` is n when it is of the
// kept form, else 0 (and mask is left zero). A line of up to 48 bytes must have 48
// readable. Its numbers gather in registers; repeats and numbers of another game are told
// once at the end, from the bits.
KeptLine keptDecoded(const char *d, qsizetype n, const std::array<quint64, 2> &validCodes, quint32 *mask, int words)
{
    if (n < 2 || n % 3 != 2)
        return KeptLine{0};
    bool formChecked = false;
#ifdef __SSE2__
    if (n <= 48) {
        if (!keptForm(d, n))
            return KeptLine{0};
        formChecked = true;
    }
#endif
    KeptLine k{n};
    k.length = n;
    quint64 low = 0, high = 0;
    int last = -1;
    bool form = true;
    for (qsizetype i = 0; i < n; i += 3) {
        const unsigned d0 = unsigned(d[i] - '0'), d1 = unsigned(d[i + 1] - '0');
        if (!formChecked)
            form = form && d0 <= 9 && d1 <= 9 && (i + 2 == n || d[i + 2] == ' ');
        const int code = int(d0 * 10 + d1) & 127;
        const quint64 bit = quint64(1) << (code & 63);
        low |= code < 64 ? bit : 0;
        high |= code < 64 ? 0 : bit;
        k.ascending = k.ascending && code > last;
        last = code;
        ++k.count;
    }
    if (!form || std::popcount(low) + std::popcount(high) != k.count || (low & ~validCodes[0]) != 0
        || (high & ~validCodes[1]) != 0)
        return KeptLine{0};
    const quint32 parts[4] = {quint32(low), quint32(low >> 32), quint32(high), quint32(high >> 32)};
    std::copy(parts, parts + words, mask);
    return k;
}

// The line at data[pos ..]: where it ends and where the line after it starts (to when it
// is the last), found byte by byte, as for one line of a long text.
std::pair<qsizetype, qsizetype> lineAt(const char *data, qsizetype pos, qsizetype to)
{
    qsizetype end = pos;
    while (end < to && data[end] != '\n' && data[end] != '\r')
        ++end;
    qsizetype next = end < to ? end + 1 : to;
    if (end < to && data[end] == '\r' && next < to && data[next] == '\n')
        ++next;
    return {end, next};
}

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

// --- bet files, slice by slice -------------------------------------------------------

namespace {

// Complete lines of a slice are cut into pieces of at least this much for threads.
constexpr qsizetype MinPiece = qsizetype(256) << 10;
// A slice's complete lines are read in steps of about this much.
constexpr qsizetype StepBytes = qsizetype(32) << 20;

qsizetype firstBreak(QByteArrayView t)
{
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == '\r' || t[i] == '\n')
            return i;
    return t.size();
}

qsizetype lastBreak(QByteArrayView t)
{
    for (qsizetype i = t.size() - 1; i >= 0; --i)
        if (t[i] == '\r' || t[i] == '\n')
            return i;
    return -1;
}

} // namespace

struct BetFileReader::State {
    bool scrambled;
    const GameInfo &game;
    std::array<bool, 101> valid;
    std::array<quint64, 2> validCodes;   // the same as bits of the codes
    qint64 expected;

    // The piece of a slice one thread reads; kept from slice to slice.
    struct alignas(ParallelRanges::Apart) Piece {
        std::vector<quint32> lengths;   // of the lines written at out
        char *out = nullptr;            // where its lines go (nullptr: nowhere)
        char *outEnd = nullptr;         // the end of its room there
        qsizetype stride = 0;           // not 0: each line must take this many bytes of the text
        qsizetype length = 0;           // and this many in the list
        bool spoiled = false;           // a line that did not
        qsizetype outBytes = 0;
        qsizetype counted = 0;          // lines passed: every line, or the non-blank ones when scrambled
        qsizetype bad = -1;             // the first line (as counted) that is no bet
        QString why;
        qsizetype badPair = -1;         // scrambled: the first non-blank line that does not decode
        QString pairError;
        QByteArray decoded;
        std::vector<quint32> masks;     // of the lines written at out
        qsizetype listAt = 0;           // where its lines go in the list's new bytes
        qsizetype masksAt = 0;          // and its masks among the new ones
        int numbers = 0;
        bool ascending = true;
        quint32 any[4] = {0, 0, 0, 0};   // the numbers of all its lines, as bits
    };
    std::vector<Piece> pieces;

    CompactLines lines;
    BetMasks masks;           // of lines, made as they are read
    QByteArray written;       // where the pieces of a step write their lines
    QByteArray head;          // the first bytes, until they tell whether a byte-order mark is there
    bool headDone = false;
    QByteArray carry;         // the start of a line whose break has not come yet
    bool skipLF = false;      // the last slice ended in CR: an LF first is the same break
    qint64 consumed = 0;      // bytes of complete lines passed
    bool reserved = false;    // the line table reserved from the first lines' sizes
    qsizetype counted = 0;
    qsizetype badLine = -1;
    QString why;
    QString error;            // the outcome, once known
    bool decided = false;

    State(bool s, const GameInfo &g, qint64 e)
        : scrambled(s), game(g), valid(validNumbers(g)), validCodes(validBits(valid)), expected(e)
    {
        masks.words = BetMasks::wordsFor(highestCode(valid));
        if (expected > 0)
            lines.reserve(0, qsizetype(scrambled ? expected / 2 : expected));
    }

    // A line of a text file as it is kept (two digits, one blank between numbers, no
    // number twice), read straight up to its break and written at the piece's out: where
    // the next line starts, or pos when it is any other line (or the last one, without a
    // break), left to line().
    qsizetype quickLine(QByteArrayView t, qsizetype pos, Piece &piece)
    {
        quint32 mask[4] = {0, 0, 0, 0};
        const KeptLine k = keptLine(t.data(), pos, t.size(), valid, true, mask, masks.words);
        if (k.next == pos || !fits(piece, k.length, k.next - pos))
            return pos;
        keep(piece, t.data() + pos, k, mask);
        return k.next;
    }

    // Whether a line of `length` bytes in the list, taking `taken` of the text, goes where
    // the piece's lines were foretold to go.
    static bool fits(const Piece &piece, qsizetype length, qsizetype taken)
    {
        return piece.stride == 0 || (length == piece.length && taken == piece.stride);
    }

    // A kept line and its numbers into the piece. padded: 48 bytes at line are readable.
    void keep(Piece &piece, const char *line, const KeptLine &k, const quint32 *mask, bool padded = false)
    {
        char *to = piece.out + piece.outBytes;
        if (padded && k.length <= 48 && piece.outEnd - to >= 48)
            std::memcpy(to, line, 48);   // one fixed copy; the bytes past the line are written over next
        else
            std::memcpy(to, line, size_t(k.length));
        piece.outBytes += k.length;
        piece.lengths.push_back(quint32(k.length));
        for (int w = 0; w < masks.words; ++w)
            piece.masks.push_back(mask[w]);
        piece.numbers = std::max(piece.numbers, k.count);
        piece.ascending = piece.ascending && k.ascending;
        for (int w = 0; w < masks.words; ++w)
            piece.any[w] |= mask[w];
        ++piece.counted;
    }

    // A scrambled line that decodes, straight from its first pair to its break, into a
    // line as lists keep them: decoded and written at the piece's out in one go. Where
    // the next line starts, or pos when it is any other line, left to line().
    qsizetype quickScrambledLine(QByteArrayView t, qsizetype pos, Piece &piece)
    {
        // Room for the longest kept line of any game, and its break.
        constexpr qsizetype Most = 3 * 100;
        char decoded[Most + 1];
        const char *const from = t.data() + pos;
        const char *const stop = t.data() + t.size();
        const qsizetype n = TCriptografia::DecodePairs(from, stop, decoded, Most);
        const char *after = from + 2 * n;
        if (n == 0 || after == stop || (*after != '\r' && *after != '\n'))
            return pos;   // blank, not hex to its end, an odd digit, blanks, or no break yet
        const char *next = after + 1;
        if (*after == '\r' && next < stop && *next == '\n')
            ++next;
        quint32 mask[4] = {0, 0, 0, 0};
        const KeptLine k = keptDecoded(decoded, n, validCodes, mask, masks.words);
        if (k.next != n || !fits(piece, n, next - from))
            return pos;
        keep(piece, decoded, k, mask, true);
        return next - t.data();
    }

    // The lines of t from `from` into the piece; false when one ended it.
    bool readLines(QByteArrayView t, qsizetype from, Piece &piece)
    {
        qsizetype pos = from;
        while (pos < t.size()) {
            if (piece.out && piece.bad < 0) {
                const qsizetype next = scrambled ? quickScrambledLine(t, pos, piece) : quickLine(t, pos, piece);
                if (next > pos) {
                    pos = next;
                    continue;
                }
                if (piece.stride > 0) {
                    piece.spoiled = true;
                    return false;
                }
            }
            const auto [end, after] = lineAt(t.data(), pos, t.size());
            if (!line(t.sliced(pos, end - pos), piece))
                return false;
            pos = after;
        }
        return true;
    }

    // One line into the piece; false ends the piece.
    bool line(QByteArrayView raw, Piece &piece)
    {
        QByteArrayView text = raw;
        if (scrambled) {
            qsizetype b = 0, e = raw.size();
            while (b < e && uchar(raw[b]) <= ' ')
                ++b;
            while (e > b && uchar(raw[e - 1]) <= ' ')
                --e;
            if (b == e)
                return true;
            try {
                TCriptografia::DecodeInto(raw.sliced(b, e - b), piece.decoded);
            } catch (const LineFormatError &err) {
                piece.badPair = piece.counted;
                piece.pairError = err.message();
                return false;
            }
            text = QByteArrayView(piece.decoded);
        }
        // A scrambled file is decoded whole before any bet counts: past a bad bet its
        // pairs are still checked.
        if (piece.out && piece.bad < 0) {
            qsizetype written = 0;
            const size_t maskAt = piece.masks.size();
            piece.masks.resize(maskAt + size_t(masks.words), 0);
            LineBits bits{piece.masks.data() + maskAt, masks.words};
            if (!normalizeLine(text, game, valid, piece.out + piece.outBytes, written, piece.why, bits)) {
                piece.masks.resize(maskAt);
                piece.bad = piece.counted;
                if (!scrambled)
                    return false;
            } else if (written > 0) {
                piece.lengths.push_back(quint32(written));
                piece.outBytes += written;
                piece.numbers = std::max(piece.numbers, bits.count);
                piece.ascending = piece.ascending && bits.ascending;
                for (int w = 0; w < masks.words; ++w)
                    piece.any[w] |= bits.mask[w];
            } else {
                piece.masks.resize(maskAt);   // a blank line: no bet
            }
        }
        ++piece.counted;
        return true;
    }

    // Text that ends at a line break (or at the end of the file), taken in steps of at
    // most StepBytes: the room the pieces write in is that of one step.
    void complete(QByteArrayView text)
    {
        while (!decided && text.size() > StepBytes) {
            const qsizetype cut = LineBreaks::nextLineStart(text.data(), StepBytes, text.size());
            completeStep(text.first(cut));
            text = text.sliced(cut);
        }
        completeStep(text);
    }

    void completeStep(QByteArrayView text)
    {
        if (decided || text.isEmpty())
            return;
        const int count = std::max(1, ParallelRanges::pieces(text.size(), MinPiece));
        const std::vector<long long> bounds = ParallelRanges::lineBounds(text.data(), text.size(), count);
        if (pieces.size() < size_t(count))
            pieces.resize(size_t(count));
        if (badLine < 0) {
            // A text whose lines all have the first one's form and length (a list as it is
            // saved) foretells where each piece's lines go in the list: written there at
            // once, no byte moves again. A piece that meets any other line stops, and the
            // step is read again the general way.
            const std::pair<qsizetype, qsizetype> first = firstLine(text);
            const qsizetype stride = first.first, length = first.second;
            bool foretold = length > 0;
            // A cut that is no whole count of lines from the start would spoil a piece before
            // it: told here at once.
            for (int p = 1; foretold && p < count; ++p)
                foretold = bounds[size_t(p)] % stride == 0;
            if (foretold) {
                const qsizetype places = (text.size() + stride - 1) / stride;
                char *room = lines.spareRoom(places * length);
                runPieces(text, count, bounds, [&](qsizetype at) { return room + (at + stride - 1) / stride * length; },
                          stride, length, true);
                bool spoiled = false;
                for (int p = 0; p < count; ++p)
                    spoiled = spoiled || pieces[size_t(p)].spoiled;
                if (!spoiled) {
                    gather(text, count, false);
                    return;
                }
            }
        }
        // Else each piece writes its lines where its bytes would fall (half of it when
        // scrambled), in a room of the step's size kept from step to step: never more than
        // the piece has, so the pieces cannot overlap. The lines then go into the list one
        // piece after another, each piece's on its own thread.
        char *room = nullptr;
        bool fresh = false;
        if (badLine < 0) {
            const qsizetype need = scrambled ? text.size() / 2 : text.size();
            if (written.size() < need) {
                written = QByteArray();
                LargePages::reserve(written, need);
                written.resize(need);
                fresh = true;
            }
            room = written.data();
        }
        runPieces(text, count, bounds, [&](qsizetype at) { return room ? room + (scrambled ? at / 2 : at) : nullptr; }, 0, 0,
                  fresh);
        gather(text, count, true);
    }

    // Where the text's first line starts the next and, when it is of the kept form's
    // shape (scrambled: an even count of bytes), its length as the list keeps it.
    std::pair<qsizetype, qsizetype> firstLine(QByteArrayView text) const
    {
        const QByteArrayView head = text.first(std::min<qsizetype>(text.size(), 4096));
        const auto [end, next] = lineAt(head.data(), 0, head.size());
        if (end == head.size() || end == 0 || (scrambled && end % 2 != 0))
            return {0, 0};
        return {next, scrambled ? end / 2 : end};
    }

    // Reads the pieces of the text on their threads, piece p's lines written from
    // outAt(bounds[p]) up to outAt(bounds[p + 1]); stride: each line must take that many
    // bytes of the text and `length` in the list (else the piece stops, spoiled).
    template <class OutAt>
    void runPieces(QByteArrayView text, int count, const std::vector<long long> &bounds, OutAt outAt, qsizetype stride,
                   qsizetype length, bool populate)
    {
        ParallelRanges::run(count, [&](int p) {
            Piece &piece = pieces[size_t(p)];
            piece.lengths.clear();
            piece.masks.clear();
            piece.out = outAt(bounds[size_t(p)]);
            piece.outEnd = outAt(bounds[size_t(p) + 1]);
            piece.stride = stride;
            piece.length = length;
            piece.spoiled = false;
            if (populate && piece.out)   // its pages taken at once, on its own thread
                LargePages::populate(piece.out, size_t(piece.outEnd - piece.out));
            piece.outBytes = 0;
            piece.counted = 0;
            piece.bad = piece.badPair = -1;
            std::fill(std::begin(piece.any), std::end(piece.any), 0);
            readLines(text.first(bounds[size_t(p) + 1]), bounds[size_t(p)], piece);
        });
    }

    // The pieces' outcome, in order: the first refusal, or their lines and masks into
    // the list (copied from where they were written when `copy`, else already there).
    void gather(QByteArrayView text, int count, bool copy)
    {
        int kept = 0;   // pieces whose lines go into the list
        qsizetype bytes = 0, words = 0;
        for (int p = 0; p < count; ++p) {
            Piece &piece = pieces[size_t(p)];
            if (piece.badPair >= 0) {
                error = QStringLiteral("O arquivo não é um arquivo criptografado de apostas: %1")
                            .arg(QStringLiteral("Arquivo criptografado inválido, linha %1: %2")
                                     .arg(counted + piece.badPair + 1)
                                     .arg(piece.pairError));
                decide();
                return;
            }
            if (badLine < 0 && piece.bad >= 0) {
                badLine = counted + piece.bad;
                why = piece.why;
                lines = CompactLines();   // refused: it goes at once
                masks.masks = {};
                written = QByteArray();
                if (!scrambled) {
                    decide();
                    return;
                }
            }
            if (badLine < 0) {
                piece.listAt = bytes;
                piece.masksAt = words;
                bytes += piece.outBytes;
                words += qsizetype(piece.masks.size());
                kept = p + 1;
                masks.numbers = std::max(masks.numbers, piece.numbers);
                masks.ascending = masks.ascending && piece.ascending;
                for (int c = 0; c < 100; ++c)
                    masks.used[size_t(c)] = masks.used[size_t(c)] || ((piece.any[c >> 5] >> (c & 31)) & 1);
            }
            counted += piece.counted;
        }
        if (badLine < 0 && kept > 0) {
            char *to = copy ? lines.spareRoom(bytes) : nullptr;
            quint32 *masksTo = words > 0 ? masks.masks.grow(size_t(words)) : nullptr;
            ParallelRanges::run(kept, [&](int p) {
                const Piece &piece = pieces[size_t(p)];
                if (copy) {
                    LargePages::populate(to + piece.listAt, size_t(piece.outBytes));
                    std::memcpy(to + piece.listAt, piece.out, size_t(piece.outBytes));
                }
                if (!piece.masks.empty()) {
                    LargePages::populate(masksTo + piece.masksAt, piece.masks.size() * sizeof(quint32));
                    std::memcpy(masksTo + piece.masksAt, piece.masks.data(), piece.masks.size() * sizeof(quint32));
                }
            });
            for (int p = 0; p < kept; ++p) {
                const Piece &piece = pieces[size_t(p)];
                lines.appendWritten(copy ? to + piece.listAt : piece.out, piece.lengths.data(),
                                    qsizetype(piece.lengths.size()));
            }
        }
        consumed += text.size();
        if (!reserved && badLine < 0 && expected > 0 && lines.count() > 0) {
            // The first lines tell about how many the file holds: the table grows once.
            reserved = true;
            const double perLine = double(consumed) / double(lines.count());
            const qsizetype more = qsizetype(double(expected - consumed) / perLine * 1.02) + 16;
            lines.reserve(more, 0);
            masks.masks.reserve(masks.masks.size() + size_t(more) * size_t(masks.words));
        }
    }

    void decide()
    {
        decided = true;
        if (error.isEmpty() && badLine >= 0)
            error = QStringLiteral("A linha %1 do arquivo não é uma aposta: %2").arg(badLine + 1).arg(why);
        lines = CompactLines();
        masks.masks = {};
        carry = QByteArray();
        written = QByteArray();
    }

    void text(QByteArrayView t)
    {
        if (skipLF && !t.isEmpty()) {
            skipLF = false;
            if (t[0] == '\n')
                t = t.sliced(1);
        }
        if (t.isEmpty() || decided)
            return;
        if (!carry.isEmpty()) {
            // The line begun in an earlier slice ends here (or goes on).
            const qsizetype b = firstBreak(t);
            if (b == t.size()) {
                carry.append(t.data(), t.size());
                return;
            }
            qsizetype e = b + 1;
            if (t[b] == '\r') {
                if (e < t.size() && t[e] == '\n')
                    ++e;
                else if (e == t.size())
                    skipLF = true;
            }
            carry.append(t.data(), e);
            complete(carry);
            carry.resize(0);
            t = t.sliced(e);
            if (t.isEmpty())
                return;
        }
        const qsizetype last = lastBreak(t);
        if (last < 0) {
            carry.append(t.data(), t.size());
            return;
        }
        if (t[last] == '\r' && last == t.size() - 1)
            skipLF = true;
        complete(t.first(last + 1));
        if (!decided)
            carry.append(t.data() + last + 1, t.size() - last - 1);
    }
};

BetFileReader::BetFileReader(bool scrambled, const GameInfo &game, qint64 expectedBytes)
    : d(new State(scrambled, game, expectedBytes))
{
}

BetFileReader::~BetFileReader()
{
    delete d;
}

bool BetFileReader::take(QByteArrayView slice)
{
    if (!d->headDone) {
        const qsizetype n = std::min<qsizetype>(slice.size(), ByteOrderMark.size() - d->head.size());
        d->head.append(slice.data(), n);
        slice = slice.sliced(n);
        if (d->head.size() < ByteOrderMark.size())
            return true;
        d->headDone = true;
        if (QByteArrayView(d->head) != ByteOrderMark)
            d->text(d->head);
    }
    d->text(slice);
    return !d->decided;
}

BetFileLines BetFileReader::finish()
{
    if (!d->headDone) {
        d->headDone = true;
        d->text(d->head);
    }
    if (!d->decided) {
        d->complete(d->carry);
        if (!d->decided && d->badLine >= 0)
            d->decide();
    }
    d->written = QByteArray();
    BetFileLines r;
    r.error = d->error;
    if (r.error.isEmpty()) {
        r.lines = std::move(d->lines);
        r.masks = std::move(d->masks);
        r.masks.lines = r.lines.count();
        if (r.lines.isEmpty()) {
            r.empty = true;
            r.error = QStringLiteral("O arquivo está vazio");
        }
    }
    d->lines = CompactLines();
    return r;
}

BetFileLines readBetFileLines(QByteArray bytes, bool scrambled, const GameInfo &game)
{
    BetFileReader reader(scrambled, game, bytes.size());
    reader.take(bytes);
    bytes = QByteArray();
    return reader.finish();
}

BetFileRead readBetFileFrom(const QString &fileName, const GameInfo &game,
                            const std::function<bool(qint64, qint64)> &onSlice, bool quiet)
{
    BetFileRead r;
    PlayerFile::Options options;
    options.quiet = quiet;
    options.maxBytes = betFileMaxBytes(fileName);
    const bool scrambled = TCriptografia::IsScrambledFileName(fileName);
    if (!scrambled) {
        // Read whole into the buffer its lines then keep, and read there in one pass.
        QByteArray text;
        r.file = PlayerFile::readWhole(fileName, text, onSlice, options);
        if (r.file.ok())
            r.reading = readBetFileText(std::move(text), game);
        return r;
    }
    const QFileInfo info(fileName);
    const qint64 size = info.isFile() && info.size() <= options.maxBytes ? info.size() : 0;
    BetFileReader reader(scrambled, game, size);
    qint64 done = 0;
    // Read in large parts on several threads, each decoded into the list before the next
    // is read: never the whole scrambled text beside the list.
    r.file = PlayerFile::readParts(
        fileName,
        [&](QByteArrayView slice) {
            // Past a refused line the rest is still read: a read that fails is what is told.
            reader.take(slice);
            done += slice.size();
            return !onSlice || onSlice(done, std::max(size, done));
        },
        options);
    if (r.file.ok())
        r.reading = reader.finish();
    return r;
}

qint64 betFileMaxBytes(const QString &fileName)
{
    return TCriptografia::IsScrambledFileName(fileName) ? 2 * PlayerFile::MaxBytes : PlayerFile::MaxBytes;
}
