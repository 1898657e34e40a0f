#include "MemberPadParts.h"
#include "BetListView.h"
#include "CompositeCombiner.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>

namespace Groups {

QLabel *AddPadHelpPicture(CompositeCombiner &w)
{
    auto *picture = new QLabel(w.PanelContem);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(w.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
    picture->setFixedSize(16, 16);
    picture->move(0, 0);
    picture->setMouseTracking(true);
    picture->hide();
    picture->installEventFilter(&w);
    return picture;
}

QMenu *AddBoxOneJoinMenu(CompositeCombiner &w, const char *itemName, std::function<void()> join, QAction **item)
{
    auto *menu = new QMenu(&w);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *action = menu->addAction(QStringLiteral("Unir Jogos"));
    action->setObjectName(QLatin1String(itemName));
    QObject::connect(action, &QAction::triggered, &w, [join] { join(); });
    BetListView *first = w.boxView(1);
    first->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(first, &QWidget::customContextMenuRequested, &w,
                     [menu, first](const QPoint &at) { menu->popup(first->viewport()->mapToGlobal(at)); });
    w.names().addOperation(QLatin1String(itemName) + QStringLiteral("Click"), [join] { join(); });
    if (item)
        *item = action;
    return menu;
}

void SetUpMemberControls(CompositeCombiner &w)
{
    for (Controls::SpinEdit *spin : {w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo})
        spin->setEditorEnabled(false);
    w.rdoSortearDezenas->setText(QStringLiteral("Escolher dezenas para sorteio"));
    w.btnLimpar->setText(QStringLiteral("Limpar Tudo"));
    w.btnLimpar->setMinimumWidth(w.btnLimpar->fontMetrics().horizontalAdvance(w.btnLimpar->text()) + 16);
    w.btnLimpar->onClick = [&w] { w.ResetPad(); };
    w.spb_videos->onClick = {};
    w.spb_videos->setToolTip(QString());
    w.ajuda->setToolTip(QString::fromUtf8("Clique aqui, e passe o mouse em cima  componentes para ver uma descrição"));
}

void DropGenericPresetPages(CompositeCombiner &w)
{
    while (w.PageControl2->count() > 0) {
        QWidget *page = w.PageControl2->widget(0);
        w.PageControl2->removeTab(0);
        page->deleteLater();
    }
}

} // namespace Groups
