#pragma once
// The line forms both readings of bet lists share (a received text, a bet file): a line
// checked and written as lists keep it, with its numbers as bits. For BetTextCheck.cpp
// and BetFileReader.cpp only.
#include "BetLine.h"
#include "BetMasks.h"
#include "Games.h"
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstring>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace BetLineForms {

inline QString shownLine(const QString &line)
{
    // A line of garbage can be long: show its start only.
    return line.size() > 80 ? line.left(80) + QStringLiteral("...") : line;
}

inline QString badLineMessage(qsizetype i, BetLine::LineFault fault, bool empty, const QString &line, const GameInfo &game)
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

inline std::array<bool, 101> validNumbers(const GameInfo &game)
{
    std::array<bool, 101> valid{};
    for (int n = 0; n <= 100; ++n)
        valid[size_t(n)] = game.isValidNumber(n);
    return valid;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
inline bool normalizeLine(QByteArrayView raw, const GameInfo &game, const std::array<bool, 101> &valid, char *w,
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


// The highest two-digit number a game writes ("00" is 0).
inline int highestCode(const std::array<bool, 101> &valid)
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

inline KeptLine keptLine(const char *data, qsizetype pos, qsizetype to, const std::array<bool, 101> &valid,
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
alignas(16) inline constexpr std::array<char, 48> BlankAt = [] {
    std::array<char, 48> a{};
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = i % 3 == 2 ? char(-1) : char(0);
    return a;
}();

// Whether d[0, n) (n at most 48; 48 bytes readable) is two digits, a blank, two digits...
inline bool keptForm(const char *d, qsizetype n)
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
inline std::array<quint64, 2> validBits(const std::array<bool, 101> &valid)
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
inline KeptLine keptDecoded(const char *d, qsizetype n, const std::array<quint64, 2> &validCodes, quint32 *mask, int words)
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
inline std::pair<qsizetype, qsizetype> lineAt(const char *data, qsizetype pos, qsizetype to)
{
    qsizetype end = pos;
    while (end < to && data[end] != '\n' && data[end] != '\r')
        ++end;
    qsizetype next = end < to ? end + 1 : to;
    if (end < to && data[end] == '\r' && next < to && data[next] == '\n')
        ++next;
    return {end, next};
}

} // namespace BetLineForms
