/*
 * Reworks a list of text lines: counts them for a caption, thins them by a keep/drop pattern,
 * turns rows into columns, reverses them, or filters out short ones. Every transformation reads
 * the caller's list through a const reference and builds a new CompactLines, so the functions
 * share no state and can be chained in any order. Numbers are not parsed here: a piece is simply a
 * run of non-blank bytes.
 */
#include "LinePageLines.h"
#include "BetLine.h"

#include <QByteArray>
#include <algorithm>
#include <vector>

namespace Groups {

namespace {

// The cast keeps bytes above 127 from turning negative where char is signed, which would make them
// count as blank.
bool isBlank(char c)
{
    return uchar(c) <= ' ';
}

} // namespace

QString LineListCountText(const CompactLines &lines)
{
    if (lines.isEmpty())
        return QStringLiteral("Nenhum jogo");
    // Takes two-character numbers with one blank between them: a line of 15 numbers has 44
    // characters, and (44 + 1) / 3 = 15.
    const qsizetype k = (BetLine::trimmed(lines.line(0)).size() + 1) / 3;
    if (lines.count() == 1)
        return QStringLiteral("Um jogo com %1 números.").arg(k);
    return QStringLiteral("%1 jogos com %2 números").arg(lines.count()).arg(k);
}

CompactLines KeepAndDelete(const CompactLines &lines, const KeepDeletePattern &p)
{
    const qint64 n = lines.count();
    // Lines are marked first and copied afterwards. With 10 lines and the single pair keep 2, drop
    // 3, indexes 2-4 and 7-9 are marked, so 0, 1, 5 and 6 stay.
    std::vector<bool> dropped(size_t(n), false);
    qint64 pos = 0;
    qint64 left = p.times;   // <= 0: unlimited
    while (pos < n && (p.times <= 0 || left > 0)) {
        const qint64 before = pos;
        bool past = false;
        for (size_t i = 0; i < p.keep.size() && !past; ++i) {
            const qint64 keep = std::max(0, p.keep[i]), drop = std::max(0, p.drop[i]);
            if (keep == 0 && drop == 0)
                continue;
            pos += keep;
            const qint64 end = pos + drop;
            if (end > n) {
                // Deletes up to the last line, then the pass is over.
                for (qint64 r = pos; r < n; ++r)
                    dropped[size_t(r)] = true;
                past = true;
            } else {
                for (qint64 r = pos; r < end; ++r)
                    dropped[size_t(r)] = true;
            }
            pos = end;
        }
        if (pos == before)
            break;   // all pairs (0, 0): nothing would ever move on
        --left;
    }
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    for (qint64 r = 0; r < n; ++r)
        if (!dropped[size_t(r)] && !BetLine::trimmed(lines.line(r)).isEmpty())
            out.append(lines.line(r));
    return out;
}

CompactLines LinesToColumns(const CompactLines &lines)
{
    std::vector<QByteArray> rows;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArrayView line = lines.line(i);
        size_t j = 0;
        qsizetype at = 0;
        const qsizetype size = line.size();
        while (at < size) {
            while (at < size && isBlank(line[at]))
                ++at;
            const qsizetype start = at;
            while (at < size && !isBlank(line[at]))
                ++at;
            // Trailing blanks end here without a piece; going on would open a column with nothing
            // in it.
            if (at == start)
                break;
            // Pieces move up where a line is short, with no gap left: "01 02", "03", "04 05"
            // become "01 03 04" and "02 05".
            if (j == rows.size())
                rows.emplace_back();
            QByteArray &row = rows[j++];
            if (!row.isEmpty())
                row.append(' ');
            row.append(line.sliced(start, at - start));
        }
    }
    CompactLines out;
    for (const QByteArray &row : rows)
        out.append(QByteArrayView(row));
    return out;
}

CompactLines ReversedLines(const CompactLines &lines)
{
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    // The signed index lets the loop end at -1, and an empty list never enters it.
    for (qsizetype i = lines.count() - 1; i >= 0; --i)
        out.append(lines.line(i));
    return out;
}

CompactLines WithoutShortLines(const CompactLines &lines, int n)
{
    CompactLines out;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArrayView line = lines.line(i);
        qint64 pieces = 0;
        bool inPiece = false;
        for (char c : line) {
            const bool blank = isBlank(c);
            if (!blank && !inPiece)
                ++pieces;
            inPiece = !blank;
        }
        if (pieces >= n)
            out.append(line);
    }
    return out;
}

} // namespace Groups
