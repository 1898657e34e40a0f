/*
 * Shows a BetListModel with one measured row height, so positions, hits and scroll ranges are
 * arithmetic on row numbers. attach() ties a model to the view and to a fresh selection model;
 * from then on the model's signals queue a syncSelection(), and the player's picks go back through
 * viewSelectionChanged() and viewCurrentChanged(). The flags m_fromModel and m_fromView tell which
 * side is writing, so a change does not echo back. A sync copies the marks with mirrorMarks() or,
 * past EagerRuns runs, leaves them pending: paintEvent() then reads them from the model until a
 * press or key calls mirrorMarks().
 */
#include "BetListView.h"
#include "BetListModel.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QCursor>
#include <climits>
#include <algorithm>

namespace {
// Up to this many runs of marked lines the selection model follows the marks at once.
constexpr int EagerRuns = 4096;

// a / b rounded down (negative heights lie above the view).
int rowsDown(int a, int b)
{
    // Plain division rounds toward zero and would put -1 in row 0. With b = 20, -1 and -20 give
    // -1, and -21 gives -2. b must be positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

BetListView::BetListView(QWidget *parent)
    : QAbstractItemView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Made before attach() and owned by the view as its child, so setBetList(nullptr) has a model
    // to fall back on.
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
    // The list holds connections from the old model as well as from its selection model. Left in
    // place, changes in a model no longer shown would still queue syncs and layouts here.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_model = model;
    // setModel() makes a new selection model but does not delete the one it replaces, so the old
    // pointer is taken first and deleted afterwards. The connections below must come after
    // setModel(), since they belong to the new selection model.
    QItemSelectionModel *previous = selectionModel();
    setModel(model);
    delete previous;

    QItemSelectionModel *sm = selectionModel();
    m_connections << connect(sm, &QItemSelectionModel::selectionChanged, this, &BetListView::viewSelectionChanged);
    m_connections << connect(sm, &QItemSelectionModel::currentChanged, this,
                             [this](const QModelIndex &current, const QModelIndex &) { viewCurrentChanged(current); });
    // A change that came from the player's click is already in the selection model, so only
    // changes made elsewhere need a sync.
    m_connections << connect(model, &BetListModel::selectionChanged, this, [this] {
        if (!m_fromView)
            scheduleSync();
    });
    // The selection model follows inserted and removed rows by itself, but it forgets
    // everything on a reset and may move its current row where the model's differs.
    m_connections << connect(model, &QAbstractItemModel::modelReset, this, &BetListView::scheduleSync);
    m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, &BetListView::scheduleSync);
    m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this, &BetListView::scheduleSync);
    // Any change of the lines may change the size of a row and the reach of the scroll bars.
    m_connections << connect(model, &QAbstractItemModel::modelReset, this, &BetListView::listChanged);
    m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, &BetListView::listChanged);
    m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this, &BetListView::listChanged);
    m_connections << connect(model, &QAbstractItemModel::layoutChanged, this, &BetListView::listChanged);
    m_connections << connect(model, &QAbstractItemModel::dataChanged, this, &BetListView::listChanged);
    listChanged();
    // Called directly, not queued, so the new model's marks and current line are in place when
    // attach() returns.
    syncSelection();
}

void BetListView::listChanged()
{
    // An invalid size makes itemSize() measure again at the next use. The layout is delayed, so a
    // burst of changes ends in one updateGeometries() rather than one for each signal.
    m_itemSize = QSize();
    scheduleDelayedItemsLayout();
}

void BetListView::setToggleOnClick(bool on)
{
    if (m_toggleOnClick == on)
        return;
    m_toggleOnClick = on;
    // The flag takes effect only through the selection mode, which syncSelection() works out.
    syncSelection();
}

void BetListView::scheduleSync()
{
    // One queued call serves the requests made before it runs: a loop that marks 1,000 lines costs
    // one sync.
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(this, &BetListView::syncSelection, Qt::QueuedConnection);
}

