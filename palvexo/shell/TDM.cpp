#include "TDM.h"
#include "ConfIni.h"
#include "Database.h"
#include "DialogService.h"

TDM *DM = nullptr;

TDM::TDM(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TDM"));
    DM = this;
}

TDM::~TDM()
{
    Db::disconnect(QLatin1String(ConnectionName));
    if (DM == this)
        DM = nullptr;
}

void TDM::DataModuleCreate()
{
    ConfIni::Settings s = ConfIni::read();
    if (s.first) {
        ConfIni::WriteFirstRunSettings();
        s = ConfIni::read();
    }
    try {
        Db::connect(QLatin1String(ConnectionName), s.database);
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    skins = s.skins;
    images = s.images;
    Database = s.database;
    initialskin = s.initialskin;
    initialimage = s.initialimage;
}

QSqlDatabase TDM::ADOConnection1() const
{
    return QSqlDatabase::database(QLatin1String(ConnectionName), false);
}

bool TDM::connected() const
{
    return ADOConnection1().isOpen();
}
