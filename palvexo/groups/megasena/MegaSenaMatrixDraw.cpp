// "Trabalhar com Sorteio Matrizes" of the Mega-Sena composite combiner: "Sorteio Matriz"
// over every matrix, "matrizes" over the last, each through the build from a matrix line.
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeMatrices.h"
#include "TFTrevanorcomposto_msena.h"

#include <QBoxLayout>
#include <QGridLayout>

void TFTrevanorcomposto_msena::buildMatrixDraw()
{
    auto radio = [this](const char *name, const char *caption, QWidget *parent) {
        auto *r = new Controls::RadioButton(QString::fromUtf8(caption), parent);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    // Its own group, so the pad's radios do not untick it.
    auto *group = new QWidget(TabConfigs);
    group->setObjectName(QStringLiteral("pnlSorteioMatrizes"));
    auto *gl = new QHBoxLayout(group);
    gl->setContentsMargins(0, 0, 0, 0);
    rbMatrizesMs = radio("rbMatrizes", "Trabalhar com Sorteio Matrizes", group);
    RadioButton12 = radio("RadioButton12", "Não", group);
    rbmatrizes1 = radio("rbmatrizes1", "Trabalhar com Matrizes", group);
    rbmatrizes1->hide();
    gl->addWidget(rbMatrizesMs);
    gl->addWidget(RadioButton12);
    gl->addWidget(rbmatrizes1);
    rbMatrizesMs->onClick = [this] { rbMatrizesMsClick(); };
    rbmatrizes1->onClick = [this] { rbmatrizes1Click(); };

    auto button = [this](const char *name, const char *caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(QString::fromUtf8(caption), TabConfigs);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        b->setMinimumHeight(24);
        b->setAutoRaise(true);
        b->onClick = std::move(h);
        return b;
    };
    btnSorteioMatriz = button("btnSorteioMatriz", "Sorteio Matriz", [this] { btnSorteioMatrizMsClick(); });
    btnMatriz = button("btnMatriz", "matrizes", [this] { btnMatrizClick(); });
    btnSorteioMatriz->hide();
    btnMatriz->hide();
    gl->addWidget(btnSorteioMatriz);
    gl->addWidget(btnMatriz);
    gl->addStretch();
    if (auto *column = Listbox_matrizes->parentWidget())
        if (auto *cl = qobject_cast<QBoxLayout *>(column->layout()))
            cl->addWidget(group);
    names().addOperation(QStringLiteral("BuildGamesFromMatrix"), [this] { BuildGamesFromMatrixMs(); });
}

void TFTrevanorcomposto_msena::rbMatrizesMsClick()
{
    btnSorteioMatriz->setVisible(true);
    btnMatriz->setVisible(false);
    btnSorteioMatriz->setEnabled(rbMatrizesMs->isChecked());
}

void TFTrevanorcomposto_msena::rbmatrizes1Click()
{
    btnMatriz->setVisible(true);
    btnSorteioMatriz->setVisible(false);
    btnMatriz->setEnabled(rbmatrizes1->isChecked());
}

bool TFTrevanorcomposto_msena::BuildGamesFromMatrixMs()
{
    if (isBuilding())
        return true;
    // Into box 2 after its lines, sorted, unasked; "Parar" drops this matrix's games only.
    static const Groups::CompositeBuilder fromMatrix{"BuildGamesFromMatrix", "", 0, nullptr,
                                                     Groups::CompositeBuilder::Question::AskUnlessSkipped,
                                                     false, false, nullptr, nullptr, nullptr, true, 2};
    const bool skipped = SkipCountQuestion;
    SkipCountQuestion = true;
    BuildCancelled = false;
    BetListModel built;
    RunBuilder(fromMatrix, &built);
    SkipCountQuestion = skipped;
    if (BuildCancelled)
        return false;
    if (built.count() > 0) {
        box(2).appendLines(built.lines());
        GameCountText(2);
    }
    return true;
}

void TFTrevanorcomposto_msena::btnMatrizClick()
{
    if (isBuilding() || matrixList().isEmpty())
        return;
    for (int v : Groups::MatrixLineNumbers(matrixList().text(matrixList().count() - 1), 60))
        SetNumberState(v, Groups::CombinerPad::Pool);
    btnSortearGruposClick();
    BuildGamesFromMatrixMs();
}

void TFTrevanorcomposto_msena::btnSorteioMatrizMsClick()
{
    if (isBuilding())
        return;
    rdoEscolherFixas->setChecked(true);
    {
        Controls::Detached quiet(rbMatrizesMs->onClick);
        rbMatrizesMs->setChecked(false);
    }
    // Ticked again however the run ends.
    struct Again {
        Controls::RadioButton *r;
        ~Again() { r->setChecked(true); }
    } again{rbMatrizesMs};
    for (int line = 0; line < matrixList().count(); ++line) {
        for (int n = 1; n <= 100; ++n)
            SetNumberState(n, Groups::CombinerPad::Free);
        for (int v : Groups::MatrixLineNumbers(matrixList().text(line), 60))
            SetNumberState(v, Groups::CombinerPad::Toggle);
        btnSortearGruposClick();
        if (!BuildGamesFromMatrixMs())   // "Parar" ends the whole run
            break;
    }
}
