// Checks what a player sees of one window at its opening size: every visible caption
// fits its control and every enabled control can be reached on the screen.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace LookCheck {

// The screen the walk uses.
inline constexpr int ScreenWidth = 1366;
inline constexpr int ScreenHeight = 768;
QRect screenRect();

// Makes the offscreen platform show one 1366x768 screen; call before QApplication.
void useScreenOfTheWalk();

// Faults of the window, each "window: control (class) 'text': what". Every page of
// every tab widget is looked at (its handlers are not run).
QStringList faults(QWidget *window, const QString &windowName);

// The caption of one control, when it does not fit; empty when it fits or the control
// has no caption to check.
QString captionFault(QWidget *control);
// Why an enabled control cannot be reached; empty when it can.
QString reachFault(QWidget *control, const QRect &screen);

} // namespace LookCheck
