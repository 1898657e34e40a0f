/*
 * Reads and fills in the connection settings of conf.ini; nothing is cached here, so a Settings is
 * a snapshot and must be read again after WriteFirstRunSettings.
 */
#include "ConfIni.h"
#include "IniFile.h"
#include "ProgramFolder.h"

namespace ConfIni {

QString path()
{
    return ProgramFolder::file(QStringLiteral("conf.ini"));
}

QString readProblem()
{
    return IniFile::readProblem(path());
}

Settings read()
{
    const IniFile ini(path());
    const QString s = QLatin1String(Section);
    Settings r;
    // The default is false: with no conf.ini, DataModuleCreate skips the first-run write and goes
    // on with an empty database name, which Db::connect refuses.
    r.first = ini.readBool(s, QStringLiteral("First"), false);
    r.database = ini.readString(s, QStringLiteral("Database"));
    r.skins = ini.readString(s, QStringLiteral("skins"));
    r.images = ini.readString(s, QStringLiteral("images"));
    r.initialskin = ini.readString(s, QStringLiteral("initialskin"));
    r.initialimage = ini.readString(s, QStringLiteral("initialimage"));
    r.tipo = ini.readString(s, QStringLiteral("tipo"));
    return r;
}

QString databasePassword()
{
    return IniFile(path()).readString(QLatin1String(Section), QStringLiteral("Password"));
}

// Gives no result of its own: DataModuleCreate reads again and takes a First that is still true as
// a failed write.
void WriteFirstRunSettings()
{
    IniFile ini(path());
    const QString s = QLatin1String(Section);
    ini.writeString(s, QStringLiteral("database"), ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")));
    ini.writeString(s, QStringLiteral("images"), ProgramFolder::file(QStringLiteral("images")));
    ini.writeString(s, QStringLiteral("skins"), ProgramFolder::file(QStringLiteral("Skins/peles")));
    ini.writeBool(s, QStringLiteral("First"), false);
}

} // namespace ConfIni
