#pragma once
#include "Games.h"

#include <QString>

#include <functional>

class BetListModel;
class QWidget;

// The seven print setup windows.
enum class PlayslipWindowId { Lotofacil, Independencia, Quina, SaoJoao, MegaSena, DuplaSena, Lotomania };

// What the windows that print need of a print setup window: the list of bet lines to
// print, the table the bet card generators fill with one blank record per line, and
// the page that holds the list.
class PrintSetupHost {
public:
    virtual ~PrintSetupHost() = default;

    virtual QWidget *window() = 0;
    // Listapostas: the lines to print. A printing window empties it and adds its lines in order.
    virtual BetListModel &Listapostas() = 0;
    // TabelaMemoria3: emptied, then one blank record appended per line copied.
    virtual void clearTabelaMemoria3() = 0;
    virtual void appendBlankTabelaMemoria3() = 0;
    virtual int TabelaMemoria3RecordCount() const = 0;
    // TabSheet3 ("Números a Ímprimir"), the page of the list, made the active page.
    virtual void showTabSheet3() = 0;
};

namespace PrintSetup {

// Opens the print setup window by the open-or-activate rule: a live one is restored
// and brought to the front, otherwise a new one is made with `owner` as its owner.
PrintSetupHost *open(PlayslipWindowId window, QWidget *owner);

// The window the bet tools of a game print through (the Quina bet tools print on the
// São João playslip).
PlayslipWindowId betToolsWindow(GameCode game);

// Tests put their own opener in place (an empty function puts the windows back).
using Opener = std::function<PrintSetupHost *(PlayslipWindowId window, QWidget *owner)>;
void setOpener(Opener opener);

// The class whose process-wide reference holds the print setup window.
QString windowClass(PlayslipWindowId window);

} // namespace PrintSetup
