/*
 * Paints and navigates a grid whose rows all have one height, so a row's place is plain arithmetic
 * on the first row in view and nothing is stored per row. The vertical scroll bar's value is that
 * first row, and the horizontal title bar holds the column widths, order and sideways offset that
 * painting, hit tests and scrolling read. updateGeometries() sets margins, scroll ranges and title
 * bar positions; scrollContentsBy() then keeps the title bars in step with the bars. Table manners
 * add row titles, a corner button and a table's keys and sideways scrolling. The row titles hold
 * sections just for the rows in view and turn a section into a real row by adding a base.
 */
#include "FixedRowGridView.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>

// A field of the row-title strip: outside the anonymous namespace, like the strip.
namespace FixedRowGridParts {

// The row titles of the rows in view, asked of the grid's model by their real row.
class RowWindow : public QAbstractTableModel {
public:
    // Not owned. It is null until the first show(), and headerData() then answers nothing.
    QAbstractItemModel *source = nullptr;
    int base = 0;
    int count = 0;

    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : count; }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    // Section 3 with a base of 500 gives the title of row 503. The section is not checked against
    // count, which lets RowTitleStrip::sizeHint() ask for rows outside the window.
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        return source && o == Qt::Vertical ? source->headerData(base + section, o, role) : QVariant();
    }
    // A new model or row count needs a reset, because the title bar has to rebuild its sections.
    // Plain scrolling keeps the count and moves just the base, so it costs one headerDataChanged
    // instead of a rebuild. With no rows that signal is held back, as its last section would be
    // -1.
    void show(QAbstractItemModel *model, int first, int n)
    {
        if (model != source || n != count) {
            beginResetModel();
            source = model;
            base = first;
            count = n;
            endResetModel();
        } else if (first != base) {
            base = first;
            if (count > 0)
                emit headerDataChanged(Qt::Vertical, 0, count - 1);
        }
    }
};

} // namespace FixedRowGridParts

