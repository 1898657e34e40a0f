/*
 * Converts bets between number lists and two-digit text, and lists of bet lines between strings,
 * bytes and files. Formatting goes through numberText and strict parsing through numberValue, so
 * 100 and "00" turn into each other both ways. Saving encodes the lines first and then writes them
 * as one whole file; loading reads the bytes and passes them through decode to fromText. Faults in
 * text or files come back as results, while a number that cannot be written as a bet number
 * throws.
 */
#include "BetLine.h"
#include "ByteOrderMark.h"
#include "PlayerFile.h"
#include "Games.h"

#include <QFile>
#include "WholeSaveFile.h"
#include <QStringDecoder>

#include <stdexcept>

namespace BetLine {

namespace {

template <class View>
View trimView(View v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && uchar(v[b]) <= ' ')
        ++b;
    while (e > b && uchar(v[e - 1]) <= ' ')
        --e;
    return v.sliced(b, e - b);
}

// Accepts ASCII digits only. QChar::isDigit would also take digits of other scripts, and the
// arithmetic in numberValue would then go wrong.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QString numberText(int n)
{
    if (n < 0 || n > 100)
        throw std::out_of_range("bet number out of range: " + std::to_string(n));
    // 100 shares the text "00" with 0, which keeps every number two characters wide.
    if (n == 100)
        n = 0;
    const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
}

std::optional<int> numberValue(QStringView text)
{
    if (text.size() != 2 || !isDigit(text[0]) || !isDigit(text[1]))
        return std::nullopt;
    const int n = (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
    return n == 0 ? 100 : n;
}

QString format(std::span<const int> numbers, Spacing spacing)
{
    QString line;
    line.reserve(qsizetype(numbers.size()) * 3);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Joined leaves out the blank before the first number; LeadingBlank writes it there too.
        if (spacing == Spacing::LeadingBlank || (spacing == Spacing::Joined && i > 0))
            line += u' ';
        line += numberText(numbers[i]);
        if (spacing == Spacing::TrailingBlank)
            line += u' ';
    }
    return line;
}

QString format(const QList<int> &numbers, Spacing spacing)
{
    return format(std::span<const int>(numbers.constData(), size_t(numbers.size())), spacing);
}

QStringView trimmed(QStringView line)
{
    // QChar has no uchar conversion; compare code units.
    qsizetype b = 0, e = line.size();
    while (b < e && line[b].unicode() <= u' ')
        ++b;
    while (e > b && line[e - 1].unicode() <= u' ')
        --e;
    return line.sliced(b, e - b);
}

QByteArrayView trimmed(QByteArrayView line)
{
    return trimView(line);
}

// Works from the length alone and does not look at the characters: "01 05 13" has 8, and (8 + 1) /
// 3 gives 3. Only parse tells whether the line is well formed.
int count(QStringView line)
{
    return int((trimmed(line).size() + 1) / 3);
}

int count(QByteArrayView line)
{
    return int((trimmed(line).size() + 1) / 3);
}

ParsedLine parse(QStringView line, const GameInfo *game)
{
    ParsedLine result;
    const QStringView t = trimmed(line);
    // Faults are found in the trimmed text but reported in the line as passed. In "  01 5" the
    // lone 5 is at 3 after trimming, so the position is 2 + 3 = 5.
    const qsizetype offset = t.isEmpty() ? 0 : t.data() - line.data();
    auto fail = [&](LineFault fault, qsizetype at) {
        result.numbers.clear();
        result.fault = fault;
        result.position = offset + at;
        return result;
    };

    qsizetype i = 0;
    while (i < t.size()) {
        // One number: a run of digits.
        const qsizetype start = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        if (i == start)
            return fail(LineFault::BadCharacter, i);
        if (i < t.size() && t[i] != u' ') {
            // A letter glued to digits ("1a", "05x") is a bad character, not a bad width.
            return fail(LineFault::BadCharacter, i);
        }
        if (i - start != 2)
            return fail(LineFault::BadWidth, start);
        // numberValue cannot return nullopt here, as the run is known to be exactly two digits.
        const int n = *numberValue(t.sliced(start, 2));
        if (game && !game->isValidNumber(n))
            return fail(LineFault::OutOfRange, start);
        result.numbers.append(n);
        if (i == t.size())
            break;
        // Exactly one blank before the next number (the trimmed line ends in a number).
        ++i;
        if (t[i] == u' ')
            return fail(LineFault::ExtraBlank, i);
    }
    return result;
}

} // namespace BetLine

namespace BetList {

QString toText(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &l : lines)
        size += l.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &l : lines) {
        text += l;
        text += u"\r\n";
    }
    return text;
}

QStringList fromText(QStringView text)
{
    QStringList lines;
    LineBreaks::forEachLine(withoutByteOrderMark(text), [&](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

// An empty list also gives an empty array, so only badLine tells that case from a failure. It is
// left alone on success, so the caller must preset it, as save does with -1.
QByteArray encode(const QStringList &lines, qsizetype *badLine)
{
    qsizetype size = 0;
    for (const QString &l : lines)
        size += l.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (qsizetype li = 0; li < lines.size(); ++li) {
        for (const QChar c : lines[li]) {
            if (c.unicode() > 0xFF) {
                if (badLine)
                    *badLine = li;
                return {};
            }
            bytes.append(char(c.unicode()));
        }
        bytes.append("\r\n", 2);
    }
    return bytes;
}

QStringList decode(QByteArrayView bytes)
{
    // Without the mark each byte is one Latin-1 character, so this path accepts any bytes.
    if (startsWithByteOrderMark(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return fromText(QString(utf8(withoutByteOrderMark(bytes))));
    }
    return fromText(QString::fromLatin1(bytes));
}

// Encoding comes before the file is opened, so a line that cannot be written never reaches the
// disk. The message counts lines from 1.
bool save(const QString &fileName, const QStringList &lines, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    qsizetype badLine = -1;
    const QByteArray bytes = encode(lines, &badLine);
    if (badLine >= 0) {
        return fail(QStringLiteral("line %1 holds a character that cannot be written as Latin-1")
                        .arg(badLine + 1));
    }
    WholeSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.reason());
    if (file.write(bytes) != bytes.size()) {
        // The reason is fetched before cancelling, so that it describes the failed write. After a
        // short write, commit must not be reached, or a cut-off list would replace the old file.
        const QString why = file.reason();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.reason());
    return true;
}

// On failure *lines keeps what it held. With no lines given, the call only tells whether the file
// can be read.
bool load(const QString &fileName, QStringList *lines, QString *error)
{
    QByteArray bytes;
    if (const PlayerFile::Result read = PlayerFile::readAll(fileName, bytes, {PlayerFile::MaxBytes}); !read.ok()) {
        if (error)
            *error = read.message;
        return false;
    }
    if (lines)
        *lines = decode(bytes);
    return true;
}

} // namespace BetList
