/*
 * Five button handlers share one path: switch the bars, reload the game's draws if asked, close
 * and reopen the main connection, then send an empty text that carries only the game code.
 */
#include "CheckingButtons.h"
#include "BetSender.h"
#include "TDM.h"
#include "ToolWindows.h"
#include <QByteArray>

namespace {

void openWorkbench(GameCode game, const Bars &bars, bool reloadDraws)
{
    SwitchGameBars(game, bars);
    if (reloadDraws)
        ReloadGameDraws(game);
    // Closing the connection also closes every data set of the main data module;
    // the windows that need one reopen it.
    if (DM) {
        DM->closeConnection();
        DM->openConnection();
    }
    // Sent last, when the bars are switched and the connection has been reopened.
    BetSender::sendLookFirst(QByteArray(), game);
}

} // namespace

void spb_conferenciaClick()
{
    Bars bars;
    bars.strip = true;
    bars.showPanel = true;
    bars.hideToolbars = {GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena, GameCode::Lotomania};
    // The false skips the reload of this game's draws; the other four handlers pass true.
    openWorkbench(GameCode::Lotofacil, bars, false);
}

void spb_conferencia_quinaClick()
{
    openWorkbench(GameCode::Quina, Bars::full().withStrip(), true);
}

void spb_conferencia_mClick()
{
    openWorkbench(GameCode::MegaSena, Bars::full().withStrip(), true);
}

void spb_conferencia_dplsenaClick()
{
    openWorkbench(GameCode::DuplaSena, Bars::panel().withStrip(), true);
}

void spb_conferencia_lotomaniaClick()
{
    openWorkbench(GameCode::Lotomania, Bars::panel().withStrip(), true);
}