namespace {

// The blank title where the two title bars meet; a click selects everything.
class GridCorner : public QAbstractButton {
public:
    explicit GridCorner(QWidget *parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionHeader opt;
        opt.initFrom(this);
        QStyle::State state = QStyle::State_None;
        if (isEnabled())
            state |= QStyle::State_Enabled;
        if (isActiveWindow())
            state |= QStyle::State_Active;
        if (isDown())
            state |= QStyle::State_Sunken;
        // Replaces the whole state that initFrom() filled in, so nothing but enabled, active and
        // pressed shows on the corner.
        opt.state = state;
        opt.rect = rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        QPainter painter(this);
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
    }
};

// Item views lay themselves out on a zero timer after a model change; a paint that comes
// first runs that layout inside the paint, and the layout's own update paints the whole
// window a second time. Laid out when the window is about to paint, they paint once.
class LayoutsBeforePaint : public QObject {
public:
    using QObject::QObject;
    static void install()
    {
        // The application is the filter's parent and deletes it; the QPointer then turns null, so
        // a later application gets a filter of its own. Without an application nothing is
        // installed and the next call tries again.
        static QPointer<LayoutsBeforePaint> filter;   // goes with its application
        if (!filter && QCoreApplication::instance()) {
            filter = new LayoutsBeforePaint(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // UpdateRequest reaches a window just before it paints, so a layout run here is finished
        // in time for that paint.
        if (event->type() == QEvent::UpdateRequest && watched->isWidgetType()) {
            // executeDelayedItemsLayout() is protected. The using declaration makes it nameable,
            // and the pointer taken from it has the type of a QAbstractItemView member, so it can
            // be called on every view found. No Open object is ever made.
            struct Open : QAbstractItemView {
                using QAbstractItemView::executeDelayedItemsLayout;
            };
            const auto settle = &Open::executeDelayedItemsLayout;
            for (QAbstractItemView *view : watched->findChildren<QAbstractItemView *>())
                if (view->isVisible())
                    (view->*settle)();
        }
        // The event goes on to the window, which still has to paint.
        return false;
    }
};

// Divides rounding down, for b above zero. Plain division rounds towards zero and would put pixel
// -1 in the same row as pixel 0. With a height of 20, -1 and -20 give -1, and -21 gives -(40 / 20)
// = -2.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

// A vertical title bar over a window of the rows in view: its width is measured on the
// first and last hundred rows, as a full title bar measures itself.
class RowTitleStrip : public QHeaderView {
public:
    explicit RowTitleStrip(FixedRowGridView *view) : QHeaderView(Qt::Vertical, view), m_view(view)
    {
        // The sections are the rows of m_window, so section s stands for row base() + s. Their
        // fixed size must equal the grid's row height, or titles and rows drift apart;
        // setRowHeight() keeps the two equal later on.
        setModel(&m_window);
        setSectionsClickable(true);
        setSectionResizeMode(QHeaderView::Fixed);
        setDefaultSectionSize(view->rowHeight());
    }

    // Measured again when the grid's model or its number of rows changed.
    void follow()
    {
        // Compares with the model last given to showRows(), so updateGeometries() calls this
        // before it hands over the new window.
        if (m_view->model() != m_window.source || m_view->rows() != m_hintRows)
            m_hint = QSize();
    }
    void showRows(int first, int count) { m_window.show(m_view->model(), first, count); }
    int base() const { return m_window.base; }

    QSize sizeHint() const override
    {
        if (m_hint.isValid())
            return m_hint;
        QSize hint(0, 0);
        const int n = m_view->model() ? m_view->rows() : 0;
        QAbstractItemModel *const keepSource = m_window.source;
        const int keep = m_window.base;
        // The window is moved to row 0 for the measuring, so that section i means row i, and put
        // back below. No signal is sent, so the title bar does not notice.
        m_window.source = m_view->model();
        m_window.base = 0;
        int i = 0;
        for (; i < std::min(n, 100); ++i)
            hint = hint.expandedTo(sectionSizeFromContents(i));
        // Starting the lower bound at i keeps rows from being measured twice: 150 rows give 0 to
        // 99 and then 149 down to 100, while 60 rows are done after the first loop.
        for (int j = n - 1; j >= std::max(i, n - 100); --j)
            hint = hint.expandedTo(sectionSizeFromContents(j));
        m_window.source = keepSource;
        m_window.base = keep;
        m_hint = hint;
        m_hintRows = n;
        return hint;
    }

protected:
    // The strip's own model knows nothing of the grid's selection, so it is read from the grid by
    // real row. A row with some selected cells gets State_On, a wholly selected one State_Sunken
    // as well.
    void initStyleOptionForIndex(QStyleOptionHeader *option, int section) const override
    {
        QHeaderView::initStyleOptionForIndex(option, section);
        QItemSelectionModel *selection = m_view->selectionModel();
        if (!selection)
            return;
        const int row = m_window.base + section;
        if (selection->rowIntersectsSelection(row, m_view->rootIndex()))
            option->state |= QStyle::State_On;
        if (selection->isRowSelected(row, m_view->rootIndex()))
            option->state |= QStyle::State_Sunken;
    }
    bool event(QEvent *e) override
    {
        // Both change how wide the titles come out, so the kept width is dropped before the base
        // class handles the event.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            m_hint = QSize();
        return QHeaderView::event(e);
    }

private:
    FixedRowGridView *m_view;
    // Mutable because sizeHint() is const and moves the window for a moment.
    mutable FixedRowGridParts::RowWindow m_window;
    // An invalid size means not measured yet. A grid without rows stores 0 by 0, which is valid
    // and so is kept too.
    mutable QSize m_hint;
    // The row count m_hint was measured for; -1 matches no real count.
    mutable int m_hintRows = -1;
};

FixedRowGridView::FixedRowGridView(QWidget *parent)
    : QAbstractItemView(parent)
    , m_header(new QHeaderView(Qt::Horizontal, this))
{
    LayoutsBeforePaint::install();
    m_header->setStretchLastSection(true);
    m_header->setSectionsClickable(false);
    m_header->installEventFilter(this);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    // Cell rectangles and the sideways scroll range both come from the section sizes. The signal
    // can also arrive while updateGeometries() is placing the title bar, whose last section
    // stretches; m_laying ends that inner call.
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
}

void FixedRowGridView::setTableManners(bool on)
{
    // Switching on twice would connect the title signals twice and make a second strip.
    if (on == m_table)
        return;
    m_table = on;
    m_header->setSectionsClickable(on);
    m_header->setHighlightSections(on);
    m_header->setStretchLastSection(!on);
    // A table scrolls sideways a column at a time.
    setHorizontalScrollMode(on ? ScrollPerItem : ScrollPerPixel);
    setTabKeyNavigation(on);
    if (on) {
        m_rowTitles = new RowTitleStrip(this);
        m_rowTitles->installEventFilter(this);
        // The section is turned into a row when the signal arrives, since the base changes with
        // each scroll.
        connect(m_rowTitles, &QHeaderView::sectionPressed, this,
                [this](int s) { selectRowFromTitle(m_rowTitles->base() + s, true); });
        connect(m_rowTitles, &QHeaderView::sectionEntered, this,
                [this](int s) { selectRowFromTitle(m_rowTitles->base() + s, false); });
        connect(m_header, &QHeaderView::sectionPressed, this, [this](int c) { selectColumnFromTitle(c, true); });
        connect(m_header, &QHeaderView::sectionEntered, this, [this](int c) { selectColumnFromTitle(c, false); });
        connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, [this](int c) {
            m_header->resizeSection(c, std::max(sizeHintForColumn(c), m_header->sectionSizeHint(c)));
        });
        m_corner = new GridCorner(this);
        connect(m_corner, &QAbstractButton::clicked, this, &QAbstractItemView::selectAll);
        // A child made after its parent was shown stays hidden until told otherwise. Showing it
        // can run updateGeometries() through eventFilter(), which uses m_corner whenever there is
        // a strip, so the corner has to exist by now.
        m_rowTitles->show();
    } else {
        // Disconnected signal by signal, because the sectionResized connection from the
        // constructor must stay.
        disconnect(m_header, &QHeaderView::sectionPressed, this, nullptr);
        disconnect(m_header, &QHeaderView::sectionEntered, this, nullptr);
        disconnect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
        delete m_rowTitles;
        delete m_corner;
        m_rowTitles = nullptr;
        m_corner = nullptr;
    }
    updateGeometries();
    viewport()->update();
}

void FixedRowGridView::setColumnWidth(int column, int width)
{
    m_header->resizeSection(column, width);
}

void FixedRowGridView::setColumnHidden(int column, bool hide)
{
    m_header->setSectionHidden(column, hide);
    updateGeometries();
    viewport()->update();
}

bool FixedRowGridView::isColumnHidden(int column) const
{
    return m_header->isSectionHidden(column);
}

void FixedRowGridView::setRowHeight(int height)
{
    // At least 1, as the height is a divisor in visibleRows(), indexAt() and the painting.
    m_rowHeight = std::max(1, height);
    if (m_rowTitles)
        m_rowTitles->setDefaultSectionSize(m_rowHeight);
    scheduleDelayedItemsLayout();
}

void FixedRowGridView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    // The title bar first: the selection model it is given below works on this model.
    m_header->setModel(model);
    QAbstractItemView::setModel(model);
    if (!model)
        return;
    // The delayed layout ends in updateGeometries(), which sets the new scroll range. Several
    // changes in a row are gathered into one layout.
    const auto relayout = [this] { scheduleDelayedItemsLayout(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, relayout);
    connect(model, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(model, &QAbstractItemModel::layoutChanged, this, relayout);
}

void FixedRowGridView::setSelectionModel(QItemSelectionModel *selectionModel)
{
    if (QItemSelectionModel *old = this->selectionModel())
        disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setSelectionModel(selectionModel);
    // A view refuses a selection model that works on a different model, so the title bar gets it
    // only when both match.
    if (selectionModel && m_header->model() == selectionModel->model())
        m_header->setSelectionModel(selectionModel);
    if (!selectionModel)
        return;
    // The strip reads the grid's selection while painting but hears of no change itself, so it is
    // repainted from here. The null check is made at each signal, because table manners can be
    // switched after this connection was made.
    const auto titles = [this] {
        if (m_rowTitles)
            m_rowTitles->viewport()->update();
    };
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this, titles);
    connect(selectionModel, &QItemSelectionModel::currentChanged, this, titles);
}

int FixedRowGridView::rows() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int FixedRowGridView::columns() const
{
    return model() ? model()->columnCount(rootIndex()) : 0;
}

int FixedRowGridView::firstRow() const
{
    // The bar counts rows, not pixels, and is the one record of the vertical position.
    return verticalScrollBar()->value();
}

int FixedRowGridView::visibleRows() const
{
    // Counts whole rows: 205 pixels at a height of 20 give 10, with half-shown rows left out. It
    // is at least 1, so page keys still move in a view lower than one row.
    return std::max(1, viewport()->height() / m_rowHeight);
}

// Starts beside the given column, never on it, so (-1, 1) finds the first shown column and
// (columns(), -1) the last. It gives -1 when none is left that way. The step must not be 0.
int FixedRowGridView::nextShownColumn(int column, int step) const
{
    for (column += step; column >= 0 && column < columns(); column += step)
        if (!m_header->isSectionHidden(column))
            return column;
    return -1;
}

int FixedRowGridView::sizeHintForColumn(int column) const
{
    if (!m_table)
        return QAbstractItemView::sizeHintForColumn(column);
    // Measured on the rows in view, as a table does: never a pass over millions of rows.
    if (!model() || column < 0 || column >= columns())
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.showDecorationSelected = true;
    option.features |= QStyleOptionViewItem::WrapText;
    int hint = 0;
    // One row more than fits whole, for the row cut off at the bottom: with 10 whole rows from row
    // 50, rows 50 to 60 are measured.
    const int last = std::min(rows() - 1, firstRow() + visibleRows());
    for (int row = firstRow(); row <= last; ++row) {
        const QModelIndex index = model()->index(row, column, rootIndex());
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return hint + 1;   // the grid line
}

bool FixedRowGridView::isIndexHidden(const QModelIndex &index) const
{
    return m_header->isSectionHidden(index.column());
}

// In viewport coordinates and not clipped: with row 50 first and a height of 20, row 53 starts at
// 60 and row 48 at -40. setSelection() relies on such negative places to find rows scrolled away.
QRect FixedRowGridView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    // A table keeps its grid lines outside its cells.
    const int line = m_table ? 1 : 0;
    return QRect(m_header->sectionViewportPosition(index.column()), (index.row() - firstRow()) * m_rowHeight,
                 m_header->sectionSize(index.column()) - line, m_rowHeight - line);
}

void FixedRowGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // In rows. The scroll bar clamps what it is given, so the cases below need no checks near
    // either end. With 10 rows shown, row 200 gives 200 for top, 191 for bottom and 195 for
    // centre.
    const int row = index.row(), first = firstRow(), shown = visibleRows();
    switch (hint) {
    case PositionAtTop:
        verticalScrollBar()->setValue(row);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(row - shown / 2);
        break;
    case EnsureVisible:
        // Scrolls by the least that helps: with rows 100 to 109 in view, row 110 makes 101 the
        // first row, and row 105 moves nothing.
        if (row < first)
            verticalScrollBar()->setValue(row);
        else if (row >= first + shown)
            verticalScrollBar()->setValue(row - shown + 1);
        break;
    }
    const QRect cell = visualRect(index);
    if (horizontalScrollMode() == ScrollPerItem && !m_header->isSectionHidden(index.column())) {
        // The scroll bar counts shown columns.
        const int column = index.column();
        // The shown columns left of this one, which is also the bar value that puts this column
        // first.
        int before = 0;
        for (int c = 0; c < column; ++c)
            before += m_header->isSectionHidden(c) ? 0 : 1;
        if (cell.left() < 0) {
            horizontalScrollBar()->setValue(before);
        } else if (cell.right() > viewport()->width()) {
            // The first column from which the cell ends within the view.
            const int end = m_header->sectionPosition(column) + m_header->sectionSize(column);
            int value = 0;
            // Four columns of 100 in a view of 250, going to the last: the end is 400, starts 0
            // and 100 leave too much, start 200 leaves 200, so the value is 2. A column wider than
            // the view never fits, so the count reaches the column itself and its left edge is
            // shown.
            for (int c = 0; c < column; ++c) {
                if (m_header->isSectionHidden(c))
                    continue;
                if (end - m_header->sectionPosition(c) <= viewport()->width())
                    break;
                ++value;
            }
            horizontalScrollBar()->setValue(std::min(value, before));
        }
    } else if (cell.left() < 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left());
    } else if (cell.right() > viewport()->width() && cell.width() < viewport()->width()) {
        // A cell as wide as the view or wider is left alone, as bringing in its right edge would
        // push its left edge out.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.right() - viewport()->width());
    }
    viewport()->update();
}

