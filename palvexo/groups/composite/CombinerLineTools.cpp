/*
 * Describes the line tools of two combiner windows as tables of control names, captions and
 * limits, and turns such a table into widgets. Each table is built at the first call of its
 * accessor and then shared. The Quina table starts as a copy of the Dupla Sena one, so a change to
 * the latter reaches both windows unless makeQuina overrides the field. addCombinerLineTools
 * accepts either table, and the buttons and radios it creates act on the combiner's boxes through
 * the window passed in.
 */
#include "CombinerLineTools.h"
#include "InternalGames.h"
#include "TextCommand.h"
#include "BetListModel.h"
#include "CompactLines.h"
#include "CompositeCombiner.h"
#include "DialogService.h"
#include "ProgramFolder.h"

#include <QBoxLayout>
#include <QVBoxLayout>

namespace Groups {

namespace {

CombinerLineTools makeDuplaSena()
{
    CombinerLineTools t;
    LinePageNames &n = t.page;
    n.linesMin = INT_MIN;   // no limits
    n.linesMax = INT_MAX;
    n.linesValue = 0;
    n.startMax = 999999;
    n.strideMax = 999999;
    n.sendCaption = "Conferência";
    n.sendMode = SendMode::LookFirst;
    n.clearLeftCaption = "Limpar <<<";
    n.clearRightCaption = "Limpar >>>";
    n.toBoxes = "SpeedButton52";
    n.sort = "SpeedButton54";
    n.internalSave = "SpeedButton6";
    n.internalSaveCaption = "Salvar j/internos";
    n.internalOpen = "SpeedButton7";
    n.internalOpenCaption = "Abrir J/internos";
    n.openSortsPieces = true;
    n.fullTools = false;
    t.openInternal = "SpeedButton5";
    t.saveInternal = {"RadioButton14", "RadioButton15", "RadioButton16"};
    t.saveCaptions = {"Salvar J/internos", "Savar J/internos", "Salvar J/internos"};
    return t;
}

CombinerLineTools makeQuina()
{
    // Whatever is not set again below keeps its Dupla Sena value: the line limits, startMax,
    // strideMax, sendMode and toBoxes among others.
    CombinerLineTools t = makeDuplaSena();
    LinePageNames &n = t.page;
    n.lines = "SpinNumLinhas";
    n.linesCaption = "Combinar                 Linhas";
    n.linesAfter = nullptr;
    n.concatenate = "SpeedButton43";
    n.clearLeftCaption = "Limpar <";
    n.clearRightCaption = "Limpar >";
    n.sort = "SpeedButton18";
    // Null replaces the inherited button names here, while the matching captions stay as copied.
    n.internalSave = nullptr;
    n.internalOpen = nullptr;
    n.remainingText = nullptr;
    t.openInternal = "SpeedButton22";
    t.saveInternal = {"RadioButton17", "RadioButton18", "RadioButton19"};
    return t;
}

} // namespace

const CombinerLineTools &duplaSenaLineTools()
{
    static const CombinerLineTools t = makeDuplaSena();
    return t;
}

const CombinerLineTools &quinaLineTools()
{
    static const CombinerLineTools t = makeQuina();
    return t;
}

CompositeLinePage *addCombinerLineTools(CompositeCombiner &w, QWidget *tab, const CombinerLineTools &tools,
                                        QBoxLayout *row, QBoxLayout *radios, QWidget *radiosParent)
{
    LinePageSetup setup;
    setup.names = tools.page;
    auto *page = new CompositeLinePage(w, setup, tab);
    (new QVBoxLayout(tab))->addWidget(page);

    QWidget *jogos = w.TabJogos;
    // The handlers run long after this call has returned, so they copy this pointer; the window
    // must live at least as long as its buttons.
    CompositeCombiner *host = &w;
    row->addWidget(Groups::TextCommand("SpeedButton135", QStringLiteral("conferencia n"), jogos, [host] { host->SendBox(1); }));
    // Box 1 := matrizlot.txt as it stands; its count label is left as it was.
    row->addWidget(Groups::TextCommand(tools.openInternal, QStringLiteral("Abrir J/internos"), jogos, [host] {
        if (host->isBuilding())
            return;
        // When nothing could be read, box 1 keeps its present lines.
        if (auto read = Groups::ReadInternalGames())
            host->box(1).setLines(std::move(*read));
    }));
    // A radio that becomes ticked writes its box; pressing the ticked one again writes nothing.
    for (int i = 0; i < 3; ++i) {
        auto *r = new Controls::RadioButton(QString::fromUtf8(tools.saveCaptions[size_t(i)]), radiosParent);
        r->setObjectName(QLatin1String(tools.saveInternal[size_t(i)]));
        // The index is captured by value and boxes count from 1: i = 0 saves box 1 and i = 2 saves
        // box 3.
        r->onClick = [host, i] { host->SaveInternal(i + 1); };
        radios->addWidget(r);
    }
    return page;
}

} // namespace Groups