void BetListView::syncSelection()
{
    // Cleared before the work, so a change that arrives during the sync can queue another one.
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
    // A run starts at a marked row whose row above is unmarked: marks on rows 0, 1 and 5 make two
    // runs. Counting stops at EagerRuns + 1, which is enough to know that there are too many.
    int runs = 0;
    if (m_model->selectedCount() > 0) {
        for (int row = 0; row < rows && runs <= EagerRuns; ++row)
            if (lines.isMarked(row) && (row == 0 || !lines.isMarked(row - 1)))
                ++runs;
    }
    // The selection model is emptied so that it does not keep an outdated part of the marks;
    // m_marksPending tells paintEvent() to ask the model instead.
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
    // The selection model's signals were blocked above, so the view has not heard of the change
    // and must be told to repaint.
    viewport()->update();

    // Signals are not blocked for the current row, because the view has to follow it. This flag
    // alone keeps viewCurrentChanged() from writing the row back to the model.
    m_fromModel = true;
    QItemSelectionModel *sm = selectionModel();
    const int current = m_model->itemIndex();
    const QModelIndex currentIndex = current >= 0 && current < rows ? m_model->index(current) : QModelIndex();
    // Compared before the current index is set. Without this test, marking some line by code would
    // pull the view back to the current line after the player had scrolled away.
    const bool moved = currentIndex != sm->currentIndex();
    sm->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    m_fromModel = false;
    // A line made current by code is scrolled into sight, as a list box does.
    if (moved && currentIndex.isValid())
        scrollTo(currentIndex);
}

// ------------------------------------------------------------------ geometry

int BetListView::rows() const
{
    return m_model ? m_model->rowCount() : 0;
}

QSize BetListView::itemSize() const
{
    if (!m_itemSize.isValid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Measured on the longest line: bet lines are digits and blanks, whose widths do not
        // change from digit to digit, so no other line is wider.
        const int n = rows();
        // The longest line may still lie in an open batch, beyond the rows shown; the last shown
        // row is measured then.
        if (n > 0) {
            const qsizetype longest = m_model->lines().longestLine();
            const QModelIndex sample = m_model->index(longest >= 0 && longest < n ? int(longest) : n - 1);
            if (const QAbstractItemDelegate *d = itemDelegateForIndex(sample))
                m_itemSize = d->sizeHint(option, sample);
        }
        // An empty list, or a delegate that gives no height, falls back to the font's height, so
        // the size is valid and is not measured again at each call.
        if (!m_itemSize.isValid() || m_itemSize.height() <= 0)
            m_itemSize = QSize(0, fontMetrics().height());
    }
    return m_itemSize;
}

int BetListView::rowHeight() const
{
    // At least 1, because other methods divide by it.
    return std::max(1, itemSize().height());
}

int BetListView::visibleRows() const
{
    // Rounded down: a viewport of 210 with rows of 20 holds 10 whole rows. The minimum of 1 lets
    // Page Up and Page Down move even in a very low window.
    return std::max(1, viewport()->height() / rowHeight());
}

int BetListView::firstRow() const
{
    return verticalOffset() / rowHeight();
}

int BetListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int BetListView::verticalOffset() const
{
    // Per item, the scroll bar counts rows, so its value is turned into pixels: value 5 with rows
    // of 20 is 100. Per pixel, the value is the offset already.
    return verticalScrollMode() == ScrollPerItem ? verticalScrollBar()->value() * rowHeight()
                                                 : verticalScrollBar()->value();
}

bool BetListView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

// A row as wide as the view, or as the line measured where that is wider.
QRect BetListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.row() >= rows())
        return {};
    const QSize item = itemSize();
    // In viewport coordinates: row 12 with rows of 20 and an offset of 200 starts at 40. Rows
    // scrolled away get a rectangle outside the viewport, not an empty one.
    return QRect(-horizontalOffset(), index.row() * rowHeight() - verticalOffset(),
                 std::max(item.width(), viewport()->width()), rowHeight());
}

