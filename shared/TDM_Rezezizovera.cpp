/*
 * Opens one named database connection from the configured settings and hands out read-only queries
 * on it. DataModuleCreate reads the settings, again after the first-run ones are written,
 * connects, and only then fills the path fields. After that, select checks the statement, binds
 * its values in order and returns it already executed.
 */
#include "TDM_Rezezizovera.h"
#include "ConfIni.h"
#include "Database.h"
#include "DialogService.h"
#include <QRegularExpression>
#include <QSqlError>

TDM_Rezezizovera *DM_Rezezizovera = nullptr;

TDM_Rezezizovera::TDM_Rezezizovera(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TDM_Rezezizovera"));
    DM_Rezezizovera = this;
}

TDM_Rezezizovera::~TDM_Rezezizovera()
{
    Db::disconnect(QLatin1String(ConnectionName));
    // A later instance may have taken over the global pointer, so it is cleared only by its owner.
    if (DM_Rezezizovera == this)
        DM_Rezezizovera = nullptr;
}

void TDM_Rezezizovera::DataModuleCreate()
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
    Database = s.database;
    skins = s.skins;
    images = s.images;
    initialskin = s.initialskin;
    initialimage = s.initialimage;
}

bool TDM_Rezezizovera::connected() const
{
    return database().isOpen();
}

QSqlDatabase TDM_Rezezizovera::database() const
{
    // The false keeps Qt from opening the connection here, so connected() reports its state
    // without changing it.
    return QSqlDatabase::database(QLatin1String(ConnectionName), false);
}

QSqlQuery TDM_Rezezizovera::select(const QString &sql, const QVariantList &values) const
{
    static const QRegularExpression readOnly(QStringLiteral("^\\s*(select|with)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!readOnly.match(sql).hasMatch() || sql.contains(QLatin1Char(';')))
        throw Db::Error(QStringLiteral("Somente leitura: comando recusado"));
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Db::Error(q.lastError().text());
    for (const QVariant &v : values)
        q.addBindValue(v);
    Db::exec(q);
    return q;
}
