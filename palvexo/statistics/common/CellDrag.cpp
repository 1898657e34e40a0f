/*
 * Lets the user move registered cells with the mouse, by way of event filters. A Ctrl + press on a
 * cell calls begin, moves only update the pointer shape, and a release calls dropOn, which asks
 * accepts and then moves the cell. m_cell is set for as long as a drag runs. Every end of a drag
 * goes through finish, which undoes the mouse grab, the application-wide filter and the override
 * cursor.
 */
#include "CellDrag.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

CellDrag::CellDrag(QObject *parent)
    : QObject(parent)
{
}

CellDrag::~CellDrag()
{
    finish();
}

void CellDrag::addCell(QWidget *cell)
{
    if (!cell || m_cells.contains(cell))
        return;
    cell->setCursor(Qt::PointingHandCursor);
    cell->installEventFilter(this);
    m_cells.append(cell);
}

void CellDrag::addPanel(QWidget *panel)
{
    if (panel && !m_panels.contains(panel))
        m_panels.append(panel);
}

bool CellDrag::begin(QWidget *cell)
{
    if (!cell || !m_cells.contains(cell))
        return false;
    // Ends a drag still under way first, so its grab and cursor are not carried over into the new
    // one.
    finish();
    m_cell = cell;
    // Watching the whole application lets Esc cancel the drag whichever widget has the keyboard
    // focus.
    qApp->installEventFilter(this);
    return true;
}

bool CellDrag::accepts(QWidget *target, const QPoint &pos) const
{
    if (!m_cell || !target || !m_panels.contains(target))
        return false;
    if (!target->rect().contains(pos))
        return false;
    // The dragged cell counts as a control too: with a 40 by 20 cell at (10, 10) of its panel, a
    // release at (20, 15) finds the cell itself and is refused.
    QWidget *under = target->childAt(pos);
    return under == nullptr;
}

bool CellDrag::dropOn(QWidget *target, const QPoint &pos)
{
    QPointer<QWidget> cell = m_cell;
    // Must be asked before finish, which clears the m_cell that accepts relies on; the local
    // pointer above keeps the cell for the move.
    const bool taken = accepts(target, pos);
    finish();
    if (!taken || !cell)
        return false;
    // The cell keeps its parent, and move reads pos in that parent's coordinates: a drop at (40,
    // 25) of another panel puts it at (40, 25) of its own.
    cell->move(pos);
    if (onMoved)
        onMoved(cell, target, pos);
    return true;
}

void CellDrag::cancel()
{
    finish();
}

void CellDrag::finish()
{
    if (m_cell) {
        if (QWidget::mouseGrabber() == m_cell)
            m_cell->releaseMouse();
        qApp->removeEventFilter(this);
    }
    // Kept outside the test of m_cell, so the pointer is also restored when the cell was destroyed
    // during the drag.
    if (m_overridden) {
        QApplication::restoreOverrideCursor();
        m_overridden = false;
    }
    m_cell = nullptr;
}

bool CellDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        // Ctrl + any button starts a drag, also over one that lost its release.
        if (w && m_cells.contains(w) && (me->modifiers() & Qt::ControlModifier)) {
            begin(w);
            // Qt lets only a visible widget grab the mouse.
            if (w->isVisible())
                w->grabMouse();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu: {
        // The right button's press belongs to the drag: the edit's own menu would take
        // the mouse and swallow the release that ends it.
        auto *w = qobject_cast<QWidget *>(watched);
        const auto *ce = static_cast<QContextMenuEvent *>(event);
        if (w && m_cells.contains(w) && (m_cell || (ce->modifiers() & Qt::ControlModifier)))
            return true;
        break;
    }
    case QEvent::MouseMove:
        if (m_cell && watched == m_cell) {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint global = me->globalPosition().toPoint();
            QWidget *at = QApplication::widgetAt(global);
            const bool ok = at && accepts(at, at->mapFromGlobal(global));
            const Qt::CursorShape shape = ok ? m_dragCursor : Qt::ForbiddenCursor;
            // Override cursors form a stack: the first move pushes one and later moves change it,
            // so the single restore in finish is enough.
            if (m_overridden)
                QApplication::changeOverrideCursor(shape);
            else
                QApplication::setOverrideCursor(shape);
            m_overridden = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_cell && watched == m_cell) {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint global = me->globalPosition().toPoint();
            // Released before the drop, so that onMoved runs with the mouse free.
            m_cell->releaseMouse();
            QWidget *at = QApplication::widgetAt(global);
            if (at)
                dropOn(at, at->mapFromGlobal(global));
            else
                cancel();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (m_cell && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel();
            // The key is swallowed, so that Esc does not also close a dialog around the cells.
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
