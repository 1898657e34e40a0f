// "Trabalhar com Sorteio Matrizes" of the Mega-Sena composite combiner: the shared radio and
// "Sorteio Matriz" in a group of their own, with "Não", the hidden reverse radio and "matrizes".
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeMatrices.h"
#include "TFTrevanorcomposto_msena.h"

#include <QBoxLayout>

// Regroups controls that earlier steps made: rbMatrizes and btnSorteioMatriz are moved here, not
// created. It also needs Listbox_matrizes from buildMatrixTools(), so the constructor calls it
// after that method.
void TFTrevanorcomposto_msena::buildMatrixDraw()
{
    auto radio = [](const char *name, const char *caption, QWidget *parent) {
        auto *r = new Controls::RadioButton(QString::fromUtf8(caption), parent);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    // Its own group, so the pad's radios do not untick it.
    auto *group = new QWidget(TabConfigs);
    group->setObjectName(QStringLiteral("pnlSorteioMatrizes"));
    auto *gl = new QHBoxLayout(group);
    gl->setContentsMargins(0, 0, 0, 0);
    rbMatrizes->setParent(group);
    rbMatrizes->setText(QStringLiteral("Trabalhar com Sorteio Matrizes"));
    RadioButton12 = radio("RadioButton12", "Não", group);
    rbmatrizes1 = radio("rbmatrizes1", "Trabalhar com Matrizes", group);
    rbmatrizes1->hide();
    gl->addWidget(rbMatrizes);
    gl->addWidget(RadioButton12);
    gl->addWidget(rbmatrizes1);
    // Changing a widget's parent hides it in Qt, so the moved radio has to be shown again
    // explicitly.
    rbMatrizes->show();
    // The existing handler is copied before it is replaced, and the new one runs it first; without
    // the copy the shared behaviour of the radio would be lost.
    Controls::Handler shared = rbMatrizes->onClick;
    rbMatrizes->onClick = [this, shared](QObject *sender) {
        shared(sender);
        btnMatriz->setVisible(false);
        btnSorteioMatriz->setEnabled(rbMatrizes->isChecked());
    };
    rbmatrizes1->onClick = [this] { rbmatrizes1Click(); };

    btnSorteioMatriz = names().control<Controls::SpeedButton>(QStringLiteral("btnSorteioMatriz"));
    btnSorteioMatriz->setParent(group);
    btnMatriz = new Controls::SpeedButton(QStringLiteral("matrizes"), group);
    btnMatriz->setObjectName(QStringLiteral("btnMatriz"));
    btnMatriz->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnMatriz->setMinimumWidth(btnMatriz->fontMetrics().horizontalAdvance(btnMatriz->text()) + 16);
    btnMatriz->setMinimumHeight(24);
    btnMatriz->setAutoRaise(true);
    btnMatriz->onClick = [this] { btnMatrizClick(); };
    btnSorteioMatriz->hide();
    btnMatriz->hide();
    gl->addWidget(btnSorteioMatriz);
    gl->addWidget(btnMatriz);
    gl->addStretch();
    if (auto *column = Listbox_matrizes->parentWidget())
        if (auto *cl = qobject_cast<QBoxLayout *>(column->layout()))
            cl->addWidget(group);
}

// The counterpart of the rbMatrizes handler: here btnMatriz appears and btnSorteioMatriz goes,
// each button being enabled only while its own radio is checked.
void TFTrevanorcomposto_msena::rbmatrizes1Click()
{
    btnMatriz->setVisible(true);
    btnSorteioMatriz->setVisible(false);
    btnMatriz->setEnabled(rbmatrizes1->isChecked());
}

void TFTrevanorcomposto_msena::btnMatrizClick()
{
    if (isBuilding() || matrices().isEmpty())
        return;
    // Works from the last line of the matrix list, whatever line is selected; the empty check
    // above keeps count() - 1 from becoming -1. The numbers must be in the pool before the group
    // draw, and the draw must be done before the build reads it.
    for (int v : Groups::MatrixLineNumbers(matrices().text(matrices().count() - 1), 60))
        SetNumberState(v, Groups::CombinerPad::Pool);
    btnSortearGruposClick();
    BuildGamesFromMatrix();
}
