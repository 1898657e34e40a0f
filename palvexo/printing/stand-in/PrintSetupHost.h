#pragma once
#include "Games.h"

#include <QString>
#include <QStringList>

#include <functional>

class BetListModel;
class QWidget;

// What the windows that print need of a game's print setup window: the list of bet
// lines to print, the table the bet card generators fill with one blank record per
// line, and the page that holds the list.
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

// Opens the game's print setup window by the open-or-activate rule: a live one is
// restored and brought to the front, otherwise a new one is made with `owner` as its
// owner. Lotomania's is placed at the top-left corner.
PrintSetupHost *open(GameCode game, QWidget *owner);

// The playslip printing windows put their own opener in place of the stand-in's
// (an empty function puts the stand-in back).
using Opener = std::function<PrintSetupHost *(GameCode game, QWidget *owner)>;
void setOpener(Opener opener);

// New instances of report layouts, by class name, into their references; made at
// every press of a print button, before the list is looked at.
void createLayouts(const QStringList &classNames);
using LayoutMaker = std::function<void(const QString &className)>;
void setLayoutMaker(LayoutMaker maker);
// The stand-in makes no layout; it keeps the names asked for, in order.
QStringList standInLayoutRequests();
void clearStandInLayoutRequests();

// The class whose process-wide reference holds the game's print setup window.
QString windowClass(GameCode game);

} // namespace PrintSetup
