/*
 * Cuts bet lines into items, sorts them and loads whole bet files into memory. Both sorting
 * functions split at blanks with SplitByDelimiter and pass the items through sortedUnique, so they
 * agree on what counts as a repeat. load refuses a file by filling the error text and otherwise
 * hands each line to one of two rules. No state is kept between calls.
 */
#include "BetListTools.h"
#include "ByteOrderMark.h"
#include "BetLine.h"
#include "PlayerFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace BetListTools {

namespace {

bool endsItem(QChar c, QChar delimiter)
{
    return c == delimiter || c.unicode() <= 32;
}

// The items in list-box text order, repeats dropped.
QStringList sortedUnique(QStringList items)
{
    // Text order puts "10" before "9", so numbers must be zero-padded to come out ascending. Items
    // that differ only in case keep their input order, and the loop below keeps the first of them.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList out;
    for (const QString &i : items)
        if (out.isEmpty() || out.last().compare(i, Qt::CaseInsensitive) != 0)
            out << i;
    return out;
}

} // namespace

QStringList SplitByDelimiter(QChar delimiter, QStringView text)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && endsItem(text[i], delimiter))
            ++i;
        if (i >= n)
            break;
        QString item;
        // Quotes count only at the start of an item: "a b" in quotes stays one item with its
        // blank, "" gives an empty item, and a quote that is not closed takes the rest of the
        // text.
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            // Whatever follows the closing quote up to the item's end belongs to it.
            while (i < n && !endsItem(text[i], delimiter))
                item += text[i++];
        } else {
            while (i < n && !endsItem(text[i], delimiter))
                item += text[i++];
        }
        out << item;
    }
    return out;
}

QString normalisedLine(QStringView line)
{
    QString out;
    for (const QString &item : sortedUnique(SplitByDelimiter(QLatin1Char(' '), line))) {
        out += item;
        out += QLatin1Char(' ');
    }
    return out;
}

QString sortedNumbers(QStringView line)
{
    QString text = line.toString();
    const qsizetype zero = text.indexOf(QLatin1String("00"));
    // "00" would sort first, so it travels as "zz", which sorts after the digits: "00 07 03"
    // becomes "zz 07 03", then "03 07 zz", then "03 07 00".
    if (zero >= 0)
        text.replace(zero, 2, QStringLiteral("zz"));
    QString joined = sortedUnique(SplitByDelimiter(QLatin1Char(' '), text)).join(QLatin1Char(' '));
    const qsizetype back = joined.indexOf(QLatin1String("zz"));
    if (back >= 0)
        joined.replace(back, 2, QStringLiteral("00"));
    return joined;
}

qint64 maxFileBytes()
{
    return PlayerFile::MaxBytes;
}

Loaded load(const QString &fileName, LoadRule rule)
{
    Loaded out;
    const QString shown = QFileInfo(fileName).fileName();
    QByteArray bytes;
    if (const PlayerFile::Result read = PlayerFile::readAll(fileName, bytes, {maxFileBytes()}); !read.ok()) {
        out.error = read.message;
        return out;
    }
    if (bytes.contains('\0')) {
        out.error = QStringLiteral("Não foi possível ler o arquivo %1: não é uma lista de apostas em texto.").arg(shown);
        return out;
    }
    bytes = latin1BetText(std::move(bytes));

    QByteArray line;
    BetList::forEachLine(QByteArrayView(bytes), [&](QByteArrayView l) {
        if (rule == LoadRule::Normalise) {
            out.lines.append(QByteArrayView(normalisedLine(QString::fromLatin1(l)).toLatin1()));
            return;
        }
        bool blank = true;
        // The cast matters where char is signed: an accented Latin-1 letter would be negative
        // there and pass for a blank.
        for (char c : l)
            if (uchar(c) > 32) {
                blank = false;
                break;
            }
        if (blank)
            return;
        line = QByteArray(l.data(), l.size());
        line.append(' ');
        out.lines.append(QByteArrayView(line));
    });
    return out;
}

QString describeLine(int row, QStringView line)
{
    const QString trimmed = line.trimmed().toString();
    return QStringLiteral("Listapostas - Linha nº %1    (%2 pedras)\r%3")
        .arg(row + 1)
        .arg(trimmed.size() / 3 + 1)
        .arg(trimmed);
}

} // namespace BetListTools
