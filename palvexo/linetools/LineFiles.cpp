#include "LineFiles.h"
#include "BetLine.h"
#include "DialogService.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "WholeSaveFile.h"

#include <algorithm>

namespace LineFiles {

QList<QByteArrayView> pieces(QByteArrayView line)
{
    QList<QByteArrayView> out;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && uchar(line[i]) <= ' ')
            ++i;
        const qsizetype start = i;
        while (i < n && uchar(line[i]) > ' ')
            ++i;
        if (i > start)
            out.append(line.sliced(start, i - start));
    }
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

CompactLines sortedLines(const CompactLines &lines)
{
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    for (qsizetype i = 0; i < lines.count(); ++i)
        out.append(QByteArrayView(sortedLine(lines.line(i))));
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

bool readLines(const QString &fileName, CompactLines &lines, QString *error)
{
    CompactLines read;
    const CompactLines::LinesReading r = read.readFile(fileName);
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
    WholeSaveFile f(fileName);
    if (f.open(QIODevice::WriteOnly) && lines.writeTo(f) && f.commit())
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(fileName), f.errorString());
    return false;
}

std::optional<CompactLines> askSortedFile(bool appending, const QString &filter)
{
    QString name = Dialogs::openFileName(QString(), QString(), filter);
    if (name.isEmpty() && appending)
        name = Dialogs::openFileName(QString(), QString(), filter);
    if (name.isEmpty())
        return std::nullopt;
    CompactLines read;
    QString error;
    if (!readLines(name, read, &error)) {
        Dialogs::errorBox(error);
        return std::nullopt;
    }
    return sortedLines(read);
}

bool askAndSave(const CompactLines &lines, const QString &filter, const QString &folder)
{
    QString name = Dialogs::saveFileName(QString(), folder, filter, QString());
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    QString error;
    if (!writeLines(name, lines, &error)) {
        Dialogs::errorBox(error);
        return false;
    }
    return true;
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
