// The matrices of the Mega-Sena composite combiner: the shared list with this game's copy
// buttons, the matrix pass of "Gerar com Matrizes" / "Gerar Matrizes2", the quadra tools.
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeMarking.h"
#include "CompositeMatrices.h"
#include "LongLoop.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "TFTrevanorcomposto_msena.h"
#include "Utf8.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const char *const emptyBox = "Você tem que gerar algum ou alguns jogos para abrir a conferência";

} // namespace

void TFTrevanorcomposto_msena::buildMatrixTools()
{
    // The shared list, pick, joins and build from a matrix line, with this game's copy buttons.
    using T = Groups::MatrixCopyButton::Tick;
    addMatrixTools({
        {"SpeedButton10", "Trabalhar c/ matrizes", 1, T::Unchanged, T::Unchanged, T::Unchanged, emptyBox},
        {"SpeedButton12", "Trabalhar c/ matrizes", 2, T::Unchanged, T::Unchanged, T::Unchanged, emptyBox},
        {"SpeedButton28", "Trabalhar c/ matrizes", 3, T::Unchanged, T::Unchanged, T::Unchanged, emptyBox},
        {"SpeedButton15", "Trabalhar c/ matrizes", 4, T::Unchanged, T::Unchanged, T::Unchanged, emptyBox},
    });
    Listbox_matrizes = names().control<BetListView>(QStringLiteral("Listbox_matrizes"));
    Listbox_matrizes->betList()->setSelectionMode(BetListModel::SelectionMode::Single);
    itemselecionado2 = qobject_cast<QLabel *>(names().widget(QStringLiteral("itemselecionado2")));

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

    // The copy buttons of boxes 1 and 2 choose the run button first.
    for (int number : {1, 2}) {
        const Groups::MatrixCopyButton *copy = matrixCopyFor(number);
        names().control<Controls::SpeedButton>(QLatin1String(copy->button))->onClick = [this, number] {
            WorkWithMatrices(number);
        };
    }
    // The caption-less two of the hidden page.
    for (int extra : {12, 13}) {
        auto *b = button(extra == 12 ? "SpeedButton97" : "SpeedButton39", QString(), TabSheet11, [this, extra] {
            if (!isBuilding())
                LoadMatrixList(extraList(extra), utf8(emptyBox));
        });
        if (QLayout *l = TabSheet11->layout())
            l->addWidget(b);
    }
    names().addOperation(QStringLiteral("MatrixPass"), [this] { MatrixPass(SpeedButton27->isVisible() ? 3 : 2); });
}

void TFTrevanorcomposto_msena::WorkWithMatrices(int number)
{
    if (isBuilding())
        return;
    Controls::SpeedButton *shown = number == 1 ? SpeedButton30 : SpeedButton27;
    Controls::SpeedButton *other = number == 1 ? SpeedButton27 : SpeedButton30;
    shown->show();
    other->hide();
    MatrixCopyClick(*matrixCopyFor(number));
}

void TFTrevanorcomposto_msena::MatrixPass(int target)
{
    if (isBuilding())
        return;
    // One long loop for the whole pass: the builds inside share its pace of repaints.
    LongLoop loop(this);
    if (!loop.isRunning())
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
    // Each matrix's pick, draw and build would recolour the pad and redo the window's work.
    const ViewDeferral deferral(this);
    for (int line = 0; line < matrices().count(); ++line) {
        matrices().setItemIndex(line);
        Listbox_matrizesClick();
        btnSortearGruposClick();
        SkipCountQuestion = true;
        BuildCancelled = false;   // a refused build leaves it as it was
        names().press(builder);
        if (BuildCancelled || loop.closeRequested())   // "Parar" ends the whole pass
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
