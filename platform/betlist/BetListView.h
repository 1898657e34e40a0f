#pragma once
#include <QAbstractItemView>
#include <QPointer>

#include "BetListModel.h"
class QItemSelection;

// A list view over a BetListModel, made for lists of millions of lines: every row has
// the size of one line measured, so where a row lies is worked out, never stored: a list
// that grows by millions of rows at once costs the window's thread nothing per row (a
// list view of the toolkit keeps and clears a number per row, an eighth of a second and
// more for the whole Lotofácil game, in one go). The model's
// selection and item index are the truth; the view shows them and hands the player's
// clicks back. Changes made by code reach the view once per pass of the event loop,
// however many lines a loop marked. Marks that fall into many separate runs (half of
// 100,000 lines marked at random) are painted from the model and handed to the view's
// selection model only when the player starts working on the list: the selection
// model takes a long time over tens of thousands of ranges.
class BetListView : public QAbstractItemView {
    Q_OBJECT
public:
    // The view starts with a model of its own.
    explicit BetListView(QWidget *parent = nullptr);

    BetListModel *betList() const { return m_model; }
    // Shows another model (not owned by the view); nullptr goes back to the view's own.
    void setBetList(BetListModel *model);

    // Brings the view's selection in line with the model's now, instead of at the next
    // pass of the event loop.
    void syncSelection();

    // With a Multi model, a click flips the one line under the pointer and leaves the
    // others as they are (no range, no modifier needed). Off: the usual extended picking.
    bool toggleOnClick() const { return m_toggleOnClick; }
    void setToggleOnClick(bool on);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void attach(BetListModel *model);
    int rows() const;
    // The size every row takes: the last line's, measured once after each change of the list.
    QSize itemSize() const;
    int rowHeight() const;
    int firstRow() const;      // the row at the top of the viewport
    int visibleRows() const;   // rows wholly in the viewport, at least 1
    void listChanged();
    void mirrorMarks();
    void scheduleSync();
    void viewSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void viewCurrentChanged(const QModelIndex &current);

    BetListModel *m_own = nullptr;
    QPointer<BetListModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    bool m_fromView = false;
    bool m_fromModel = false;
    bool m_syncQueued = false;
    bool m_toggleOnClick = false;
    bool m_marksPending = false;   // the selection model does not hold the model's marks yet
    mutable QSize m_itemSize;      // invalid until measured
};
