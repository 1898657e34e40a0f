#pragma once

#include "Controls.h"

#include <QString>

namespace Groups {

// A flat button that shows its caption whole, as the combiners' tool rows use.
inline Controls::SpeedButton *TextCommand(const char *name, const QString &caption, QWidget *parent,
                                          Controls::Handler h)
{
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
    b->setMinimumHeight(24);
    b->setAutoRaise(true);
    b->onClick = std::move(h);
    return b;
}

} // namespace Groups
