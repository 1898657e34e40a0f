#pragma once
#include <QListView>
#include <QPointer>

#include "BetListModel.h"
class QItemSelection;

// A list view over a BetListModel, made for lists of millions of lines: every row has
// the height of the first, so the view never measures the others, and a list that
// grows by millions of rows at once is laid out in slices between the window's events. The model's
// selection and item index are the truth; the view shows them and hands the player's
// clicks back. Changes made by code reach the view once per pass of the event loop,
// however many lines a loop marked. Marks that fall into many separate runs (half of
// 100,000 lines marked at random) are painted from the model and handed to the view's
// selection model only when the player starts working on the list: the selection
// model takes a long time over tens of thousands of ranges.
class BetListView : public QListView {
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

protected:
    void paintEvent(QPaintEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    bool event(QEvent *e) override;

private:
    void attach(BetListModel *model);
    // Lays out whatever rows the slices have not reached yet.
    void finishLayout();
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
};
