#include "TControlColunas.h"
#include "LineText.h"
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

void TControlColunas::ClearMask()
{
    m_positions.clear();
}

void TControlColunas::LoadRuleFor(const QString &fileName)
{
    m_positions.clear();
    if (!QFileInfo(fileName).isFile())
        return;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(QFileInfo(fileName).fileName(), f.errorString())
                                     .toStdString());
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
