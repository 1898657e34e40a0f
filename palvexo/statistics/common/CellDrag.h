#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

// Moving number cells by hand: a mouse press on a cell with Ctrl held starts dragging
// it at once (no threshold); releasing a button over the bare area of a panel (no
// control under the point) puts the cell's top-left corner there, on its own panel;
// Esc, or a release over any control or outside, leaves it where it was. The places
// last until the window goes; nothing stores them.
//
// The drag is tracked on the mouse itself (the cell grabs it), not in a drag-and-drop
// loop; the right button's press opens no edit menu while it starts a drag. begin() and
// dropOn() are the steps the mouse takes, for tests that need no window.
class CellDrag : public QObject {
    Q_OBJECT
public:
    explicit CellDrag(QObject *parent = nullptr);
    ~CellDrag() override;

    // The cell shows the hand pointer and answers Ctrl + press.
    void addCell(QWidget *cell);
    // A panel whose bare area takes a drop.
    void addPanel(QWidget *panel);
    // The pointer while over a place that takes the drop (the hand by default).
    void setDragCursor(Qt::CursorShape shape) { m_dragCursor = shape; }

    // The seam: starts dragging the cell (what Ctrl + press does).
    bool begin(QWidget *cell);
    QWidget *dragged() const { return m_cell; }
    bool isDragging() const { return m_cell != nullptr; }
    // Whether a drop at pos (target's coordinates) would be taken.
    bool accepts(QWidget *target, const QPoint &pos) const;
    // Ends the drag: the cell moves when the drop is taken. True when it moved.
    bool dropOn(QWidget *target, const QPoint &pos);
    void cancel();

    // After a cell moved.
    std::function<void(QWidget *cell, QWidget *panel, const QPoint &pos)> onMoved;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    QList<QPointer<QWidget>> m_cells;
    QList<QPointer<QWidget>> m_panels;
    QPointer<QWidget> m_cell;
    Qt::CursorShape m_dragCursor = Qt::PointingHandCursor;
    bool m_overridden = false;
};