QModelIndex BetListView::indexAt(const QPoint &point) const
{
    // A point above the viewport would otherwise hit a row scrolled out of sight or, by rounding
    // toward zero, row 0.
    if (!m_model || point.y() < 0 || point.x() + horizontalOffset() < 0)
        return {};
    const int row = (point.y() + verticalOffset()) / rowHeight();
    if (row >= rows() || point.x() + horizontalOffset() >= std::max(itemSize().width(), viewport()->width()))
        return {};
    return m_model->index(row);
}

void BetListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model())
        return;
    const int row = index.row(), h = rowHeight(), shown = visibleRows();
    const bool perItem = verticalScrollMode() == ScrollPerItem;
    const int top = perItem ? verticalScrollBar()->value() : verticalScrollBar()->value() / h;
    // -1 means that EnsureVisible found the row in sight and the bar stays put. With 10 rows shown
    // from row 5, row 20 gives 11, so rows 11 to 20 show. Under the other hints a negative result
    // means a row near the start, and it is raised to 0 below.
    int want = -1;
    switch (hint) {
    case PositionAtTop: want = row; break;
    case PositionAtBottom: want = row - shown + 1; break;
    case PositionAtCenter: want = row - shown / 2; break;
    case EnsureVisible:
        if (row < top)
            want = row;
        else if (row >= top + shown)
            want = row - shown + 1;
        break;
    }
    if (want >= 0 || hint != EnsureVisible)
        verticalScrollBar()->setValue(perItem ? std::max(want, 0) : std::max(want, 0) * h);
    viewport()->update();
}

QModelIndex BetListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return m_model->index(0);
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= visibleRows(); break;
    case MovePageDown: row += visibleRows(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = count - 1; break;
    case MoveLeft:
    case MoveRight: break;   // one column: the line stays
    }
    // Steps past either end stop at the first or last line: Page Up from row 3 with 10 visible
    // rows gives -7, which becomes 0.
    return m_model->index(std::clamp(row, 0, count - 1));
}

void BetListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!m_model || !selectionModel() || rows() == 0)
        return;
    const QRect r = rect.normalized();
    const int h = rowHeight();
    QItemSelection selection;
    if (r.width() == 1 && r.height() == 1) {
        // A click selects the line under it, or nothing.
        const QModelIndex at = indexAt(r.topLeft());
        if (at.isValid())
            selection.select(at, at);
    } else {
        // Rows above the view lie at negative heights (a Shift+key from a row scrolled away).
        const int top = rowsDown(r.top() + verticalOffset(), h);
        const int bottom = rowsDown(r.bottom() + verticalOffset(), h);
        // A rectangle wholly above the first row or below the last selects nothing; one that
        // reaches past an end is cut to the rows that exist.
        if (bottom >= 0 && top < rows())
            selection.select(m_model->index(std::max(top, 0)), m_model->index(std::min(bottom, rows() - 1)));
    }
    // An empty selection is passed on too, so a command that includes Clear still clears what was
    // selected.
    selectionModel()->select(selection, command);
}

QRegion BetListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    // Ranges are cut to the rows in sight, with room for a partly shown row at each end, so a
    // range of millions of lines costs no more than a short one.
    const int first = firstRow(), last = first + visibleRows() + 1, h = rowHeight();
    // Zero or negative: with rows of 20 and an offset of 205, row 10 is the first and starts at
    // -5.
    const int top0 = first * h - verticalOffset();
    for (const QItemSelectionRange &range : selection) {
        const int top = std::max(range.top(), first), bottom = std::min(range.bottom(), last);
        if (top <= bottom)
            region += QRect(0, top0 + (top - first) * h, viewport()->width(), (bottom - top + 1) * h);
    }
    return region;
}

