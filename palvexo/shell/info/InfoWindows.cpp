/*
 * Opens the information windows through OpenToolWindow; the menu's way to the links also opens the
 * connection and asks whether the machine is online.
 */
#include "InfoWindows.h"
#include "DialogService.h"
#include "OnlineCheck.h"
#include "TDM.h"
#include "Tfrm_diasorteios.h"
#include "Tfrm_link.h"
#include "Tfrm_tutoriais.h"
#include "ToolWindows.h"

namespace InfoWindows {

Tfrm_diasorteios *openDrawDays()
{
    return OpenToolWindow<Tfrm_diasorteios>();
}

Tfrm_tutoriais *openTutorials()
{
    Tfrm_tutoriais *w = OpenToolWindow<Tfrm_tutoriais>();
    if (w)
        w->move(8, 88);
    return w;
}

Tfrm_link *openLinks()
{
    return OpenToolWindow<Tfrm_link>();
}

Tfrm_link *openLinksFromMenu()
{
    // Comes before the online check, so the connection is opened even when the links window is
    // then refused.
    if (DM)
        DM->openConnection();
    if (!platform::isOnline()) {
        Dialogs::showMessage(QStringLiteral("Sua Internet está desligada,reative a mesma para fazer visualizar \r\n estes arquivos"));
        return nullptr;
    }
    return openLinks();
}

} // namespace InfoWindows