QModelIndex FixedRowGridView::indexAt(const QPoint &point) const
{
    // Checked before dividing, because -5 / 20 is 0 and would name the first row in view.
    if (point.y() < 0)
        return {};
    const int row = firstRow() + point.y() / m_rowHeight;
    const int column = m_header->logicalIndexAt(point.x());
    if (!model() || row >= rows() || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

// Works out the target cell and returns it, without scrolling or selecting. The cases may leave
// the row out of range, as a page up from row 3 does; the clamp at the end brings it back to 0.
QModelIndex FixedRowGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int count = rows();
    const int firstColumn = nextShownColumn(-1, 1);
    if (!model() || count == 0 || firstColumn < 0)
        return {};
    const int lastColumn = nextShownColumn(columns(), -1);
    const QModelIndex current = currentIndex();
    // In a table the first key press with no current cell goes to the first cell, whichever key it
    // was.
    if (m_table && !current.isValid())
        return model()->index(0, firstColumn, rootIndex());
    int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : firstColumn;
    // Stays on the column when no shown one lies further that way.
    const auto step = [&](int by) {
        const int next = nextShownColumn(column, by);
        if (next >= 0)
            column = next;
    };
    switch (cursorAction) {
    case MoveUp: --row; break;
    case MoveDown: ++row; break;
    case MovePageUp: row -= visibleRows(); break;
    case MovePageDown: row += visibleRows(); break;
    case MoveHome:
        // Without table manners Home and End change the row. In a table they move along the row,
        // and Ctrl changes the row as well.
        if (!m_table || (modifiers & Qt::ControlModifier))
            row = 0;
        if (m_table)
            column = firstColumn;
        break;
    case MoveEnd:
        if (!m_table || (modifiers & Qt::ControlModifier))
            row = count - 1;
        if (m_table)
            column = lastColumn;
        break;
    case MovePrevious:
        if (m_table && column <= firstColumn) {
            // Tab back from the first cell of a row: the last cell of the row above.
            column = lastColumn;
            // From the first row it wraps round to the last one; MoveNext wraps the other way.
            row = row > 0 ? row - 1 : count - 1;
            break;
        }
        step(-1);
        break;
    case MoveLeft: step(-1); break;
    case MoveNext:
        if (m_table && column >= lastColumn) {
            column = firstColumn;
            row = row < count - 1 ? row + 1 : 0;
            break;
        }
        step(1);
        break;
    case MoveRight: step(1); break;
    }
    row = std::clamp(row, 0, count - 1);
    // The current column may have been hidden since it became current, and Up or Down would keep
    // it.
    if (column < 0 || column >= columns() || m_header->isSectionHidden(column))
        column = firstColumn;
    return model()->index(row, column, rootIndex());
}

int FixedRowGridView::horizontalOffset() const
{
    return m_header->offset();
}

int FixedRowGridView::verticalOffset() const
{
    // In pixels, although the bar counts rows: first row 50 at a height of 20 gives 1000.
    return firstRow() * m_rowHeight;
}

void FixedRowGridView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!model() || !selectionModel() || rows() == 0 || columns() == 0)
        return;
    const QRect r = rect.normalized();
    // Rows above the view lie at negative heights (a Shift+key from a row scrolled away).
    const int top = std::clamp(firstRow() + floorDiv(r.top(), m_rowHeight), 0, rows() - 1);
    // Clamping lets a rectangle that runs past either end select up to the first or last row.
    const int bottom = std::clamp(firstRow() + floorDiv(r.bottom(), m_rowHeight), 0, rows() - 1);
    // Selecting whole rows takes all columns, wherever the rectangle lies sideways.
    int left = 0, right = columns() - 1;
    if (selectionBehavior() != SelectRows) {
        const auto columnAt = [&](int x) {
            const int c = m_header->logicalIndexAt(x);
            // No section at x means a point beside the columns: left of them counts as the first,
            // right of them as the last.
            return c >= 0 ? c : (x < 0 ? 0 : columns() - 1);
        };
        left = columnAt(r.left());
        right = columnAt(r.right());
    }
    const QItemSelection selection(model()->index(top, left, rootIndex()), model()->index(bottom, right, rootIndex()));
    selectionModel()->select(selection, command);
}

