#pragma once
// What the walk's rule files share: how a control is named in a fault and which widgets count.
class QWidget;
class QAbstractScrollArea;
#include <QHash>
#include <QString>

namespace LookCheck {

QString describe(QWidget *c);
// The text as drawn: "&&" is one ampersand, a lone '&' marks the shortcut.
QString shownText(QString t);
// Widgets Qt builds inside a control are the control's own business.
bool isInternal(QWidget *w, QWidget *root);
bool isControl(QWidget *w);
bool canScroll(QAbstractScrollArea *sa, Qt::Orientation o);
// Lets pending layouts and events run.
void settle();

struct ControlName {
    QString name;
    bool captionless = false;
};
// The names of the window's controls (lower case to the name as written).
QHash<QString, ControlName> controlNames(QWidget *window);
QString nameCaptionFault(QWidget *w, const QHash<QString, ControlName> &names);
QString columnNameFault(QWidget *w, const QString &windowName);
// A drawn number read from the results tables shown as the table keeps it, not as the
// game writes it: Lotomania's 00, kept as 0, read "0" in a field bound to a ball or in a
// grid under a "Bola" heading.
QString drawnNumberFault(QWidget *w);
// A chart's value scale (an axis of a chart view, or the marks a painted chart publishes
// as "scaleMarks") that writes at a mark a number other than the value at its height.
QString scaleFault(QWidget *w);

} // namespace LookCheck
