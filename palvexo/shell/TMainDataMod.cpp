#include "TMainDataMod.h"
#include "ConfIni.h"
#include "Database.h"
#include "DialogService.h"
#include "ProgramFolder.h"
#include "StartupRegistry.h"

namespace {
// A database that cannot be opened ends the program once the start-up is complete.
const Startup::Registrar registerTMainDataMod(Startup::TMainDataMod, "TMainDataMod", [] {
    auto *m = new TMainDataMod();
    if (!m->DataModuleCreate())
        Startup::endAfterStartup();
    return m;
});
}

TMainDataMod::TMainDataMod(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TMainDataMod"));
}

TMainDataMod::~TMainDataMod()
{
    Db::disconnect(QLatin1String(ConnectionName));
    ConfIni::WriteFirstRunSettings();
}

bool TMainDataMod::DataModuleCreate()
{
    // The program folder's database, whatever folder the program was started from.
    try {
        Db::connect(QLatin1String(ConnectionName), ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")));
    } catch (const Db::Error &e) {
        Dialogs::messageBox(QStringLiteral("Banco de Dados retornou o seguinte  erro:") + QLatin1Char('\r')
                                + QString::fromUtf8(e.what()),
                            QStringLiteral("A T E N Ç Ã O"), Dialogs::Ok, Dialogs::Icon::Warning);
        return false;
    }
    return true;
}