// A press on a title comes with anchor true, each further title entered during the drag with
// false. The selection always runs from m_rowAnchor to the given row.
void FixedRowGridView::selectRowFromTitle(int row, bool anchor)
{
    if (selectionBehavior() == SelectColumns || (selectionMode() == SingleSelection && selectionBehavior() == SelectItems))
        return;
    if (!model() || !selectionModel() || row < 0 || row >= rows())
        return;
    // The column at the left edge, so that the new current cell needs no sideways scrolling; 0
    // when there is no section there.
    const int column = std::max(0, m_header->logicalIndexAt(0));
    const QModelIndex index = model()->index(row, column, rootIndex());
    QItemSelectionModel::SelectionFlags command = selectionCommand(index);
    // Moves just the current cell; the selection is made once, at the end.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // A plain or Ctrl press starts a new range. A Shift press carries the Current flag and keeps
    // the old anchor, so the range extends from there. In single selection the anchor follows the
    // row and the range stays one row long.
    if ((anchor && !(command & QItemSelectionModel::Current)) || selectionMode() == SingleSelection)
        m_rowAnchor = row;
    // Rows may have gone since the anchor was set.
    m_rowAnchor = std::min(m_rowAnchor, rows() - 1);
    if (selectionMode() != SingleSelection && command.testFlag(QItemSelectionModel::Toggle)) {
        // A Ctrl drag selects or clears as its first row did.
        if (anchor)
            m_dragFlag = selectionModel()->isRowSelected(row, rootIndex()) ? QItemSelectionModel::Deselect
                                                                        : QItemSelectionModel::Select;
        // Each title entered selects the whole range again, and toggling would flip rows already
        // done. The Current flag makes each step replace the one before: a drag from 5 to 8 and
        // back to 7 leaves row 8 as it was.
        command &= ~QItemSelectionModel::Toggle;
        command |= m_dragFlag;
        if (!anchor)
            command |= QItemSelectionModel::Current;
    }
    // One column is enough, as the Rows flag widens the range to whole rows.
    const QItemSelection selection(model()->index(std::min(m_rowAnchor, row), column, rootIndex()),
                                   model()->index(std::max(m_rowAnchor, row), column, rootIndex()));
    selectionModel()->select(selection, command | QItemSelectionModel::Rows);
}

