/*
 * Carries out the toolbar and menu openers as a fixed series of optional steps, and answers what
 * the bars ask about help, tips and group combiners. run() takes each step from the fields of its
 * Opener and skips those left unset. Draws are reloaded through a replaceable function kept in one
 * static slot, with realReload as the fallback. Tip texts and the panel pairs are looked up in
 * Tables.
 */
#include "GameBars.h"
#include "BarTables.h"
#include "Controls.h"
#include "DialogService.h"
#include "OutsideAddresses.h"
#include "Services.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include <QAction>
#include <QUrl>

namespace GameBars {

namespace {

// The static is built on first call, so a reloader can be set at any time; it starts empty, which
// run() takes as "use realReload".
DrawReloader &reloaderSlot()
{
    static DrawReloader r;
    return r;
}

void realReload(GameCode game, bool closeConnection)
{
    ReloadGameDraws(game);
    // Closing the connection closes every data set of the module, the query just
    // reopened included, and ends its transaction.
    if (closeConnection && DM) {
        DM->closeConnection();
        DM->openConnection();
    }
}


} // namespace

void setDrawReloader(DrawReloader reloader)
{
    reloaderSlot() = std::move(reloader);
}

void run(const Opener &o)
{
    if (o.bars)
        SwitchGameBars(o.game, *o.bars);
    if (!o.released.isEmpty())
        ReleaseOtherGameWindows(o.released);
    if (o.draws) {
        if (reloaderSlot())
            reloaderSlot()(*o.draws, o.closeConnection);
        else
            realReload(*o.draws, o.closeConnection);
    }
    if (!o.opens.isEmpty())
        OpenToolWindow(o.opens);
}

void openResultsPage()
{
    // An unset or unusable host is explained like every other outside address.
    QUrl url = OutsideAddresses::usable(QLatin1String(ResultsPageKey));
    if (url.isEmpty())
        return;
    url.setPath(QLatin1String(ResultsPagePath));
    // Any query or fragment in the configured address is dropped, since the path it belonged to
    // has just been replaced.
    url.setQuery(QString());
    url.setFragment(QString());
    Services::browser().open(url);
}

bool helpOn()
{
    return Frm_texto && Frm_texto->Ajuda2 && Frm_texto->Ajuda2->isChecked();
}

QString toolbarTip(const QString &buttonName)
{
    return Tables::toolbarTips().value(buttonName);
}

bool groupCombinerAllowed(const QString &className)
{
    // A class may be on either side of a pair; the first pair that names it decides, and its
    // partner must not exist.
    for (const Tables::GroupPair &p : Tables::groupPairs()) {
        if (className == QLatin1String(p.simple)) {
            if (ExisteForm(ToolWindows::reference(QLatin1String(p.composite)))) {
                Dialogs::showMessage(QStringLiteral("Feche o gerador de grupos composto primeiro"));
                return false;
            }
            return true;
        }
        if (className == QLatin1String(p.composite)) {
            if (ExisteForm(ToolWindows::reference(QLatin1String(p.simple)))) {
                Dialogs::showMessage(QStringLiteral("Feche o gerador de grupos primeiro para usar o gerador de grupos composto"));
                return false;
            }
            return true;
        }
    }
    // A class in no pair has no rival window.
    return true;
}

} // namespace GameBars
