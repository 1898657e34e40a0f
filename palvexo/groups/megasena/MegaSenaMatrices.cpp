// The matrices list of the Mega-Sena composite combiner: the copy buttons of the boxes,
// picking a line, and the matrix pass of "Gerar com Matrizes" / "Gerar Matrizes2".
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeMarking.h"
#include "CompositeMatrices.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "DialogService.h"
#include "TFTrevanorcomposto_msena.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

// The list's help tip while "Ajuda" is ticked.
class MatrixHelp : public QObject {
public:
    MatrixHelp(TFTrevanorcomposto_msena *w, BetListView *list) : QObject(list), m_w(w), m_list(list) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
            m_list->setToolTip(m_w->ajuda->isChecked()
                                   ? utf8("Neste local ficarão os números enviados     \r\n"
                                          " através do botão Montar jogos 1 que está na aba Configurações. ")
                                   : QString());
        return false;
    }

private:
    TFTrevanorcomposto_msena *m_w;
    BetListView *m_list;
};

} // namespace

void TFTrevanorcomposto_msena::buildMatrixTools()
{
    auto button = [](const char *name, const QString &caption, QWidget *parent, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(qMax(24, b->fontMetrics().horizontalAdvance(caption) + 16));
        b->setMinimumHeight(24);
        b->setAutoRaise(true);
        b->onClick = std::move(h);
        return b;
    };

    // The list with its two labels, beside the preset pages; hidden until a box is copied.
    auto *column = new QWidget(TabConfigs);
    column->setObjectName(QStringLiteral("pnlMatrizes"));
    auto *cl = new QVBoxLayout(column);
    cl->setContentsMargins(0, 0, 0, 0);
    itemselecionado2 = new QLabel(column);
    itemselecionado2->setObjectName(QStringLiteral("itemselecionado2"));
    itemselecionado2->setWordWrap(true);
    itemselecionado2->hide();
    cl->addWidget(itemselecionado2);
    Listbox_matrizes = new BetListView(column);
    Listbox_matrizes->setObjectName(QStringLiteral("Listbox_matrizes"));
    Listbox_matrizes->betList()->setSelectionMode(BetListModel::SelectionMode::Single);
    Listbox_matrizes->setCursor(Qt::PointingHandCursor);
    Listbox_matrizes->setAlternatingRowColors(true);
    QPalette pal = Listbox_matrizes->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    pal.setColor(QPalette::AlternateBase, pal.color(QPalette::Button));
    Listbox_matrizes->setPalette(pal);
    Listbox_matrizes->setFixedWidth(170);
    Listbox_matrizes->hide();
    cl->addWidget(Listbox_matrizes, 1);
    Listbox_matrizes->setMouseTracking(true);
    Listbox_matrizes->viewport()->setMouseTracking(true);
    Listbox_matrizes->viewport()->installEventFilter(new MatrixHelp(this, Listbox_matrizes));
    connect(Listbox_matrizes, &QAbstractItemView::clicked, this, [this] { Listbox_matrizesClick(); });
    if (!numeros) {
        numeros = new QLabel(QStringLiteral("numeros"), column);
        numeros->setObjectName(QStringLiteral("numeros"));
        numeros->hide();
    }
    cl->addWidget(numeros);
    if (auto *columns = qobject_cast<QBoxLayout *>(TabConfigs->layout()))
        columns->insertWidget(qMax(0, columns->indexOf(PageControl2)), column);
    else
        column->move(0, 0);

    // The two run buttons with the builders.
    SpeedButton30 = button("SpeedButton30", QStringLiteral("Gerar com Matrizes"), TabConfigs, [this] { MatrixPass(2); });
    SpeedButton27 = button("SpeedButton27", QStringLiteral("Gerar Matrizes2"), TabConfigs, [this] { MatrixPass(3); });
    SpeedButton27->hide();
    QWidget *first = builderButtons.empty() ? nullptr : builderButtons.front();
    QWidget *panel = first ? first->parentWidget() : TabConfigs;
    QGridLayout *grid = nullptr;
    for (QLayout *l : panel->findChildren<QLayout *>())
        if (auto *g = qobject_cast<QGridLayout *>(l); g && g->indexOf(first) >= 0)
            grid = g;
    if (!grid)
        grid = qobject_cast<QGridLayout *>(panel->layout());
    if (grid) {
        const int row = grid->rowCount();
        grid->addWidget(SpeedButton30, row, 0);
        grid->addWidget(SpeedButton27, row, 1);
        grid->addWidget(button("SpeedButton7", QString::fromUtf8(" Nº por quadra "), panel,
                               [this] { PickQuadraNumbers(true); }), row + 1, 0);
        grid->addWidget(button("SpeedButton8", QString::fromUtf8(" Nº iguais p/ quadra"), panel,
                               [this] { PickQuadraNumbers(false); }), row + 1, 1);
    }

    // "Trabalhar c/ matrizes" of boxes 1 … 4, and the caption-less two of the hidden page.
    auto *row = new QWidget(TabJogos);
    row->setObjectName(QStringLiteral("pnlTrabalhar"));
    auto *rl = new QHBoxLayout(row);
    rl->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char *name;
        int box;
    } copies[] = {{"SpeedButton10", 1}, {"SpeedButton12", 2}, {"SpeedButton28", 3}, {"SpeedButton15", 4}};
    for (const auto &c : copies) {
        const int number = c.box;
        rl->addWidget(button(c.name, QStringLiteral("Trabalhar c/ matrizes"), row,
                             [this, number] { WorkWithMatrices(box(number), number); }));
    }
    rl->addStretch();
    if (auto *top = qobject_cast<QBoxLayout *>(TabJogos->layout()))
        top->insertWidget(1, row);
    for (int extra : {12, 13}) {
        auto *b = button(extra == 12 ? "SpeedButton97" : "SpeedButton39", QString(), TabSheet11,
                         [this, extra] { WorkWithMatrices(extraList(extra), extra); });
        b->setMinimumWidth(24);
        if (QLayout *l = TabSheet11->layout())
            l->addWidget(b);
    }
    names().addOperation(QStringLiteral("Listbox_matrizesClick"), [this] { Listbox_matrizesClick(); });
    names().addOperation(QStringLiteral("MatrixPass"), [this] { MatrixPass(SpeedButton27->isVisible() ? 3 : 2); });
}