void FixedRowGridView::selectColumnFromTitle(int column, bool anchor)
{
    // The constructor sets SelectRows, so a click on a column title selects nothing until the
    // behaviour is changed.
    if (selectionBehavior() == SelectRows || (selectionMode() == SingleSelection && selectionBehavior() == SelectItems))
        return;
    if (!model() || !selectionModel() || column < 0 || column >= columns() || rows() == 0)
        return;
    // The first row in view, so that the new current cell is already visible. The rest mirrors
    // selectRowFromTitle() with columns for rows; m_dragFlag is shared, as each press sets it anew
    // before its drag uses it.
    const int row = firstRow();
    const QModelIndex index = model()->index(row, column, rootIndex());
    QItemSelectionModel::SelectionFlags command = selectionCommand(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if ((anchor && !(command & QItemSelectionModel::Current)) || selectionMode() == SingleSelection)
        m_columnAnchor = column;
    m_columnAnchor = std::min(m_columnAnchor, columns() - 1);
    if (selectionMode() != SingleSelection && command.testFlag(QItemSelectionModel::Toggle)) {
        if (anchor)
            m_dragFlag = selectionModel()->isColumnSelected(column, rootIndex()) ? QItemSelectionModel::Deselect
                                                                               : QItemSelectionModel::Select;
        command &= ~QItemSelectionModel::Toggle;
        command |= m_dragFlag;
        if (!anchor)
            command |= QItemSelectionModel::Current;
    }
    const QItemSelection selection(model()->index(row, std::min(m_columnAnchor, column), rootIndex()),
                                   model()->index(row, std::max(m_columnAnchor, column), rootIndex()));
    selectionModel()->select(selection, command | QItemSelectionModel::Columns);
}

QRegion FixedRowGridView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const int first = firstRow(), last = first + visibleRows();
    for (const QItemSelectionRange &range : selection) {
        // Cut to the rows in view, the half-shown one included. A selection of a million rows with
        // row 500 first and 10 whole rows in view gives rows 500 to 510, a strip 220 high at a
        // height of 20. The strips span the full width, whatever columns the range has.
        const int top = std::max(range.top(), first), bottom = std::min(range.bottom(), last);
        if (top <= bottom)
            region += QRect(0, (top - first) * m_rowHeight, viewport()->width(), (bottom - top + 1) * m_rowHeight);
    }
    return region;
}

