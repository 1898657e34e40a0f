// Forming and joining the game boxes of the Mega-Sena composite combiner, the filter panel
// over box 4 and the hand-offs of the Jogos page. The work itself is the core's.
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "CompositeMatrices.h"
#include "DialogService.h"
#include "GameFilterPanel.h"
#include "TFTrevanorcomposto_msena.h"
#include "Utf8.h"

#include <QBoxLayout>
#include <QMenu>

void TFTrevanorcomposto_msena::buildFormingTools()
{
    auto button = [this](const char *name, const QString &caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, TabJogos);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(qMax(24, b->fontMetrics().horizontalAdvance(caption) + 16));
        b->setMinimumHeight(24);
        b->setAutoRaise(true);
        b->onClick = std::move(h);
        return b;
    };

    // The moves and the hidden completer buttons in one row; the join radios and box 1's
    // menu come with the matrix tools.
    auto *joins = new QWidget(TabJogos);
    joins->setObjectName(QStringLiteral("pnlMoves"));
    auto *jl = new QHBoxLayout(joins);
    jl->setContentsMargins(0, 0, 0, 0);
    jl->addWidget(button("SpeedButton189", QStringLiteral("jogos cx1 x cx2"), [this] { MoveBox(1, 2); }));
    jl->addWidget(button("SpeedButton222", QStringLiteral("Jogar para caixa 1"), [this] { SpeedButton222Click(); }));
    for (const char *name : {"SpeedButton4", "SpeedButton6"}) {
        auto *b = button(name, name[11] == '4' ? QStringLiteral("Completar jogos cx1") : QStringLiteral("Completar jogos cx2"),
                         [] {});
        b->hide();
        jl->addWidget(b);
    }
    jl->addStretch();
    if (auto *top = qobject_cast<QBoxLayout *>(TabJogos->layout()))
        top->insertWidget(0, joins);

    // The filters over box 4, on their own page; nothing switches pages after a filter.
    QLayout *fl = TabFiltros->layout();
    if (!fl)
        fl = new QVBoxLayout(TabFiltros);
    filters = new GameFilterPanel(boxView(4), TabFiltros);
    filters->setObjectName(QStringLiteral("pnlFiltros"));
    fl->addWidget(filters);
    if (auto *v = qobject_cast<QBoxLayout *>(fl))
        v->addStretch();
    filters->onListChanged = [this] { GameCountText(4); };
    // The split must always add up: a count with neither side is refused by the sum message.
    for (Controls::CheckBox *b : {filters->chkDeixarJogosComPares, filters->chkDeixarJogosComImpares,
                                  filters->chkRetirarJogosComPares, filters->chkRetirarJogosComImpares})
        b->setText(QStringLiteral("Somente"));
}

void TFTrevanorcomposto_msena::SpeedButton222Click()
{
    if (isBuilding())
        return;
    names().press(QStringLiteral("btn_limpar"));
    MoveBox(11, 1);
}

bool TFTrevanorcomposto_msena::spb_espelhoClick()
{
    return MirrorHandOff(1);
}
