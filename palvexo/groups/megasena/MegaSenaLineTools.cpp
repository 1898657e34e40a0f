// Whole-line tools of the Mega-Sena composite combiner's boxes: "Excluir Marcados" on box 1,
// "Marcar linhas" on box 2, and "Abrir Jgs Interno" (matrizlot.txt into the matrix list).
#include "BetListModel.h"
#include "InternalGames.h"
#include "TextCommand.h"
#include "BetListView.h"
#include "CompactLines.h"
#include "DialogService.h"
#include "ProgramFolder.h"
#include "TFTrevanorcomposto_msena.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

} // namespace

// Needs Listbox_matrizes, which buildMatrixTools() looks up, so it must run after that method.
void TFTrevanorcomposto_msena::buildLineTools()
{
    // Under box 1 and box 2 of "Jogos".
    SpeedButton276 = Groups::TextCommand("SpeedButton276", QStringLiteral("Excluir Marcados"), TabJogos,
                                [this] { SpeedButton276Click(); });
    SpinEdit42 = new Controls::SpinEdit(TabJogos);
    SpinEdit42->setObjectName(QStringLiteral("SpinEdit42"));
    SpinEdit42->setMinimumWidth(60);
    SpinEdit42->setValue(0);
    SpeedButton279 = Groups::TextCommand("SpeedButton279", QStringLiteral("Marcar linhas"), TabJogos,
                                [this] { SpeedButton279Click(); });
    SpeedButton279->setToolTip(QStringLiteral("Filtrar seus jogos, para dimunir os valores de apostas"));
    // Puts a row of tools directly under a box view. The view knows its parent widget but not
    // which nested layout holds it, so all layouts below the parent are asked; indexOf() answers
    // for direct items only, which singles out the right one.
    auto place = [](QWidget *under, std::initializer_list<QWidget *> widgets) {
        QWidget *view = under;
        QBoxLayout *cell = nullptr;
        for (QLayout *l : view->parentWidget()->findChildren<QLayout *>())
            if (auto *b = qobject_cast<QBoxLayout *>(l); b && b->indexOf(view) >= 0)
                cell = b;
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget *w : widgets)
            row->addWidget(w);
        row->addStretch();
        if (cell)
            cell->insertLayout(cell->indexOf(view) + 1, row);
    };
    place(boxView(1), {SpeedButton276});
    place(boxView(2), {SpinEdit42, SpeedButton279});

    // With the matrix list's run buttons on "Configurações".
    SpeedButton24 = Groups::TextCommand("SpeedButton24", QStringLiteral("Abrir Jgs Interno"), TabConfigs,
                               [this] { SpeedButton24Click(); });
    if (auto *column = Listbox_matrizes->parentWidget())
        if (auto *cl = qobject_cast<QBoxLayout *>(column->layout()))
            cl->addWidget(SpeedButton24);
    // The operation runs the same method as the button, so both obey the same building check.
    names().addOperation(QStringLiteral("MatricesFromFile"), [this] { SpeedButton24Click(); });
}

void TFTrevanorcomposto_msena::SpeedButton276Click()
{
    DeleteMarkedLines(1);
}

// The spin's own control is passed, not its value, and numeros is shown once the marking call
// returns.
void TFTrevanorcomposto_msena::SpeedButton279Click()
{
    if (isBuilding())
        return;
    MarkLines(2, SpinEdit42);
    numeros->show();
}

void TFTrevanorcomposto_msena::SpeedButton24Click()
{
    if (isBuilding())
        return;
    // The preset state is passed along with the request. An empty result ends the method before
    // the matrix list is touched, so the old matrices stay when nothing was read.
    auto read = Groups::ReadInternalGames(isRunningPreset());
    if (!read)
        return;
    // Replaces the whole matrix list rather than adding to it, and moves the lines out of the
    // result, which must not be read afterwards.
    matrices().setLines(std::move(*read));
    GameCountText(1);
}
