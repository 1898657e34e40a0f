#include "BetTextCheck.h"
#include "BetLine.h"
#include "ByteOrderMark.h"
#include "LineBreaks.h"
#include "Games.h"
#include "LineText.h"
#include "ParallelRanges.h"
#include "PlayerFile.h"
#include "TCriptografia.h"
#include <QFileInfo>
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

// One file line (tabs read as blanks) checked and written at w with one blank between
// numbers (never more bytes than the line has); `written` is 0 for a blank line. False
// with `why` set when it is no bet.
bool normalizeLine(QByteArrayView raw, const GameInfo &game, const std::array<bool, 101> &valid, char *w,
                   qsizetype &written, QString &why)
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
            if (v == 0 && game.hundredStoredAsZero)
                v = 100;
            kept = isDigit(c0) && isDigit(c1) && (k + 2 == n || p[k + 2] == ' ') && valid[size_t(v)]
                && !(seen[v >> 6] & (quint64(1) << (v & 63)));
            if (kept)
                seen[v >> 6] |= quint64(1) << (v & 63);
        }
        if (kept) {
            std::memcpy(w, p, size_t(n));
            written = n;
            return true;
        }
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
    written = w - first;
    return true;
}

} // namespace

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
        LineBreaks::forEachLine(all.sliced(bounds[size_t(p)], bounds[size_t(p) + 1] - bounds[size_t(p)]), [&](QByteArrayView line) {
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

// --- bet files, slice by slice -------------------------------------------------------

namespace {

// Complete lines of a slice are cut into pieces of at least this much for threads.
constexpr qsizetype MinPiece = qsizetype(256) << 10;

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
    qint64 expected;

    // The piece of a slice one thread reads; kept from slice to slice.
    struct Piece {
        std::vector<quint32> lengths;   // of the lines written at out
        char *out = nullptr;            // where its lines go (nullptr: nowhere)
        qsizetype outBytes = 0;
        qsizetype counted = 0;          // lines passed: every line, or the non-blank ones when scrambled
        qsizetype bad = -1;             // the first line (as counted) that is no bet
        QString why;
        qsizetype badPair = -1;         // scrambled: the first non-blank line that does not decode
        QString pairError;
        QByteArray decoded;
    };
    std::vector<Piece> pieces;

    CompactLines lines;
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

    State(bool s, const GameInfo &g, qint64 e) : scrambled(s), game(g), valid(validNumbers(g)), expected(e)
    {
        if (expected > 0)
            lines.reserve(0, qsizetype(scrambled ? expected / 2 : expected));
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
            if (!normalizeLine(text, game, valid, piece.out + piece.outBytes, written, piece.why)) {
                piece.bad = piece.counted;
                if (!scrambled)
                    return false;
            } else if (written > 0) {
                piece.lengths.push_back(quint32(written));
                piece.outBytes += written;
            }
        }
        ++piece.counted;
        return true;
    }

    // Text that ends at a line break (or at the end of the file).
    void complete(QByteArrayView text)
    {
        if (decided || text.isEmpty())
            return;
        const int count = std::max(1, ParallelRanges::pieces(text.size(), MinPiece));
        const std::vector<long long> bounds = ParallelRanges::lineBounds(text.data(), text.size(), count);
        // Each piece writes its lines where its bytes would fall (half of it when
        // scrambled): never more than the piece has, so the pieces cannot overlap.
        char *room = badLine < 0 ? lines.spareRoom(scrambled ? text.size() / 2 : text.size()) : nullptr;
        if (pieces.size() < size_t(count))
            pieces.resize(size_t(count));
        ParallelRanges::run(count, [&](int p) {
            Piece &piece = pieces[size_t(p)];
            piece.lengths.clear();
            piece.out = room ? room + (scrambled ? bounds[size_t(p)] / 2 : bounds[size_t(p)]) : nullptr;
            piece.outBytes = 0;
            piece.counted = 0;
            piece.bad = piece.badPair = -1;
            LineBreaks::forEachLine(text.sliced(bounds[size_t(p)], bounds[size_t(p) + 1] - bounds[size_t(p)]),
                        [&](QByteArrayView raw) { return line(raw, piece); });
        });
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
                if (!scrambled) {
                    decide();
                    return;
                }
            }
            if (badLine < 0)
                lines.appendWritten(piece.out, piece.lengths.data(), qsizetype(piece.lengths.size()));
            counted += piece.counted;
        }
        consumed += text.size();
        if (!reserved && badLine < 0 && expected > 0 && lines.count() > 0) {
            // The first lines tell about how many the file holds: the table grows once.
            reserved = true;
            const double perLine = double(consumed) / double(lines.count());
            lines.reserve(qsizetype(double(expected - consumed) / perLine * 1.02) + 16, 0);
        }
    }

    void decide()
    {
        decided = true;
        if (error.isEmpty() && badLine >= 0)
            error = QStringLiteral("A linha %1 do arquivo não é uma aposta: %2").arg(badLine + 1).arg(why);
        lines = CompactLines();
        carry = QByteArray();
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
    BetFileLines r;
    r.error = d->error;
    if (r.error.isEmpty()) {
        r.lines = std::move(d->lines);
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
    const QFileInfo info(fileName);
    const qint64 size = info.isFile() && info.size() <= options.maxBytes ? info.size() : 0;
    BetFileReader reader(TCriptografia::IsScrambledFileName(fileName), game, size);
    qint64 done = 0;
    r.file = PlayerFile::read(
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
