#include "FixedRowGridView.h"

#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

FixedRowGridView::FixedRowGridView(QWidget *parent)
    : QAbstractItemView(parent)
    , m_header(new QHeaderView(Qt::Horizontal, this))
{
    m_header->setStretchLastSection(true);
    m_header->setSectionsClickable(false);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
}

void FixedRowGridView::setColumnWidth(int column, int width)
{
    m_header->resizeSection(column, width);
}

void FixedRowGridView::setRowHeight(int height)
{
    m_rowHeight = std::max(1, height);
    scheduleDelayedItemsLayout();
}

void FixedRowGridView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    m_header->setModel(model);
    if (!model)
        return;
    const auto relayout = [this] { scheduleDelayedItemsLayout(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, relayout);
    connect(model, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(model, &QAbstractItemModel::layoutChanged, this, relayout);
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
    return verticalScrollBar()->value();
}

int FixedRowGridView::visibleRows() const
{
    return std::max(1, viewport()->height() / m_rowHeight);
}

QRect FixedRowGridView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    return QRect(m_header->sectionViewportPosition(index.column()), (index.row() - firstRow()) * m_rowHeight,
                 m_header->sectionSize(index.column()), m_rowHeight);
}

void FixedRowGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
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
        if (row < first)
            verticalScrollBar()->setValue(row);
        else if (row >= first + shown)
            verticalScrollBar()->setValue(row - shown + 1);
        break;
    }
    const QRect cell = visualRect(index);
    if (cell.left() < 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left());
    else if (cell.right() > viewport()->width() && cell.width() < viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.right() - viewport()->width());
    viewport()->update();
}

QModelIndex FixedRowGridView::indexAt(const QPoint &point) const
{
    if (point.y() < 0)
        return {};
    const int row = firstRow() + point.y() / m_rowHeight;
    const int column = m_header->logicalIndexAt(point.x());
    if (!model() || row >= rows() || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

QModelIndex FixedRowGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = rows();
    if (!model() || count == 0 || columns() == 0)
        return {};
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : 0;
    switch (cursorAction) {
    case MoveUp: --row; break;
    case MoveDown: ++row; break;
    case MovePageUp: row -= visibleRows(); break;
    case MovePageDown: row += visibleRows(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = count - 1; break;
    case MoveLeft:
    case MovePrevious: --column; break;
    case MoveRight:
    case MoveNext: ++column; break;
    }
    row = std::clamp(row, 0, count - 1);
    column = std::clamp(column, 0, columns() - 1);
    return model()->index(row, column, rootIndex());
}

int FixedRowGridView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int FixedRowGridView::verticalOffset() const
{
    return firstRow() * m_rowHeight;
}

void FixedRowGridView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!model() || !selectionModel() || rows() == 0)
        return;
    const QRect r = rect.normalized();
    const int top = std::clamp(firstRow() + std::max(0, r.top()) / m_rowHeight, 0, rows() - 1);
    const int bottom = std::clamp(firstRow() + std::max(0, r.bottom()) / m_rowHeight, 0, rows() - 1);
    const QItemSelection selection(model()->index(top, 0, rootIndex()),
                                   model()->index(bottom, columns() - 1, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion FixedRowGridView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const int first = firstRow(), last = first + visibleRows();
    for (const QItemSelectionRange &range : selection) {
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
    const QStyleOptionViewItem base = option;
    const int first = firstRow();
    const int last = std::min(rows() - 1, first + event->rect().bottom() / m_rowHeight);
    const QModelIndex current = currentIndex();
    const QColor line = palette().color(QPalette::Mid);
    for (int row = first + std::max(0, event->rect().top()) / m_rowHeight; row <= last; ++row) {
        for (int column = 0; column < columns(); ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            option = base;
            option.rect = visualRect(index);
            if (!option.rect.intersects(event->rect()))
                continue;
            if (selectionModel() && selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (index == current && hasFocus())
                option.state |= QStyle::State_HasFocus;
            itemDelegate(index)->paint(&painter, option, index);
            painter.setPen(line);
            painter.drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter.drawLine(option.rect.topRight(), option.rect.bottomRight());
        }
    }
}

void FixedRowGridView::updateGeometries()
{
    // Setting the margins resizes the viewport, which asks for this again.
    if (m_laying)
        return;
    m_laying = true;
    const int headerHeight = m_header->sizeHint().height();
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect vg = viewport()->geometry();
    m_header->setGeometry(vg.left(), vg.top() - headerHeight, vg.width(), headerHeight);
    verticalScrollBar()->setRange(0, std::max(0, rows() - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, m_header->length() - vg.width()));
    horizontalScrollBar()->setPageStep(vg.width());
    m_header->setOffset(horizontalScrollBar()->value());
    m_laying = false;
    QAbstractItemView::updateGeometries();
}

void FixedRowGridView::scrollContentsBy(int, int)
{
    m_header->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}
