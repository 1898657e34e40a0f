#include "MemberPadParts.h"
#include "CompositeCombiner.h"

#include <QLabel>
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

} // namespace Groups
