#include "CheckingProgramConnection.h"
#include "ConfIni.h"
#include "Database.h"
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
    if (DM_Rezezizovera == this)
        DM_Rezezizovera = nullptr;
}

void TDM_Rezezizovera::DataModuleCreate()
{
    try {
        ConfIni::Settings s = ConfIni::read();
        if (s.first) {
            ConfIni::WriteFirstRunSettings();
            s = ConfIni::read();
            // The settings were not written (a read-only conf.ini): no connection, told
            // once like any other, so the engines that find none add no box of their own.
            if (s.first)
                throw Db::ConnectionError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(ConfIni::path()));
        }
        // Every read runs in a short transaction of its own (the driver's default), so
        // no snapshot of this program holds back the shared database's garbage collection.
        Db::connect(QLatin1String(ConnectionName), s.database);
        Database = s.database;
        skins = s.skins;
        images = s.images;
        initialskin = s.initialskin;
        initialimage = s.initialimage;
    } catch (const std::exception &e) {
        Db::reportError(e);
    }
}

bool TDM_Rezezizovera::connected() const
{
    return database().isOpen();
}

QSqlDatabase TDM_Rezezizovera::database() const
{
    return QSqlDatabase::database(QLatin1String(ConnectionName), false);
}

QSqlQuery TDM_Rezezizovera::select(const QString &sql, const QVariantList &values) const
{
    static const QRegularExpression readOnly(QStringLiteral("^\\s*(select|with)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!readOnly.match(sql).hasMatch() || sql.contains(QLatin1Char(';')))
        throw Db::Error(QStringLiteral("Somente leitura: comando recusado"));
    ++m_statementsRun;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Db::Error(q.lastError().text());
    for (const QVariant &v : values)
        q.addBindValue(v);
    Db::exec(q);
    return q;
}
