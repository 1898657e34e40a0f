#pragma once
// What the walk's rule files share: how a control is named in a fault and which widgets count.
class QWidget;
class QString;
class QAbstractScrollArea;
#include <Qt>

namespace LookCheck {

QString describe(QWidget *c);
// Widgets Qt builds inside a control are the control's own business.
bool isInternal(QWidget *w, QWidget *root);
bool isControl(QWidget *w);
bool canScroll(QAbstractScrollArea *sa, Qt::Orientation o);
// Lets pending layouts and events run.
void settle();

} // namespace LookCheck
