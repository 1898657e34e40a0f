// Where the database refresh and the program update meet the main window and the
// start-up: the update dialog and the update notice take their start-up slots, the
// about box opens by name, and the hidden spb_versao runs the database refresh.
#include "DatabaseRefresh.h"
#include "OutsideAddresses.h"
#include "SpareConnections.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "TForm2.h"
#include "TFrm_texto.h"
#include "Tfrm_aviso.h"
#include "Tfrm_sobre.h"
#include "ToolWindows.h"
#include "UpdateSettings.h"
#include "Controls.h"
#include <QLabel>
#include <QPointer>
#include <string_view>

// One set of outside addresses for the whole program.
static_assert(std::string_view(UpdateSettings::Section) == OutsideAddresses::Section);
static_assert(std::string_view(UpdateSettings::DatabaseDownloadKey) == OutsideAddresses::DatabaseDownload);
static_assert(std::string_view(UpdateSettings::UpdateFolderKey) == OutsideAddresses::UpdateServer);

namespace {

// The data modules close their data sets with their connections; whatever else of
// the process holds the file (the checking program's module, the start-up check)
// is closed with them.
void closeEveryConnection()
{
    if (DM)
        DM->closeConnection();
    for (SpareConnectionModule *m : {static_cast<SpareConnectionModule *>(DM1), static_cast<SpareConnectionModule *>(DM2),
                                     static_cast<SpareConnectionModule *>(DM3)})
        if (m)
            m->closeConnection();
    DatabaseRefresh::closeEveryConnection();
}

// The main window's dbanco and the hidden button that starts it.
void attachDatabaseRefresh(TFrm_texto *w)
{
    auto *refresh = new DatabaseRefresh(w);
    refresh->setObjectName(QStringLiteral("DatabaseRefresh"));
    QPointer<QLabel> panel = w->statusPanel(3);
    refresh->showProgress = [panel](const QString &text) {
        if (panel)
            panel->setText(text);
    };
    refresh->closeConnections = closeEveryConnection;
    w->spb_versao->onClick = [refresh] { refresh->spb_versaoClick(); };
}

// The main window stands by step 22; the refresh joins it there.
const Startup::Registrar registerTForm2(Startup::TForm2, "TForm2", [] {
    if (Frm_texto)
        attachDatabaseRefresh(Frm_texto);
    Tfrm_sobre::openUpdateDialog() = [] {
        if (Frm_texto)
            Frm_texto->Atualizar_pgClick();
        else if (Form2)
            Form2->exec();
    };
    return new TForm2();
});

const Startup::Registrar registerTfrm_aviso(Startup::Tfrm_aviso, "Tfrm_aviso", [] { return new Tfrm_aviso(); });

const ToolWindowClass<Tfrm_sobre> registerTfrm_sobre;

} // namespace
