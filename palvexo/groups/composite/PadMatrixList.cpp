/*
 * Keeps a list of one box's lines beside the pad and turns the picked line into the pad's pool.
 * The list is made hidden, with the caller's click callback; ShowPadMatrixList fills and reveals
 * it, and PickPadMatrixLine reads the current row from its model. Both write number states first
 * and call syncGrids afterwards, so the grids follow the pad.
 */
#include "PadMatrixList.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeCombiner.h"
#include "CompositeMatrices.h"
#include "DialogService.h"
#include "GuardedApplication.h"

#include <QLabel>
#include <QTabWidget>

namespace Groups {

BetListView *NewPadMatrixList(QWidget *parent, std::function<void()> onClick)
{
    auto *list = new BetListView(parent);
    list->setObjectName(QStringLiteral("Listbox_matrizes"));
    list->setMinimumSize(160, 120);
    list->betList()->setSelectionMode(BetListModel::SelectionMode::Single);
    // Rows on a solid background: $C0DCC0 for even rows (from 0), the button face for odd ones.
    QPalette rows = list->palette();
    rows.setColor(QPalette::Base, CombinerPad::toQColor(0xC0DCC0));
    rows.setColor(QPalette::AlternateBase, rows.color(QPalette::Button));
    list->setPalette(rows);
    list->setAlternatingRowColors(true);
    // The connection keeps the callback as long as the list lives, so whatever it captures must
    // last that long too.
    QObject::connect(list, &QAbstractItemView::clicked, list, guarded([onClick = std::move(onClick)] { onClick(); }));
    list->hide();
    return list;
}

bool ShowPadMatrixList(CompositeCombiner &w, int box, BetListView *list, QLabel *selected)
{
    w.PageControl1->setCurrentWidget(w.TabConfigs);
    // Checked before the pad is touched: with an empty box the numbers, the list and its labels
    // stay as they were, and only the tab has changed.
    if (w.box(box).isEmpty()) {
        Dialogs::showMessage(QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return false;
    }
    // Frees the whole pad, as marks left from earlier work do not belong to a line of the new
    // list.
    for (int n = 1; n <= w.pad().NumberCount(); ++n)
        w.pad().SetNumberState(n, CombinerPad::Free);
    w.syncGrids();
    list->show();
    w.numeros->show();
    selected->show();
    // The lines are taken over at this moment; call this function again after the box changes.
    list->betList()->setLines(w.box(box).lines());
    return true;
}

// Freeing comes before the pool is set, so numbers of the previous line up to freeLast do not
// remain beside the new ones. Those above freeLast keep their state unless the line names them.
void PickPadMatrixLine(CompositeCombiner &w, BetListView *list, QLabel *selected, int freeLast)
{
    for (int n = 1; n <= freeLast; ++n)
        w.pad().SetNumberState(n, CombinerPad::Free);
    BetListModel &lines = *list->betList();
    const int index = lines.itemIndex();
    // Rows count from 0 and the label from 1: row 0 shows 1, and no current row, index -1, shows
    // 0.
    selected->setText(QString::fromUtf8("O Jogo Selecionado é o de número:  ") + QString::number(index + 1));
    // The pad is already freed here, so the grids must be synced on this way out too.
    if (index < 0 || index >= lines.count()) {
        w.numeros->setText(QStringLiteral("Nenhum item selecionado."));
        w.syncGrids();
        return;
    }
    const QString line = lines.text(index);
    w.numeros->setText(QString::fromUtf8("O item selecionado é: ") + line);
    // Items that are no numbers of the pad are left out.
    for (int n : MatrixLineNumbers(line, w.pad().NumberCount()))
        w.SetNumberState(n, CombinerPad::Pool);
    w.syncGrids();
}

} // namespace Groups
