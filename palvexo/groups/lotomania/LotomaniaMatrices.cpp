// The Lotomania member on the shared matrix tools: the runs of "Gerar com Matrizes" over the
// matrix list, "Trabalhar com Sorteio Matrizes" and its partner, the join radios, and the
// quadra picks of the "Quadrantes" page.
#include "MemberPadParts.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "RowPickDialog.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// A run button, the keep box it ticks and the build it presses for every line.
struct MatrixRunRow {
    const char *button;
    const char *keep;
    const char *build;
};

const MatrixRunRow matrixRuns[] = {
    {"SpeedButton30", "concatenar3", "btnMontarJogos2"},
    {"SpeedButton32", "concatenar4x", "btnMontarJogos3"},
    {"SpeedButton36", "concatenar5x", "btnMontarJogos4"},
    {"g5", "concatenar6x", "btnMontarJogos5"},
};

} // namespace

void TFTrevanorcomposto_lotomania::buildMatrixRuns()
{
    addMatrixTools({});   // the boxes hand their lines on through "Trab/ com Matrizes"
    Controls::Named &n = names();
    Listbox_matrizes = qobject_cast<BetListView *>(n.widget(QStringLiteral("Listbox_matrizes")));
    Listbox_matrizes->betList()->setSelectionMode(BetListModel::SelectionMode::Single);
    itemselecionado2 = qobject_cast<QLabel *>(n.widget(QStringLiteral("itemselecionado2")));
    cb_matriz2 = n.control<Controls::CheckBox>(QStringLiteral("cb_matriz2"));
    cb_matriz2->setText(QStringLiteral("Matriz 2"));

    // "Trabalhar com Sorteio Matrizes" and "Não " side by side, in a row under the pad:
    // beside the hundred numbers they would push the presets off a 1366-pixel screen.
    rbMatrizes->setText(QStringLiteral("Trabalhar com Sorteio Matrizes"));
    QWidget *pad = rbMatrizes->parentWidget();
    if (QBoxLayout *beside = Groups::BoxLayoutHolding(pad->layout(), rbMatrizes))
        beside->removeWidget(rbMatrizes);
    auto *row = new QWidget(TabConfigs);
    row->setObjectName(QStringLiteral("pnlTrabalharMatrizes"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rbMatrizes->setParent(row);
    rbnao = new Controls::RadioButton(QString::fromUtf8("Não "), row);
    rbnao->setObjectName(QStringLiteral("rbnao"));
    rowLayout->addWidget(rbMatrizes);
    rowLayout->addWidget(rbnao);
    rowLayout->addStretch();
    if (QBoxLayout *column = Groups::BoxLayoutHolding(TabConfigs->layout(), pad))
        column->insertWidget(column->indexOf(pad) + 1, row);
    rbMatrizes->show();

    for (int row = 0; row < int(std::size(matrixRuns)); ++row)
        n.control<Controls::SpeedButton>(QLatin1String(matrixRuns[row].button))->onClick = [this, row] {
            MatrixRun(row);
        };

    // The quadra picks on "Quadrantes", under the quadrant buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(TabSheet1->layout())) {
        const struct {
            const char *name, *caption;
            bool perQuadra;
        } picks[] = {{"SpeedButton20", "Escolher números por quadra da Lotomania", true},
                     {"SpeedButton19", "Escolher números iguais por quadra da Lotomania", false}};
        int r = grid->rowCount();
        for (const auto &p : picks) {
            auto *b = new Controls::SpeedButton(QString::fromUtf8(p.caption), TabSheet1);
            b->setObjectName(QLatin1String(p.name));
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
            const bool perQuadra = p.perQuadra;
            b->onClick = [this, perQuadra] { PickByQuadras(perQuadra); };
            grid->addWidget(b, r++, 0, 1, 2);
            (perQuadra ? SpeedButton20 : SpeedButton19) = b;
        }
        grid->setRowStretch(3, 0);
        grid->setRowStretch(r, 1);
    }
}

void TFTrevanorcomposto_lotomania::MatrixRun(int row)
{
    if (row >= 0 && row < int(std::size(matrixRuns)))
        RunMatrixPass(QLatin1String(matrixRuns[row].keep), QLatin1String(matrixRuns[row].build));
}

std::array<int, 4> TFTrevanorcomposto_lotomania::quadraNumbers(int q)
{
    const int a = 20 * ((q - 1) / 5) + 2 * ((q - 1) % 5) + 1;
    return {a, a + 1, a + 10, a + 11};
}

void TFTrevanorcomposto_lotomania::PickByQuadras(bool perQuadra)
{
    static const std::vector<std::vector<int>> quadras = [] {
        std::vector<std::vector<int>> t;
        for (int q = 1; q <= 25; ++q) {
            const std::array<int, 4> a = quadraNumbers(q);
            t.emplace_back(a.begin(), a.end());
        }
        return t;
    }();
    PickQuadras(frm_pedra_linha_lotomania, perQuadra, quadras);
}
