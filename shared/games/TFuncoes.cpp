/*
 * Reads bet lines as two-digit numbers to count hits, merge, sort and draw from them. Hit counting
 * and the general union pass each line through LineText::normalized and then step three characters
 * per number; hit counting converts the pieces to integers and throws on a bad one, while the
 * union keeps them as text. The union first tries a table of 100 slots and falls back to a sorted
 * text list when some line is not plain. Only PickRandom touches shared state, the seed kept by
 * Random.
 */
#include "TFuncoes.h"
#include "LineBreaks.h"
#include "LineText.h"
#include "Random.h"
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace {

using Numbers = QVarLengthArray<int, 128>;

int pieceValue(QStringView piece)
{
    // A blank may precede the digits; anything else is the conversion error.
    qsizetype i = 0;
    while (i < piece.size() && piece.at(i) == QLatin1Char(' '))
        ++i;
    if (i == piece.size())
        LineText::throwNotAnInteger(piece.toString());
    int v = 0;
    for (; i < piece.size(); ++i) {
        const char16_t c = piece.at(i).unicode();
        if (c < '0' || c > '9')
            LineText::throwNotAnInteger(piece.toString());
        v = v * 10 + (c - '0');
    }
    return v;
}

void readNumbers(const QString &line, Numbers &out)
{
    const QString t = LineText::normalized(line);
    // A line of n numbers has 3n - 1 characters, so 15 numbers give 44 / 3 + 1 = 15. An empty line
    // still counts one piece, which is empty and throws.
    const qsizetype count = t.size() / 3 + 1;
    out.clear();
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype at = 3 * k;
        const QStringView piece = at < t.size() ? QStringView(t).mid(at, std::min<qsizetype>(2, t.size() - at)) : QStringView();
        out.append(pieceValue(piece));
    }
}

int countCommonSorted(const int *a, qsizetype na, const int *b, qsizetype nb)
{
    int common = 0;
    qsizetype i = 0, j = 0;
    while (i < na && j < nb) {
        // Both sides must be ascending. A match moves both on, so each occurrence pairs once: 05
        // 05 07 against 05 07 07 matches 05, skips the second 05, matches 07 and ends at 2.
        if (a[i] > b[j]) {
            ++j;
        } else if (a[i] == b[j]) {
            ++common;
            ++i;
            ++j;
        } else {
            ++i;
        }
    }
    return common;
}

// The lists come by value because sorting reorders them.
int countCommon(Numbers a, Numbers b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return countCommonSorted(a.constData(), a.size(), b.constData(), b.size());
}

// Inserts into a list kept in case-insensitive text order, dropping repeats.
void insertSorted(QStringList &list, const QString &item)
{
    const auto less = [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) < 0; };
    const auto it = std::lower_bound(list.begin(), list.end(), item, less);
    if (it != list.end() && it->compare(item, Qt::CaseInsensitive) == 0)
        return;
    list.insert(it, item);
}

} // namespace

int TFuncoes::CountHitsLines(const QString &a, const QString &b)
{
    Numbers na, nb;
    readNumbers(a, na);
    readNumbers(b, nb);
    return countCommon(na, nb);
}

namespace {
// The union when every line is two-digit numbers one blank apart: a set of 100 slots
// in place of a sorted text list (digit pairs sort as text the way they sort as
// numbers). False, and nothing changed, for any other line.
bool unionOfPlainLines(const QStringList &lines, int &maxCount, QString &out)
{
    std::array<bool, 100> seen{};
    int most = maxCount;
    for (const QString &line : lines) {
        qsizetype b = 0, e = line.size();
        while (b < e && line.at(b).unicode() <= ' ')
            ++b;
        while (e > b && line.at(e - 1).unicode() <= ' ')
            --e;
        // Whole pairs one blank apart leave remainder 2, as 44 does for 15 numbers; an empty line
        // leaves 0 and sends the whole list to the slower path.
        if ((e - b) % 3 != 2)
            return false;
        const QChar *c = line.constData();
        for (qsizetype k = b; k < e; k += 3) {
            const char16_t d1 = c[k].unicode(), d2 = c[k + 1].unicode();
            if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9' || (k + 2 < e && c[k + 2].unicode() != ' '))
                return false;
            seen[size_t((d1 - '0') * 10 + (d2 - '0'))] = true;
        }
        // This is one less than the line's count (44 / 3 = 14 for 15 numbers), the same measure as
        // the slower path; UnionOfNumbers adds the missing one at the end.
        most = std::max(most, int((e - b) / 3));
    }
    maxCount = most;
    out = TFuncoes::NumbersText(seen);
    return true;
}
} // namespace

QString TFuncoes::NumbersText(const std::array<bool, 100> &seen)
{
    QString out;
    out.reserve(3 * 100);
    for (int n = 0; n < 100; ++n)
        if (seen[size_t(n)]) {
            if (!out.isEmpty())
                out += QLatin1Char(' ');
            out += QLatin1Char(char('0' + n / 10));
            out += QLatin1Char(char('0' + n % 10));
        }
    return out;
}

QString TFuncoes::UnionOfNumbers(const QStringList &lines, int &maxCount)
{
    if (QString plain; !lines.isEmpty() && unionOfPlainLines(lines, maxCount, plain)) {
        ++maxCount;
        return plain;
    }
    QStringList numbers;
    for (const QString &line : lines) {
        const QString t = LineText::normalized(line);
        const int c = int(t.size() / 3);
        maxCount = std::max(maxCount, c);
        // The bound is inclusive because c is one short of the count. An empty line adds an empty
        // piece, which sorts first and leaves only a leading blank for the final trim.
        for (int k = 0; k <= c; ++k)
            insertSorted(numbers, t.mid(3 * k, 2));
    }
    ++maxCount;
    return LineText::trimmed(numbers.join(QLatin1Char(' ')));
}

QString TFuncoes::UnionOfNumbers(const QStringList &lines)
{
    int unused = 0;
    return UnionOfNumbers(lines, unused);
}

QString TFuncoes::SortLine(const QString &text)
{
    const QString whole = LineText::trimmed(text);
    QString out;
    LineBreaks::forEachLine(QStringView(whole), [&](QStringView line) {
        QStringList tokens;
        for (const QStringView token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            insertSorted(tokens, token.toString());
        out += tokens.join(QLatin1Char(' '));
        out += QLatin1String("\r\n");
        return true;
    });
    return LineText::trimmed(out);
}

QString TFuncoes::PickRandom(const QString &pool, int count)
{
    // The added blank gives every number three characters, the last one too, so "01 02 03" becomes
    // 9 characters and 3 equal slots to draw from and cut out.
    QString work = pool + QLatin1Char(' ');
    QString out;
    for (int n = 0; n < count; ++n) {
        // Once the pool is used up the range is 0 and the index 0; only blanks are then added,
        // which the trim drops, though the seed still steps.
        const int i = Random::below(int(work.size() / 3));
        out += work.mid(3 * i, 2);
        out += QLatin1Char(' ');
        work.remove(3 * i, 3);
    }
    return LineText::trimmed(out);
}