void BetListView::updateGeometries()
{
    const QSize item = itemSize();
    const int n = rows(), h = rowHeight(), shown = visibleRows();
    if (verticalScrollMode() == ScrollPerItem) {
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(shown);
        // The last value puts the last row at the bottom: 1,000 rows with 10 shown give a range of
        // 0 to 990.
        verticalScrollBar()->setRange(0, std::max(0, n - shown));
    } else {
        // Worked out in 64 bits, since rows times height can pass the range of int; the result is
        // cut to INT_MAX, the most a scroll bar can take.
        const qint64 whole = qint64(n) * h;
        verticalScrollBar()->setSingleStep(h);
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setRange(0, int(std::clamp<qint64>(whole - viewport()->height(), 0, INT_MAX)));
    }
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, item.width() - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

void BetListView::changeEvent(QEvent *e)
{
    // The cached row size was measured with the old font or style.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        listChanged();
    QAbstractItemView::changeEvent(e);
}

// The model's marks into the selection model, one range per run of marked lines.
void BetListView::mirrorMarks()
{
    // Callers check that there is a model before they come here.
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
            // Marks on rows 3, 4, 5 and 9 become the ranges 3 to 5 and 9 to 9. Both ends are
            // included.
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
    // Done before the base class sees the press, because its handler changes the selection from
    // what the selection model holds at that moment.
    if (m_marksPending && m_model
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
        mirrorMarks();
    return QAbstractItemView::viewportEvent(e);
}

bool BetListView::event(QEvent *e)
{
    if (m_marksPending && m_model && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride))
        mirrorMarks();
    return QAbstractItemView::event(e);
}

// The rows in sight, one after another; while the marks wait for the selection model
// they are painted from the model's marks.
void BetListView::paintEvent(QPaintEvent *e)
{
    QPainter painter(viewport());
    if (!m_model)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Kept aside because the loop adds and removes flags for each row; without starting afresh,
    // one selected row would make the rows after it look selected.
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const CompactLines &lines = m_model->lines();
    const int count = rows(), h = rowHeight();
    const QRect area = e->rect();
    // Only the rows that touch the area to repaint: heights 40 to 99 with an offset of 200 and
    // rows of 20 give rows 12 to 14.
    const int first = std::max(0, rowsDown(area.top() + verticalOffset(), h));
    const int last = std::min(count - 1, rowsDown(area.bottom() + verticalOffset(), h));
    QItemSelectionModel *sm = selectionModel();
    for (int row = first; row <= last; ++row) {
        const QModelIndex i = m_model->index(row);
        option.rect = visualRect(i);
        // The region may be made of separate pieces, and rows between them need no painting.
        if (!e->region().intersects(option.rect))
            continue;
        option.state = state;
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && (row & 1));
        if (m_marksPending ? lines.isMarked(row) : (sm && sm->isSelected(i)))
            option.state |= QStyle::State_Selected;
        if (focus && current == i)
            option.state |= QStyle::State_HasFocus;
        if (i == hover)
            option.state |= QStyle::State_MouseOver;
        if (!(m_model->flags(i) & Qt::ItemIsEnabled))
            option.state &= ~QStyle::State_Enabled;
        itemDelegateForIndex(i)->paint(&painter, option, i);
    }
}

void BetListView::viewSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // While rows are inserted or removed, the selection model adjusts itself and may report
    // changes that are not the player's; written back, they would alter the model's marks.
    if (m_fromModel || !m_model || m_model->isChangingRows())
        return;
    // Stays set until the batch below has ended, so a selectionChanged sent at its end queues no
    // sync.
    m_fromView = true;
    {
        BetListModel::Batch batch(*m_model);
        // Old lines are unmarked before new ones are marked: a single selection moving from row 3
        // to row 7 clears 3 first.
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
    // -1 stands for no current line, the same value syncSelection() reads as an invalid index.
    m_model->setItemIndex(current.isValid() ? current.row() : -1);
    m_fromView = false;
}
