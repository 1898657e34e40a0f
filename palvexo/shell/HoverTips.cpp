/*
 * Writes a watched control's tip just before Qt asks for it, so the switch and the text are looked
 * up at each hover. watch() installs the shared filter, the filter calls update(), and update()
 * sets either the text found by tip() or an empty one.
 */
#include "HoverTips.h"
#include "GuardedApplication.h"
#include <QEvent>
#include <QWidget>

HoverTips::HoverTips(Switch on, QObject *parent)
    : QObject(parent)
    , m_on(std::move(on))
{
}

void HoverTips::add(QWidget *control, const QString &tip)
{
    // The name is the key, so objectName must be set before this call.
    m_table.insert(control->objectName(), tip);
    watch(control);
}

void HoverTips::watch(QWidget *control)
{
    if (!control || m_controls.contains(control))
        return;
    // Without tracking, moves arrive only while a mouse button is held down.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    m_controls.append(control);
}

QString HoverTips::tip(const QString &objectName) const
{
    auto it = m_table.constFind(objectName);
    // A table entry wins over the lookup, even when its text is empty.
    if (it != m_table.constEnd())
        return it.value();
    return m_lookup ? m_lookup(objectName) : QString();
}

void HoverTips::apply()
{
    // The pointer of a control deleted since then is null, and it is skipped.
    for (const QPointer<QWidget> &c : std::as_const(m_controls))
        if (c)
            update(c);
}

void HoverTips::update(QWidget *control) const
{
    control->setToolTip(isOn() ? tip(control->objectName()) : QString());
}

bool HoverTips::eventFilter(QObject *watched, QEvent *event)
{
    return atBoundaryOr(true, [&]() -> bool {
        // The tip is written on the move and on the entry, before the tool-tip event asks for it.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter || event->type() == QEvent::ToolTip)
            if (auto *w = qobject_cast<QWidget *>(watched))
                update(w);
        return QObject::eventFilter(watched, event);
    });
}
