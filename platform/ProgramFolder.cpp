/*
 * Resolves names against the application's folder, or against an override that is stored as an
 * absolute path and so survives a change of current folder.
 */
#include "ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridePath()
{
    static QString p;
    return p;
}
}

QString ProgramFolder::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

QString ProgramFolder::file(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators go, so "\dados\a.dat" and "dados/a.dat" give the same path.
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    return path() + QLatin1Char('/') + n;
}

void ProgramFolder::setOverride(const QString &folder)
{
    overridePath() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}
