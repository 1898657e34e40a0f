#include "LineFiles.h"
#include "BetLine.h"
#include "DialogService.h"
#include "ParallelRanges.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "WholeSaveFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace LineFiles {

QList<QByteArrayView> pieces(QByteArrayView line)
{
    QList<QByteArrayView> out;
    forEachPiece(line, [&](QByteArrayView piece) { out.append(piece); });
    return out;
}

QByteArray sortedLine(QByteArrayView line)
{
    QList<QByteArrayView> p = pieces(line);
    std::sort(p.begin(), p.end(), [](QByteArrayView a, QByteArrayView b) { return CompactLines::compare(a, b) < 0; });
    QByteArray out;
    out.reserve(line.size() + 1);
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (i > 0 && CompactLines::compare(p[i - 1], p[i]) == 0)
            continue;
        out.append(p[i]);
        out.append(' ');
    }
    return out;
}

// Two-digit numbers, nearly every piece of a bet file, are told apart without the folded
// comparison (digits fold to themselves).
bool pieceBefore(QByteArrayView a, QByteArrayView b)
{
    if (a.size() == 2 && b.size() == 2) {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (digit(a[0]) && digit(a[1]) && digit(b[0]) && digit(b[1]))
            return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
    }
    return CompactLines::compare(a, b) < 0;
}

namespace {

// The same answer for nearly every line of a bet file, two-digit numbers with one blank
// after each, read in one pass; nothing when the line is not of that form.
std::optional<bool> twoDigitsSorted(QByteArrayView line, bool *lacksBlank)
{
    const auto *p = reinterpret_cast<const uchar *>(line.data());
    const qsizetype n = line.size();
    unsigned previous = 0;
    for (qsizetype i = 0;; i += 3) {
        if (i + 1 >= n)
            return std::nullopt;
        const unsigned tens = p[i] - unsigned('0'), units = p[i + 1] - unsigned('0');
        if (tens > 9 || units > 9)
            return std::nullopt;
        // Two digits: their text order is their number order.
        const unsigned number = tens * 10 + units;
        if (i > 0 && number <= previous)
            return false;
        previous = number;
        if (i + 2 == n) {
            *lacksBlank = true;
            return true;
        }
        if (p[i + 2] != ' ')
            return std::nullopt;
        if (i + 3 == n) {
            *lacksBlank = false;
            return true;
        }
    }
}

// Whether the loading rule leaves the line as it is, but for a blank after its last
// piece: pieces in strict text order, one plain blank after each but the last, nothing
// before the first. *lacksBlank: the last piece ends the line.
bool alreadySorted(QByteArrayView line, bool *lacksBlank)
{
    if (const std::optional<bool> sorted = twoDigitsSorted(line, lacksBlank))
        return *sorted;
    const qsizetype n = line.size();
    QByteArrayView previous;
    bool first = true;
    qsizetype i = 0;
    while (i < n) {
        if (uchar(line[i]) <= ' ')
            return false;
        qsizetype j = i + 1;
        while (j < n && uchar(line[j]) > ' ')
            ++j;
        const QByteArrayView piece = line.sliced(i, j - i);
        if (!first && !pieceBefore(previous, piece))
            return false;
        first = false;
        previous = piece;
        if (j == n) {
            *lacksBlank = true;
            return true;
        }
        if (line[j] != ' ')
            return false;
        i = j + 1;
    }
    *lacksBlank = false;
    return true;
}

// Writes the line as the loading rule leaves it at `to` (room for one byte more than the
// line); gives its length.
qsizetype writeSorted(QByteArrayView line, char *to)
{
    bool lacksBlank = false;
    if (alreadySorted(line, &lacksBlank)) {
        if (!line.isEmpty())
            std::memcpy(to, line.data(), size_t(line.size()));
        qsizetype length = line.size();
        if (lacksBlank)
            to[length++] = ' ';
        return length;
    }
    const QByteArray sorted = sortedLine(line);
    std::memcpy(to, sorted.constData(), size_t(sorted.size()));
    return sorted.size();
}

} // namespace