void FixedRowGridView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    if (!model())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QColor line = palette().color(QPalette::Mid);
    if (m_table) {
        // As a table paints: selection over the whole cell, words wrapped, the style's grid colour.
        option.showDecorationSelected = true;
        option.features |= QStyleOptionViewItem::WrapText;
        line = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    }
    // Each cell starts from this copy, or the selected and focus states of one cell would carry
    // over to the next.
    const QStyleOptionViewItem base = option;
    const int first = firstRow();
    const int last = std::min(rows() - 1, first + event->rect().bottom() / m_rowHeight);
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || (m_table && viewport()->hasFocus());
    // Only rows touched by the event are visited: with row 100 first and a height of 20, a
    // rectangle from 45 to 130 gives rows 102 to 106.
    for (int row = first + std::max(0, event->rect().top()) / m_rowHeight; row <= last; ++row) {
        for (int column = 0; column < columns(); ++column) {
            if (m_header->isSectionHidden(column))
                continue;
            const QModelIndex index = model()->index(row, column, rootIndex());
            // The full slot with its grid lines, while visualRect() leaves them out in a table.
            const QRect cell(m_header->sectionViewportPosition(column), (row - first) * m_rowHeight,
                             m_header->sectionSize(column), m_rowHeight);
            if (!event->region().intersects(cell))   // a few changed rows repaint only themselves
                continue;
            option = base;
            option.rect = visualRect(index);
            if (selectionModel() && selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (index == current && focus)
                option.state |= QStyle::State_HasFocus;
            if (m_table)
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
            itemDelegateForIndex(index)->paint(&painter, option, index);
            // After the delegate, because outside table manners its rectangle covers the line's
            // pixels too. The pen is set for each cell, as the delegate paints with the same
            // painter.
            painter.setPen(line);
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomRight());
        }
    }
}

