/*
 * Turns the lines of one source box into the matrix list on the configuration page. The row's
 * entry in config() names the box, the run button and the button's place, and named controls the
 * window lacks are passed over. Buttons and page change before the source is checked, so an empty
 * box still moves the player there but leaves the pad and the list as they were. The source box
 * keeps its lines, because the list receives a copy.
 */
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeCombiner.h"
#include "DialogService.h"

#include <QTabWidget>

// "Trab/ com Matrizes": the source box's lines become the matrix list, and of the run
// buttons only the row's one is shown, where the row puts it.
void CompositeCombiner::SendBoxToMatrices(int row)
{
    if (isBuilding() || row < 0 || row >= int(config().matrixSends.size()))
        return;
    const Groups::CompositeMatrixSend &send = config().matrixSends[size_t(row)];
    Controls::Named &n = names();
    for (const char *name : config().matrixRunButtons)
        if (n.has(QLatin1String(name)))
            n.widget(QLatin1String(name))->setVisible(false);
    if (n.has(QLatin1String(send.runButton))) {
        QWidget *run = n.widget(QLatin1String(send.runButton));
        run->move(send.left, send.top);
        // A zero width or height keeps the button's present size, so such a row only moves it.
        if (send.width > 0 && send.height > 0)
            run->resize(send.width, send.height);
        run->setVisible(true);
        run->raise();
    }
    setMainPage(TabConfigs);
    BetListModel &source = box(send.box);
    if (source.isEmpty()) {
        Dialogs::showMessage(QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return;
    }
    for (int number = 1; number <= pad().NumberCount(); ++number)
        SetNumberState(number, Groups::CombinerPad::Free);
    auto *list = n.has(QStringLiteral("Listbox_matrizes"))
        ? qobject_cast<BetListView *>(n.widget(QStringLiteral("Listbox_matrizes")))
        : nullptr;
    for (const char *name : {"Listbox_matrizes", "numeros", "itemselecionado2"})
        if (n.has(QLatin1String(name)))
            n.widget(QLatin1String(name))->setVisible(true);
    if (list) {
        CompactLines copy;
        copy.appendLines(source.lines());
        list->betList()->setLines(std::move(copy));
    }
    if (send.untick && n.has(QLatin1String(send.untick)))
        n.control<Controls::CheckBox>(QLatin1String(send.untick))->setChecked(false);
}
