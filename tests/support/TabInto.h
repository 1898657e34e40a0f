#pragma once
// The player's Tab into a control, a real key press, so that windows telling a Tab from
// the focus their frame gives on activation see it as the player's.
#include <QApplication>
#include <QTest>
#include <QWidget>

// The player's Tab from the control before target in the tab order of its window (from
// its last control when target is the first).
inline void tabInto(QWidget *target)
{
    QWidget *before = target->previousInFocusChain();
    while (before != target
           && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled()
               || before->inherits("QMdiSubWindow") || before->isWindow()))
        before = before->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}
