/*
 * Looks up the update addresses in the settings file on demand, forms the platform's names for the
 * program files, and judges whether a URL may be fetched from, keeping no state between calls.
 */
#include "UpdateSettings.h"
#include "ConfIni.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include <QHostAddress>

#ifndef PALVEXO_INSTALLED_VERSION
#define PALVEXO_INSTALLED_VERSION "1.0.0"
#endif

namespace UpdateSettings {

namespace {
QString setting(const char *key)
{
    // Blanks around the value are cut, so an entry made only of blanks reads as unset.
    return IniFile(ConfIni::path()).readString(QLatin1String(Section), QLatin1String(key)).trimmed();
}

QString executable(const QString &base)
{
#ifdef Q_OS_WIN
    return base + QStringLiteral(".exe");
#else
    return base;
#endif
}
} // namespace

QString databaseDownloadAddress() { return setting(DatabaseDownloadKey); }
QString updateFolderAddress() { return setting(UpdateFolderKey); }

QString installedVersion() { return QStringLiteral(PALVEXO_INSTALLED_VERSION); }
QString programFileName() { return executable(QStringLiteral("Palvexo")); }
QString moverFileName() { return executable(QStringLiteral("PalvexoMover")); }
QString moverPath() { return ProgramFolder::file(moverFileName()); }

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool isAcceptedUpdateAddress(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    // Only a literal loopback address: a name could be made to point elsewhere.
    const QHostAddress host(url.host());
    // QHostAddress parses literals and looks up no names, so over plain http even the name
    // localhost gives a null address and is refused.
    return !host.isNull() && host.isLoopback();
}

} // namespace UpdateSettings
