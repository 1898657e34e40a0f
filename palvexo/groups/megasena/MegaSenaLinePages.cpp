/*
 * Adds two line-combining pages to the composite combiner and the buttons that send games there.
 * The configuration part registers two builders, each writing straight into the source list of one
 * page, and the window part creates the panels that own those lists. The link between the halves
 * is by name alone, so a list or keep box renamed on one side must be renamed on the other. Games
 * already in a box take another road: ConcatenateBox() hands the box's lines to the first page.
 */
#include "TFTrevanorcomposto_msena.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeLinePage.h"
#include "DialogService.h"
#include "LineCombinerPanel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Groups {

// Appends to builders that are already in place, so makeMegaSenaConfig() calls it after its own
// table is filled. Both entries carry box number 0 because their target is the list named in the
// entry, not a numbered box.
void withMegaSenaLinePages(CompositeConfig &c)
{
    using Q = CompositeBuilder::Question;
    // The "Concatenar " builds into the lists of the two line pages, numbers sorted.
    c.builders.push_back({"btnmontarjogos14", "Concatenar ", 0, "concatenar8", Q::Ask, false, true, "Tabconcatenar",
                          "listboxconcatenar", "lbnumjogos14", true});
    // No count label is named here; the second panel gets lbnumjogos15 as its source count through
    // secondPageNames().
    c.builders.push_back({"btnmontarjogos15", "Concatenar ", 0, "concatenar10", Q::Ask, false, true, "TabSheet16",
                          "listboxconcatenar2", nullptr, true});
    c.concatButton = "SpeedButton52";
    c.linePageBox = 2;
}

} // namespace Groups

namespace {

// The second line page: the line combiner's body under this page's names.
LineCombinerNames secondPageNames()
{
    // The source and keepSource names must equal the list and keep box of the btnmontarjogos15
    // builder, or games would be built for one list and combined from another.
    LineCombinerNames n;
    n.source = "listboxconcatenar2";
    n.results = "ListBox3";
    n.count = "lblConta2";
    n.keepResults = "chkBoxNaoApagar";
    n.complement = "chkComplemento2";
    n.lines = "spinnumlinhas2";
    n.start = "spinIniciar2";
    n.stride = "spinLinhasPorGrupo2";
    n.shortLines = "SpinEdit28";
    n.parts = "spinDividirLinhas2";
    n.pick = "spinSelecionarQtePedras2";
    n.pickFrom = "spinInicioSelecaoPedras2";
    n.radioDivide = "radiodividirlinhas2";
    n.radioSelect = "radioSelecionarPedras2";
    n.radioNone = "radioNaoDividirNaoSelecionar2";
    n.combine = "btnCombinar";
    n.concatenate = "btn_concatenar";
    n.execute = "btnExecDivisao2";
    n.repeats = "btnRetirarRepetidos";
    n.remove = "btnretirar2";
    n.sort = "btnordenar2";
    n.import = "btnImportarArquivo";
    n.save = "btnSalvar";
    n.keepSource = "concatenar10";
    n.sourceCount = "lbnumjogos15";
    n.sourceCountCaption = "Jogos14";
    n.lineSpinMax = 999999;
    return n;
}

// The box layout holding w (searched from the top layout down); nullptr: none.
QBoxLayout *layoutOf(QLayout *top, QWidget *w, int *index)
{
    // An item that is a widget or a spacer has no layout, so the recursion below passes null here
    // and ends.
    if (!top)
        return nullptr;
    // indexOf() sees direct items only, hence the descent into nested layouts below.
    const int at = top->indexOf(w);
    if (at >= 0) {
        *index = at;
        return qobject_cast<QBoxLayout *>(top);
    }
    for (int i = 0; i < top->count(); ++i)
        if (QBoxLayout *found = layoutOf(top->itemAt(i)->layout(), w, index))
            return found;
    return nullptr;
}

} // namespace

void TFTrevanorcomposto_msena::buildLinePages()
{
    linePage = new CompositeLinePage(*this, Groups::LinePageSetup{}, Tabconcatenar);
    (new QVBoxLayout(Tabconcatenar))->addWidget(linePage);
    linePage2 = new LineCombinerPanel(secondPageNames(), TabSheet16);
    (new QVBoxLayout(TabSheet16))->addWidget(linePage2);

    // Only the first page's list is recounted here; builds into other lists pass through
    // untouched.
    onListBuilt = [this](const Groups::CompositeBuilder &b) {
        if (QByteArrayView(b.list) == "listboxconcatenar")
            linePage->LineListCountText();
    };

    // "Concatenar-1" / "Concatenar-2" beside the Jogos page's "Concatenar".
    auto add = [this](const char *name, const QString &caption, std::function<void()> handler) {
        auto *b = new Controls::SpeedButton(caption, TabJogos);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
        b->setMinimumHeight(24);
        b->setAutoRaise(true);
        b->onClick = [h = std::move(handler)] { h(); };
        int index = -1;
        // Each button goes in at the place of spbConcatenar and pushes it right: with it at 3, the
        // first button takes 3, the second finds it at 4, giving Concatenar-1, Concatenar-2,
        // Concatenar.
        if (QBoxLayout *row = spbConcatenar ? layoutOf(TabJogos->layout(), spbConcatenar, &index) : nullptr)
            row->insertWidget(index, b);
        return b;
    };
    add("SpeedButton62", QStringLiteral("Concatenar-1"), [this] { SpeedButton62Click(); });
    add("SpeedButton63", QStringLiteral("Concatenar-2"), [this] { SpeedButton63Click(); });
}

void TFTrevanorcomposto_msena::FeedLinePage(const CompactLines &lines)
{
    linePage->Feed(lines);
}

void TFTrevanorcomposto_msena::ConcatenateBox(int number)
{
    if (isBuilding())
        return;
    if (box(number).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir concatenação"));
        return;
    }
    linePage->Feed(box(number).lines());
}