BetListModel &TFTrevanorcomposto_msena::matrixList() const
{
    return *Listbox_matrizes->betList();
}

void TFTrevanorcomposto_msena::WorkWithMatrices(const BetListModel &source, int number)
{
    if (isBuilding())
        return;
    // Boxes 1 and 2 choose the run button; the other one steps aside.
    if (number == 1 || number == 2) {
        Controls::SpeedButton *shown = number == 1 ? SpeedButton30 : SpeedButton27;
        Controls::SpeedButton *other = number == 1 ? SpeedButton27 : SpeedButton30;
        shown->show();
        other->hide();
    }
    PageControl1->setCurrentWidget(TabConfigs);
    if (source.isEmpty()) {
        Dialogs::showMessage(utf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return;
    }
    for (int n = 1; n <= 60; ++n)
        SetNumberState(n, Groups::CombinerPad::Free);
    Listbox_matrizes->show();
    numeros->show();
    itemselecionado2->show();
    CompactLines copy = source.lines();
    copy.clearMarks();
    matrixList().setLines(std::move(copy));
}

void TFTrevanorcomposto_msena::Listbox_matrizesClick()
{
    if (!Listbox_matrizes) {   // the shared matrix tools stand in
        CompositeCombiner::Listbox_matrizesClick();
        return;
    }
    for (int n = 1; n <= 100; ++n)
        SetNumberState(n, Groups::CombinerPad::Free);
    const int i = matrixList().itemIndex();
    itemselecionado2->setText(utf8("O Jogo Selecionado é o de número:  ") + QString::number(i + 1));
    if (i < 0 || i >= matrixList().count()) {
        numeros->setText(QStringLiteral("Nenhum item selecionado."));
        return;
    }
    const QString line = matrixList().text(i);
    numeros->setText(utf8("O item selecionado é: ") + line);
    for (int v : Groups::MatrixLineNumbers(line, 60))
        SetNumberState(v, Groups::CombinerPad::Pool);
}

void TFTrevanorcomposto_msena::MatrixPass(int target)
{
    if (isBuilding())
        return;
    // Every matrix's games after the box's own: the keep box ticked first, and it stays so.
    const char *keep = target == 2 ? "concatenar2" : "concatenar4";
    names().control<Controls::CheckBox>(QLatin1String(keep))->setChecked(true);
    const QString builder = target == 2 ? QStringLiteral("btnMontarJogos2") : QStringLiteral("btnMontarJogos3");
    // The question is skipped for the pass only; it comes back when the pass ends.
    struct Lower {
        bool &flag;
        ~Lower() { flag = false; }
    } lower{SkipCountQuestion};
    for (int line = 0; line < matrixList().count(); ++line) {
        matrixList().setItemIndex(line);
        Listbox_matrizesClick();
        btnSortearGruposClick();
        SkipCountQuestion = true;
        BuildCancelled = false;   // a refused build leaves it as it was
        names().press(builder);
        if (BuildCancelled)   // "Parar" ends the whole pass
            break;
    }
}

// ------------------------------------------------------------------ quadra tools

std::vector<int> TFTrevanorcomposto_msena::QuadraNumbers(int q)
{
    // Quadras run five to a band of two pad rows: a, a + 1, a + 10, a + 11.
    const int a = 20 * ((q - 1) / 5) + 2 * ((q - 1) % 5) + 1;
    return {a, a + 1, a + 10, a + 11};
}

void TFTrevanorcomposto_msena::PickQuadraNumbers(bool perQuadra)
{
    if (isBuilding() || !frm_pedra_linha_megasena)
        return;
    RowPickDialog *d = frm_pedra_linha_megasena;
    d->perRow->setVisible(perQuadra);
    d->equal->setVisible(!perQuadra);
    for (int r = 2; r <= 15; ++r)
        if (Controls::SpinEdit *s = d->rowSpin(r))
            s->setVisible(perQuadra);
    btnDesmarcarTodasClick();
    // Closed by its close box, the dialog answered nothing: its counts may be an earlier answer's.
    if (d->exec() != QDialog::Accepted)
        return;
    Random::OneReseedScope once;
    for (int q = 1; q <= 15; ++q) {
        const int k = d->RowCount(q) <= 0 ? 0 : d->PickMode() == 1 ? d->CommonCount() : d->RowCount(q);
        for (int n : Groups::PickDistinct(QuadraNumbers(q), k))
            SetNumberState(n, Groups::CombinerPad::Pool);
    }
}
