/*
 * Opens, reports on and closes one named database connection per module, and registers the
 * factories that create the three modules at start-up. Each factory publishes the module in its
 * global pointer before connecting, and that pointer returns to null when the module dies. The
 * object name is also the connection's name, so it must stay fixed for the module's whole life.
 */
#include "SpareConnections.h"
#include "ConfIni.h"
#include "Database.h"
#include "GuardedApplication.h"
#include "StartupRegistry.h"
#include <QSqlDatabase>

TDM1 *DM1 = nullptr;
TDM2 *DM2 = nullptr;
TDM3 *DM3 = nullptr;

namespace {

template <class M>
QObject *createModule(M *&global)
{
    auto *m = new M();
    global = m;
    QObject::connect(m, &QObject::destroyed, guarded([&global, m] {
        // The comparison leaves the pointer alone if it already names a newer module.
        if (global == m)
            global = nullptr;
    }));
    m->DataModuleCreate();
    return m;
}

const Startup::Registrar registerTDM1(Startup::TDM1, "TDM1", [] { return createModule(DM1); });
const Startup::Registrar registerTDM2(Startup::SpareConnections, "TDM2", [] { return createModule(DM2); });
const Startup::Registrar registerTDM3(Startup::SpareConnections, "TDM3", [] { return createModule(DM3); });

} // namespace

SpareConnectionModule::SpareConnectionModule(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

SpareConnectionModule::~SpareConnectionModule()
{
    Db::disconnect(connectionName());
    ConfIni::WriteFirstRunSettings();
}

void SpareConnectionModule::DataModuleCreate()
{
    ConfIni::Settings s = ConfIni::read();
    if (s.first) {
        ConfIni::WriteFirstRunSettings();
        s = ConfIni::read();
    }
    try {
        Db::connect(connectionName(), s.database);
    } catch (const Db::Error &e) {
        Db::reportError(e);
    }
}

bool SpareConnectionModule::connected() const
{
    // Passing false looks the connection up without trying to open it.
    return QSqlDatabase::database(connectionName(), false).isOpen();
}

void SpareConnectionModule::closeConnection()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (db.isOpen())
        db.close();
}