void FixedRowGridView::updateGeometries()
{
    // Setting the margins resizes the viewport, which asks for this again.
    if (m_laying)
        return;
    m_laying = true;
    int headerHeight = 0;
    if (!m_header->isHidden())
        headerHeight = std::min(std::max(m_header->minimumHeight(), m_header->sizeHint().height()),
                                m_header->maximumHeight());
    int titlesWidth = 0;
    if (m_rowTitles && !m_rowTitles->isHidden()) {
        // Must come before sizeHint(), which otherwise answers with the width kept for the former
        // model or row count.
        m_rowTitles->follow();
        titlesWidth = std::min(std::max(m_rowTitles->minimumWidth(), m_rowTitles->sizeHint().width()),
                               m_rowTitles->maximumWidth());
    }
    // Comes before everything below, as the margins decide the viewport's size and visibleRows()
    // is taken from that.
    setViewportMargins(titlesWidth, headerHeight, 0, 0);
    const QRect vg = viewport()->geometry();
    m_header->setGeometry(vg.left(), vg.top() - headerHeight, vg.width(), headerHeight);
    // 1000 rows with 10 whole rows in view give a maximum of 990, which puts row 999 at the
    // bottom. When all rows fit the range is 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, rows() - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setSingleStep(1);
    if (horizontalScrollMode() == ScrollPerItem) {
        // Columns counted from the right while they fit whole.
        int fit = 0;
        // Five columns of 100 in a view of 250: two fit from the right, so the bar runs from 0 to
        // 3.
        for (int c = columns() - 1, width = 0; c >= 0; --c) {
            if (m_header->isSectionHidden(c))
                continue;
            width += m_header->sectionSize(c);
            if (width > vg.width())
                break;
            ++fit;
        }
        // A last column wider than the view still counts as one, so that the bar can reach it.
        fit = std::max(fit, 1);
        const int shown = columns() - m_header->hiddenSectionCount();
        horizontalScrollBar()->setRange(0, std::max(0, shown - fit));
        horizontalScrollBar()->setPageStep(fit);
        horizontalScrollBar()->setSingleStep(1);
    } else {
        horizontalScrollBar()->setRange(0, std::max(0, m_header->length() - vg.width()));
        horizontalScrollBar()->setPageStep(vg.width());
    }
    followHorizontalBar();
    if (m_rowTitles) {
        m_rowTitles->setGeometry(vg.left() - titlesWidth, vg.top(), titlesWidth, vg.height());
        // The 2 covers the row cut off at the bottom and one to spare; near the end of the data
        // fewer rows are left. Away from the end the count stays the same while scrolling, which
        // keeps RowWindow::show() on its cheap path.
        m_rowTitles->showRows(firstRow(), std::clamp(rows() - firstRow(), 0, vg.height() / m_rowHeight + 2));
        m_corner->setHidden(m_header->isHidden() || m_rowTitles->isHidden());
        m_corner->setGeometry(vg.left() - titlesWidth, vg.top() - headerHeight, titlesWidth, headerHeight);
    }
    m_laying = false;
    // Last, because the base class places open editors by visualRect(), which needs the title bar
    // and scroll bars settled.
    QAbstractItemView::updateGeometries();
}

