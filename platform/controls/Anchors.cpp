/*
 * Recomputes each fastened control's geometry from its stored design rectangle and the parent's
 * growth since construction. Resizes never build on the current geometry, so a control squeezed to
 * zero width recovers.
 */
#include "Anchors.h"
#include <QEvent>
#include <QWidget>

namespace Controls {

Anchors::Anchors(QWidget *parent)
    : QObject(parent)
    , m_parent(parent)
    , m_design(parent->size())
{
    parent->installEventFilter(this);
}

void Anchors::fasten(QWidget *control, int edges)
{
    m_controls.push_back({control, edges, control->geometry()});
    control->setGeometry(placed(m_controls.back()));
}

void Anchors::place(QWidget *control, const QRect &designPlace)
{
    for (Fastened &f : m_controls)
        if (f.control == control) {
            f.design = designPlace;
            control->setGeometry(placed(f));
            return;
        }
    // A control that was never fastened is not recorded, so later resizes leave it here.
    control->setGeometry(designPlace);
}

QRect Anchors::placed(const Fastened &f) const
{
    // Design width 400, parent now 500: dx is 100, so an 80-wide control moves right by 100, or
    // widens to 180 if also fastened left.
    const int dx = m_parent->width() - m_design.width();
    const int dy = m_parent->height() - m_design.height();
    QRect r = f.design;
    // Fastened to both sides: it stretches; to the far side only: it moves.
    if (f.edges & Right) {
        if (f.edges & Left)
            r.setWidth(qMax(0, r.width() + dx));
        else
            r.translate(dx, 0);
    }
    if (f.edges & Bottom) {
        if (f.edges & Top)
            r.setHeight(qMax(0, r.height() + dy));
        else
            r.translate(0, dy);
    }
    return r;
}

bool Anchors::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_parent && e->type() == QEvent::Resize)
        for (const Fastened &f : m_controls)
            if (f.control)
                f.control->setGeometry(placed(f));
    // False lets the parent still receive its own event.
    return false;
}

} // namespace Controls
