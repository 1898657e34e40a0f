#include "BetListView.h"
#include "BetListModel.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace {
// Up to this many runs of marked lines the selection model follows the marks at once.
constexpr int EagerRuns = 4096;
// Rows the view lays out at a time: a list that gets millions of rows at once is laid out
// a slice after another between the window's events (a few milliseconds each), so the
// window paints and answers meanwhile; a list of fewer rows is laid out at once.
constexpr int LayoutSliceRows = 25000;
} // namespace

BetListView::BetListView(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(LayoutSliceRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    m_own = new BetListModel(this);
    attach(m_own);
}

void BetListView::setBetList(BetListModel *model)
{
    attach(model ? model : m_own);
}

void BetListView::attach(BetListModel *model)
{
    if (model == m_model)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_model = model;
    QItemSelectionModel *previous = selectionModel();
    setModel(model);
    delete previous;

    QItemSelectionModel *sm = selectionModel();
    m_connections << connect(sm, &QItemSelectionModel::selectionChanged, this, &BetListView::viewSelectionChanged);
    m_connections << connect(sm, &QItemSelectionModel::currentChanged, this,
                             [this](const QModelIndex &current, const QModelIndex &) { viewCurrentChanged(current); });
    m_connections << connect(model, &BetListModel::selectionChanged, this, [this] {
        if (!m_fromView)
            scheduleSync();
    });
    // The selection model follows inserted and removed rows by itself, but it forgets
    // everything on a reset and may move its current row where the model's differs.
    m_connections << connect(model, &QAbstractItemModel::modelReset, this, &BetListView::scheduleSync);
    m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, &BetListView::scheduleSync);
    m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this, &BetListView::scheduleSync);
    syncSelection();
}

void BetListView::setToggleOnClick(bool on)
{
    if (m_toggleOnClick == on)
        return;
    m_toggleOnClick = on;
    syncSelection();
}

void BetListView::scheduleSync()
{
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(this, &BetListView::syncSelection, Qt::QueuedConnection);
}

void BetListView::syncSelection()
{
    m_syncQueued = false;
    if (!m_model)
        return;
    const bool multi = m_model->selectionMode() == BetListModel::SelectionMode::Multi;
    setSelectionMode(!multi            ? QAbstractItemView::SingleSelection
                     : m_toggleOnClick ? QAbstractItemView::MultiSelection
                                       : QAbstractItemView::ExtendedSelection);

    // Rows still inside an open batch are not shown yet.
    const int rows = m_model->rowCount();
    const CompactLines &lines = m_model->lines();
    int runs = 0;
    if (m_model->selectedCount() > 0) {
        for (int row = 0; row < rows && runs <= EagerRuns; ++row)
            if (lines.isMarked(row) && (row == 0 || !lines.isMarked(row - 1)))
                ++runs;
    }
    if (runs > EagerRuns) {
        m_marksPending = true;
        m_fromModel = true;
        {
            const QSignalBlocker quiet(selectionModel());
            selectionModel()->clearSelection();
        }
        m_fromModel = false;
    } else {
        m_marksPending = false;
        mirrorMarks();
    }
    viewport()->update();

    m_fromModel = true;
    QItemSelectionModel *sm = selectionModel();
    const int current = m_model->itemIndex();
    const QModelIndex currentIndex = current >= 0 && current < rows ? m_model->index(current) : QModelIndex();
    const bool moved = currentIndex != sm->currentIndex();
    sm->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    m_fromModel = false;
    // A line made current by code is scrolled into sight, as a list box does.
    if (moved && currentIndex.isValid())
        scrollTo(currentIndex);
}

// A row past the slices laid out so far has no place yet: the rest is laid out now, so that
// a line chosen by code (the last one, say) comes into sight at once.
void BetListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.isValid() && index.model() == model() && visualRect(index).isNull())
        finishLayout();
    QListView::scrollTo(index, hint);
}

void BetListView::finishLayout()
{
    if (layoutMode() != QListView::Batched)
        return;
    setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(QListView::Batched);
}

// The model's marks into the selection model, one range per run of marked lines.
void BetListView::mirrorMarks()
{
    m_marksPending = false;
    const int rows = m_model->rowCount();
    const CompactLines &lines = m_model->lines();
    QItemSelection selection;
    if (m_model->selectedCount() > 0) {
        for (int row = 0; row < rows;) {
            if (!lines.isMarked(row)) {
                ++row;
                continue;
            }
            int last = row;
            while (last + 1 < rows && lines.isMarked(last + 1))
                ++last;
            selection.append(QItemSelectionRange(m_model->index(row), m_model->index(last)));
            row = last + 1;
        }
    }
    m_fromModel = true;
    QItemSelectionModel *sm = selectionModel();
    {
        // The view would work out the region of every range, the old ones and the
        // new: one repaint of what shows does instead.
        const QSignalBlocker quiet(sm);
        // Clearing first keeps the selection model from comparing two long range lists.
        sm->clearSelection();
        if (!selection.isEmpty())
            sm->select(selection, QItemSelectionModel::Select);
    }
    m_fromModel = false;
    viewport()->update();
}

// Before the player's click or key acts on the selection, the selection model must
// hold every mark: a plain click clears them, Ctrl+click flips one.
bool BetListView::viewportEvent(QEvent *e)
{
    if (m_marksPending && m_model
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
        mirrorMarks();
    return QListView::viewportEvent(e);
}

bool BetListView::event(QEvent *e)
{
    if (m_marksPending && m_model && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride))
        mirrorMarks();
    return QListView::event(e);
}

// While the marks wait for the selection model, the rows are painted with the
// model's marks (the list's one column, top to bottom, rows of one height).
void BetListView::paintEvent(QPaintEvent *e)
{
    if (!m_marksPending || !m_model || !itemDelegate()) {
        QListView::paintEvent(e);
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const CompactLines &lines = m_model->lines();
    const int rows = m_model->rowCount();
    const QRect area = e->rect();
    QModelIndex index = indexAt(area.topLeft());
    if (!index.isValid())
        index = indexAt(QPoint(0, 0));   // the first row in sight
    for (int row = index.isValid() ? index.row() : 0; row < rows; ++row) {
        const QModelIndex i = m_model->index(row);
        option.rect = visualRect(i);
        if (option.rect.isNull() || option.rect.top() > area.bottom())   // not laid out yet, or below
            break;
        if (!option.rect.intersects(area))
            continue;
        option.state = state;
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && (row & 1));
        if (lines.isMarked(row))
            option.state |= QStyle::State_Selected;
        if (focus && current == i)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(i)->paint(&painter, option, i);
    }
}

void BetListView::viewSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_fromModel || !m_model || m_model->isChangingRows())
        return;
    m_fromView = true;
    {
        BetListModel::Batch batch(*m_model);
        for (const QItemSelectionRange &r : deselected)
            m_model->setSelectedRange(r.top(), r.bottom(), false);
        for (const QItemSelectionRange &r : selected)
            m_model->setSelectedRange(r.top(), r.bottom(), true);
    }
    m_fromView = false;
}

void BetListView::viewCurrentChanged(const QModelIndex &current)
{
    if (m_fromModel || !m_model || m_model->isChangingRows())
        return;
    if (m_model->selectionMode() != BetListModel::SelectionMode::Multi)
        return;   // in a single-selection list the item index is the selected line
    m_fromView = true;
    m_model->setItemIndex(current.isValid() ? current.row() : -1);
    m_fromView = false;
}