void FixedRowGridView::followHorizontalBar()
{
    // By column, the bar's value is the number of shown columns scrolled off. At its maximum the
    // last column is set flush with the right edge instead: five columns of 100 in a view of 250
    // get an offset of 200 at value 2, but 250 and not 300 at value 3.
    const QScrollBar *bar = horizontalScrollBar();
    if (horizontalScrollMode() != ScrollPerItem)
        m_header->setOffset(bar->value());
    else if (bar->maximum() > 0 && bar->value() == bar->maximum())
        m_header->setOffsetToLastSection();
    else if (bar->maximum() > 0)
        m_header->setOffsetToSectionPosition(bar->value());
    else
        m_header->setOffset(0);
}

// The distances are ignored, since they can be in rows or columns and not pixels; positions are
// read from the bars and the viewport is painted again. A range shrinking in updateGeometries()
// can lead here too.
void FixedRowGridView::scrollContentsBy(int, int)
{
    followHorizontalBar();
    if (m_rowTitles)
        m_rowTitles->showRows(firstRow(), std::clamp(rows() - firstRow(), 0, viewport()->height() / m_rowHeight + 2));
    viewport()->update();
}

// Watches the title bars it was installed on by the constructor and setTableManners().
// updateGeometries() asks isHidden(), so a bar that vanishes merely because the window does keeps
// its room. The event itself is passed on.
bool FixedRowGridView::eventFilter(QObject *watched, QEvent *event)
{
    // A title bar shown or hidden gives or takes back its room.
    if ((watched == m_header || (m_rowTitles && watched == m_rowTitles))
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateGeometries();
    return QAbstractItemView::eventFilter(watched, event);
}
