#include "MemberPadParts.h"
#include "BetListView.h"
#include "CompositeCombiner.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStyle>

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

} // namespace Groups