CompactLines sortedLines(CompactLines lines)
{
    // Cut among the processors: first each piece's room and whether its lines already
    // stand as the rule leaves them (a file the line tools saved: then the list is kept
    // as it came), then the lines are rewritten where they lie or, when they cannot be,
    // each piece writes its lines into its own part of a new buffer.
    const qsizetype n = lines.count();
    const int count = std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 15));
    struct alignas(ParallelRanges::Apart) Piece {
        qsizetype from = 0, to = 0;
        qsizetype room = 0;   // bytes its lines may take: each at most one more than it had
        bool kept = true;     // every line stays as it is
        bool blankOnly = true;   // every line only takes a blank after its last piece
        std::vector<quint32> lengths;
    };
    std::vector<Piece> parts(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p) {
        parts[size_t(p)].from = n * p / count;
        parts[size_t(p)].to = n * (p + 1) / count;
    }
    ParallelRanges::run(count, [&](int p) {
        Piece &piece = parts[size_t(p)];
        for (qsizetype i = piece.from; i < piece.to; ++i) {
            const QByteArrayView line = lines.line(i);
            piece.room += line.size() + 1;
            if (!piece.kept && !piece.blankOnly)
                continue;
            bool lacksBlank = false;
            const bool sorted = alreadySorted(line, &lacksBlank);
            piece.kept = piece.kept && sorted && !lacksBlank;
            piece.blankOnly = piece.blankOnly && sorted && lacksBlank;
        }
    });
    if (std::all_of(parts.begin(), parts.end(), [](const Piece &p) { return p.kept; })) {
        lines.clearMarks();
        return lines;
    }
    // A file of bets in order without the blank (as most programs save them): read with
    // its breaks, each line takes its blank where its break begins.
    if (std::all_of(parts.begin(), parts.end(), [](const Piece &p) { return p.blankOnly; })
        && lines.growIntoBreaks(' ')) {
        lines.clearMarks();
        return lines;
    }
    // The rule makes a line at most one byte longer (a blank after its last piece): a
    // text read with its breaks is rewritten where it lies.
    if (lines.rewriteInPlace(1, writeSorted))
        return lines;
    qsizetype total = 0;
    std::vector<qsizetype> at(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p) {
        at[size_t(p)] = total;
        total += parts[size_t(p)].room;
    }
    CompactLines out;
    char *room = out.spareRoom(total);
    ParallelRanges::run(count, [&](int p) {
        Piece &piece = parts[size_t(p)];
        piece.lengths.reserve(size_t(piece.to - piece.from));
        char *to = room + at[size_t(p)];
        for (qsizetype i = piece.from; i < piece.to; ++i) {
            const qsizetype length = writeSorted(lines.line(i), to);
            to += length;
            piece.lengths.push_back(quint32(length));
        }
    });
    for (int p = 0; p < count; ++p) {
        const Piece &piece = parts[size_t(p)];
        out.appendWritten(room + at[size_t(p)], piece.lengths.data(), qsizetype(piece.lengths.size()));
    }
    out.squeeze();
    return out;
}

QString gameCountText(qsizetype lineCount, QByteArrayView firstLine)
{
    if (lineCount <= 0)
        return QStringLiteral("Nenhum jogo");
    const int k = BetLine::count(firstLine);
    if (lineCount == 1)
        return QStringLiteral("Um jogo com %1 números.").arg(k);
    return QStringLiteral("%1 jogos com %2 números por jogo").arg(lineCount).arg(k);
}

QString gameCountText(const CompactLines &lines)
{
    return lines.isEmpty() ? gameCountText(0, {}) : gameCountText(lines.count(), lines.line(0));
}

bool readLines(const QString &fileName, CompactLines &lines, QString *error, bool quiet)
{
    CompactLines read;
    const CompactLines::LinesReading r = read.readListFile(fileName, 0, PlayerFile::MaxBytes, quiet);
    if (!r.ok()) {
        if (error)
            *error = r.file.message;
        return false;
    }
    lines = std::move(read);
    return true;
}

bool writeLines(const QString &fileName, const CompactLines &lines, QString *error)
{
    return writeLines(fileName, lines, error, {}) == Write::Done;
}

Write writeLines(const QString &fileName, const CompactLines &lines, QString *error,
                 const std::function<bool(qint64, qint64)> &keepGoing)
{
    WholeSaveFile f(fileName);
    if (f.open(QIODevice::WriteOnly)) {
        using Writing = CompactLines::Writing;
        const Writing written = keepGoing ? lines.writeTo(f, keepGoing) : lines.writeTo(f) ? Writing::Done : Writing::Refused;
        if (written == Writing::Stopped) {
            f.cancelWriting();   // the temporary file goes, the old one stays
            return Write::Stopped;
        }
        if (written == Writing::Done && f.commit())
            return Write::Done;
    }
    if (error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(fileName), f.reason());
    return Write::Failed;
}

QString askOpenName(bool appending, const QString &filter)
{
    QString name = Dialogs::openFileName(QString(), QString(), filter);
    if (name.isEmpty() && appending)
        name = Dialogs::openFileName(QString(), QString(), filter);
    return name;
}

QString askSaveName(const QString &filter, const QString &folder)
{
    QString name = Dialogs::saveFileName(QString(), folder, filter, QString());
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    return name;
}

QString mirrorFilePath()
{
    return QDir(ProgramFolder::path()).filePath(QStringLiteral("mespelho.txt"));
}

bool mirrorFileExists()
{
    return QFileInfo::exists(mirrorFilePath());
}

bool readMirrorFile(CompactLines &lines, QString *error)
{
    return readLines(mirrorFilePath(), lines, error);
}

bool writeMirrorFile(const CompactLines &lines, QString *error)
{
    return writeLines(mirrorFilePath(), lines, error);
}

} // namespace LineFiles
