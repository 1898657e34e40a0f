#include "TControlColunas.h"
#include "LineText.h"
#include "PlayerFile.h"
#include <QFile>
#include <cerrno>
#include <limits>
#include <stdexcept>

void TControlColunas::ClearMask()
{
    m_positions.clear();
}

void TControlColunas::LoadRuleFor(const QString &fileName)
{
    m_positions.clear();
    // Through the one open of a player's file: a FIFO or a device is refused at once
    // instead of holding the window or being read without end.
    QFile f;
    PlayerFile::Options whole;
    whole.maxBytes = std::numeric_limits<qint64>::max();
    const PlayerFile::Result r = PlayerFile::open(fileName, f, whole);
    if (!r.ok()) {
        if (r.systemError == ENOENT || r.systemError == ENOTDIR || r.systemError == EISDIR)
            return;   // no file by that name
        throw std::runtime_error(r.message.toStdString());
    }
    // A rule would begin with the file's name; none exists, so no position is masked.
    // Only the line's start is read: a large file without line breaks (a scrambled
    // list) would otherwise be read whole here, on the window's thread.
    f.readLine(MaxRuleLine);
}

QString TControlColunas::ApplyMask(const QString &line) const
{
    QString result = LineText::trimmed(line) + QLatin1Char(' ');
    for (int p : m_positions) {
        const qsizetype at = 3 * qsizetype(p) - 3;
        if (at >= 0 && at < result.size())
            result.replace(at, 3, QStringLiteral("???"));
    }
    result.remove(QStringLiteral("???"));
    return result;
}
