/*
 * Turns a playslip window id, or a game code first mapped to one, into an open print setup window,
 * by way of a replaceable opener or else the tool windows looked up by class name.
 */
#include "PlayslipWindows.h"
#include "ToolWindows.h"

namespace {

const ToolWindowClass<Tfrm_Preview_2> registerTfrm_Preview_2;
const ToolWindowClass<Tfrm_Preview_independencia> registerTfrm_Preview_independencia;
const ToolWindowClass<Tfrm_Preview2_quina> registerTfrm_Preview2_quina;
const ToolWindowClass<Tfrm_Preview_quina> registerTfrm_Preview_quina;
const ToolWindowClass<Tfrm_Preview_msena> registerTfrm_Preview_msena;
const ToolWindowClass<Tfrm_Preview_dplsena> registerTfrm_Preview_dplsena;
const ToolWindowClass<Tfrm_Preview_lotomania> registerTfrm_Preview_lotomania;

PrintSetup::Opener &opener()
{
    // Built on the first call, so setOpener can run even during another file's static
    // initialisation.
    static PrintSetup::Opener o;
    return o;
}

} // namespace

namespace PrintSetup {

PrintSetupHost *open(PlayslipWindowId window, QWidget *owner)
{
    // An installed opener takes over completely: its result is returned as it is, with no fallback
    // to the tool windows.
    if (opener())
        return opener()(window, owner);
    // Gives null when the opened window is not a PlayslipWindow, so callers must check.
    return dynamic_cast<PlayslipWindow *>(OpenToolWindow(windowClass(window), owner));
}

PlayslipWindowId betToolsWindow(GameCode game)
{
    switch (game) {
    case GameCode::Lotofacil: return PlayslipWindowId::Lotofacil;
    case GameCode::Quina: return PlayslipWindowId::SaoJoao;
    case GameCode::MegaSena: return PlayslipWindowId::MegaSena;
    case GameCode::DuplaSena: return PlayslipWindowId::DuplaSena;
    case GameCode::Lotomania: return PlayslipWindowId::Lotomania;
    }
    // Reached only by a value outside the cases.
    return PlayslipWindowId::Lotofacil;
}

void setOpener(Opener o)
{
    opener() = std::move(o);
}

QString windowClass(PlayslipWindowId window)
{
    return QLatin1String(PlayslipMembers::member(window).className);
}

} // namespace PrintSetup
