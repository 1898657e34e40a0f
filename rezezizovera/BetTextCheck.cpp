#include "BetTextCheck.h"
#include "BetLine.h"
#include "Games.h"
#include "LineText.h"
#include "TCriptografia.h"
#include <array>
#include <cstring>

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

// BetLine::parse on bytes, without building the list of numbers. Returns the fault
// and whether the trimmed line was empty.
BetLine::LineFault parseBytes(QByteArrayView line, const std::array<bool, 101> &valid, bool &empty)
{
    using BetLine::LineFault;
    qsizetype b = 0, e = line.size();
    while (b < e && uchar(line[b]) <= ' ')
        ++b;
    while (e > b && uchar(line[e - 1]) <= ' ')
        --e;
    empty = b == e;
    qsizetype i = b;
    while (i < e) {
        const qsizetype start = i;
        while (i < e && isDigit(line[i]))
            ++i;
        if (i == start)
            return LineFault::BadCharacter;
        if (i < e && line[i] != ' ')
            return LineFault::BadCharacter;
        if (i - start != 2)
            return LineFault::BadWidth;
        int n = (line[start] - '0') * 10 + (line[start + 1] - '0');
        if (n == 0)
            n = 100;
        if (!valid[size_t(n)])
            return LineFault::OutOfRange;
        if (i == e)
            break;
        ++i;
        if (line[i] == ' ')
            return LineFault::ExtraBlank;
    }
    return LineFault::None;
}

// QString::trimmed's white space, in Latin-1.
bool isLatin1Space(uchar c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0;
}

// One file line (tabs read as blanks) checked and written to out with one blank
// between numbers. False with `why` set when it is no bet; a blank line adds nothing.
bool takeFileLine(QByteArrayView raw, const GameInfo &game, const std::array<bool, 101> &valid, CompactLines &out,
                  QByteArray &scratch, QString &why)
{
    qsizetype b = 0, e = raw.size();
    auto space = [&](qsizetype k) { return raw[k] == '\t' || isLatin1Space(uchar(raw[k])); };
    while (b < e && space(b))
        ++b;
    while (e > b && space(e - 1))
        --e;
    if (b == e)
        return true;
    // The line out is never longer than the line in.
    scratch.resize(e - b);
    char *w = scratch.data();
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
        if (w != first)
            *w++ = ' ';
        *w++ = c0;
        *w++ = c1;
    }
    out.append(QByteArrayView(first, w - first));
    return true;
}

// Calls f(line) for each line of a text split at CR, LF or CR LF (a break at the very
// end adds no empty line); stops when f returns false.
template <class F>
void forEachLine(QByteArrayView text, F f)
{
    const char *p = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && p[end] != '\r' && p[end] != '\n')
            ++end;
        if (!f(QByteArrayView(p + start, end - start)))
            return;
        if (end < n && p[end] == '\r' && end + 1 < n && p[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

qsizetype estimatedLines(QByteArrayView text)
{
    const qsizetype sample = std::min<qsizetype>(text.size(), 1 << 16);
    qsizetype breaks = 0;
    for (qsizetype k = 0; k < sample; ++k)
        breaks += text[k] == '\n';
    return breaks == 0 ? 1 : qsizetype(double(text.size()) / double(sample) * double(breaks) * 1.05) + 16;
}

} // namespace

BetTextReading readBetText(const QString &text, const GameInfo &game)
{
    BetTextReading r;
    r.lines = BetList::fromText(text);
    for (qsizetype i = 0; i < r.lines.size(); ++i) {
        const QString &line = r.lines.at(i);
        const BetLine::ParsedLine parsed = BetLine::parse(line, &game);
        if (!parsed.ok() || parsed.numbers.isEmpty()) {
            r.badLine = int(i + 1);
            r.message = badLineMessage(i, parsed.fault, parsed.numbers.isEmpty(), line, game);
            return r;
        }
    }
    return r;
}

BetBytesReading readBetBytes(QByteArray text, const GameInfo &game)
{
    BetBytesReading r;
    const std::array<bool, 101> valid = validNumbers(game);
    // Checked on the bytes as they came, before any list is made: a refused text
    // costs nothing more than itself.
    qsizetype i = 0;
    forEachLine(QByteArrayView(text), [&](QByteArrayView line) {
        bool empty = false;
        const BetLine::LineFault fault = parseBytes(line, valid, empty);
        if (fault != BetLine::LineFault::None || empty) {
            r.badLine = int(i + 1);
            r.message = badLineMessage(i, fault, empty, QString::fromLatin1(line), game);
            return false;
        }
        ++i;
        return true;
    });
    if (r.ok())
        r.lines = CompactLines::fromText(std::move(text));
    return r;
}

BetFileLines readBetFileLines(QByteArray bytes, bool scrambled, const GameInfo &game)
{
    BetFileLines r;
    qsizetype from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const std::array<bool, 101> valid = validNumbers(game);
    QByteArray scratch;
    QString why;
    qsizetype bad = -1;

    if (scrambled) {
        // Every pair is checked before any bet, as the whole file is decoded first.
        CompactLines decoded;
        decoded.reserve(estimatedLines(QByteArrayView(bytes).sliced(from)), bytes.size() / 2);
        qsizetype index = 0;
        forEachLine(QByteArrayView(bytes).sliced(from), [&](QByteArrayView raw) {
            qsizetype b = 0, e = raw.size();
            while (b < e && uchar(raw[b]) <= ' ')
                ++b;
            while (e > b && uchar(raw[e - 1]) <= ' ')
                --e;
            if (b == e)
                return true;
            ++index;
            try {
                TCriptografia::DecodeInto(raw, scratch);
            } catch (const LineFormatError &err) {
                r.error = QStringLiteral("O arquivo não é um arquivo criptografado de apostas: %1")
                              .arg(QStringLiteral("Arquivo criptografado inválido, linha %1: %2").arg(index).arg(err.message()));
                return false;
            }
            decoded.append(QByteArrayView(scratch));
            return true;
        });
        bytes = QByteArray();
        if (!r.error.isEmpty())
            return r;
        r.lines.reserve(decoded.count(), decoded.memoryBytes());
        for (qsizetype i = 0; i < decoded.count(); ++i)
            if (!takeFileLine(decoded.line(i), game, valid, r.lines, scratch, why)) {
                bad = i;
                break;
            }
    } else {
        r.lines.reserve(estimatedLines(QByteArrayView(bytes).sliced(from)), bytes.size());
        qsizetype i = 0;
        forEachLine(QByteArrayView(bytes).sliced(from), [&](QByteArrayView raw) {
            if (!takeFileLine(raw, game, valid, r.lines, scratch, why)) {
                bad = i;
                return false;
            }
            ++i;
            return true;
        });
    }
    if (bad >= 0) {
        r.error = QStringLiteral("A linha %1 do arquivo não é uma aposta: %2").arg(bad + 1).arg(why);
        r.lines.clear();
        return r;
    }
    if (r.lines.isEmpty()) {
        r.empty = true;
        r.error = QStringLiteral("O arquivo está vazio");
    }
    return r;
}
