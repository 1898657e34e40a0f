#include "BetTextCheck.h"
#include "BetLine.h"
#include "Games.h"
#include "LineText.h"
#include "ParallelRanges.h"
#include "PlayerFile.h"
#include "TCriptografia.h"
#include <algorithm>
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
// With out null the line is only checked; same then tells whether it is already
// written as it would be kept (not blank, one blank between numbers, no tabs).
bool takeFileLine(QByteArrayView raw, const GameInfo &game, const std::array<bool, 101> &valid, CompactLines *out,
                  QByteArray &scratch, QString &why, bool *same = nullptr)
{
    if (same)
        *same = false;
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
    if (out)
        out->append(QByteArrayView(first, w - first));
    if (same)
        *same = w - first == raw.size() && std::memcmp(first, raw.data(), size_t(raw.size())) == 0;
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
    // costs nothing more than itself. Pieces that end at line breaks go to threads of
    // their own; the first bad line of the first piece that has one is the one named.
    struct Piece {
        qsizetype lines = 0;
        bool bad = false;
        BetLine::LineFault fault = BetLine::LineFault::None;
        bool empty = false;
        QByteArrayView line;
    };
    const QByteArrayView all(text);
    const std::vector<long long> bounds =
        ParallelRanges::lineBounds(all.data(), all.size(), ParallelRanges::pieces(all.size(), 1 << 20));
    std::vector<Piece> pieces(bounds.size() - 1);
    ParallelRanges::run(int(pieces.size()), [&](int p) {
        Piece &piece = pieces[size_t(p)];
        forEachLine(all.sliced(bounds[size_t(p)], bounds[size_t(p) + 1] - bounds[size_t(p)]), [&](QByteArrayView line) {
            piece.fault = parseBytes(line, valid, piece.empty);
            if (piece.fault != BetLine::LineFault::None || piece.empty) {
                piece.bad = true;
                piece.line = line;
                return false;
            }
            ++piece.lines;
            return true;
        });
    });
    qsizetype before = 0;
    for (const Piece &piece : pieces) {
        if (piece.bad) {
            r.badLine = int(before + piece.lines + 1);
            r.message = badLineMessage(before + piece.lines, piece.fault, piece.empty, QString::fromLatin1(piece.line), game);
            return r;
        }
        before += piece.lines;
    }
    r.lines = CompactLines::fromText(std::move(text));
    return r;
}

BetFileLines readBetFileLines(QByteArray bytes, bool scrambled, const GameInfo &game)
{
    BetFileLines r;
    const qsizetype from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const std::array<bool, 101> valid = validNumbers(game);
    const QByteArrayView text = QByteArrayView(bytes).sliced(from);

    // The text is cut into pieces that end at line breaks, each read on a thread of its
    // own into a list of its own; the pieces' lists are joined in order afterwards.
    struct Piece {
        CompactLines lines;
        qsizetype counted = 0;      // lines passed: every line, or the non-blank ones when scrambled
        qsizetype bad = -1;         // the first line (as counted) that is no bet
        QString why;
        qsizetype badPair = -1;     // scrambled: the first non-blank line that does not decode
        QString pairError;
        bool same = true;           // every line already written as it is kept
    };
    const std::vector<long long> bounds =
        ParallelRanges::lineBounds(text.data(), text.size(), ParallelRanges::pieces(text.size(), 1 << 20));
    std::vector<Piece> pieces(bounds.size() - 1);
    auto pieceText = [&](int p) { return text.sliced(bounds[size_t(p)], bounds[size_t(p) + 1] - bounds[size_t(p)]); };

    if (scrambled) {
        // Every pair is checked before any bet, as the whole file is decoded first: a
        // pair that does not decode wins over a bad bet anywhere.
        ParallelRanges::run(int(pieces.size()), [&](int p) {
            Piece &piece = pieces[size_t(p)];
            const QByteArrayView t = pieceText(p);
            piece.lines.reserve(estimatedLines(t), t.size() / 2);
            QByteArray decoded, scratch;
            forEachLine(t, [&](QByteArrayView raw) {
                qsizetype b = 0, e = raw.size();
                while (b < e && uchar(raw[b]) <= ' ')
                    ++b;
                while (e > b && uchar(raw[e - 1]) <= ' ')
                    --e;
                if (b == e)
                    return true;
                try {
                    TCriptografia::DecodeInto(raw, decoded);
                } catch (const LineFormatError &err) {
                    piece.badPair = piece.counted;
                    piece.pairError = err.message();
                    return false;
                }
                if (piece.bad < 0 && !takeFileLine(QByteArrayView(decoded), game, valid, &piece.lines, scratch, piece.why))
                    piece.bad = piece.counted;
                ++piece.counted;
                return true;
            });
        });
        qsizetype before = 0;
        for (const Piece &piece : pieces) {
            if (piece.badPair >= 0) {
                r.error = QStringLiteral("O arquivo não é um arquivo criptografado de apostas: %1")
                              .arg(QStringLiteral("Arquivo criptografado inválido, linha %1: %2")
                                       .arg(before + piece.badPair + 1)
                                       .arg(piece.pairError));
                return r;
            }
            before += piece.counted;
        }
    } else {
        ParallelRanges::run(int(pieces.size()), [&](int p) {
            Piece &piece = pieces[size_t(p)];
            QByteArray scratch;
            forEachLine(pieceText(p), [&](QByteArrayView raw) {
                bool same = false;
                if (!takeFileLine(raw, game, valid, nullptr, scratch, piece.why, &same)) {
                    piece.bad = piece.counted;
                    return false;
                }
                piece.same = piece.same && same;
                ++piece.counted;
                return true;
            });
        });
    }
    qsizetype before = 0;
    for (const Piece &piece : pieces) {
        if (piece.bad >= 0) {
            r.error = QStringLiteral("A linha %1 do arquivo não é uma aposta: %2").arg(before + piece.bad + 1).arg(piece.why);
            return r;
        }
        before += piece.counted;
    }
    if (!scrambled) {
        if (std::all_of(pieces.begin(), pieces.end(), [](const Piece &piece) { return piece.same; })) {
            // Every line is already as it is kept: the file's bytes become the list.
            if (from > 0)
                bytes.remove(0, from);
            r.lines = CompactLines::fromText(std::move(bytes));
        } else {
            ParallelRanges::run(int(pieces.size()), [&](int p) {
                Piece &piece = pieces[size_t(p)];
                const QByteArrayView t = pieceText(p);
                piece.lines.reserve(estimatedLines(t), t.size());
                QByteArray scratch;
                forEachLine(t, [&](QByteArrayView raw) {
                    return takeFileLine(raw, game, valid, &piece.lines, scratch, piece.why);
                });
            });
        }
    }
    if (r.lines.isEmpty()) {
        // The file's text goes before the pieces are joined, so the list is never held
        // three times.
        bytes = QByteArray();
        qsizetype lines = 0, size = 0;
        for (const Piece &piece : pieces) {
            lines += piece.lines.count();
            size += piece.lines.wholeTextSize() - 2 * piece.lines.count();
        }
        r.lines.reserve(lines, size);
        for (Piece &piece : pieces) {
            r.lines.appendLines(piece.lines);
            piece.lines = CompactLines();
        }
    }
    if (r.lines.isEmpty()) {
        r.empty = true;
        r.error = QStringLiteral("O arquivo está vazio");
    }
    return r;
}

qint64 betFileMaxBytes(const QString &fileName)
{
    return TCriptografia::IsScrambledFileName(fileName) ? 2 * PlayerFile::MaxBytes : PlayerFile::MaxBytes;
}
