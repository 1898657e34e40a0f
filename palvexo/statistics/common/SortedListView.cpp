/*
 * Shows rows of text in a tree widget used as a flat table, and sorts them with its own comparison
 * instead of Qt's. A click on a column title goes through sortBy, which stores the column in
 * SortColumn, to sortRows, which takes the rows out, orders them and puts them back. Band colours
 * belong to row positions, not to items, so sorting, removing and changing the colours all repaint
 * through band. Adding or editing a row does not sort; the caller runs sortRows when the order
 * matters.
 */
#include "SortedListView.h"
#include "Boundary.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

SortedListView::SortedListView(const QString &name, const QList<Column> &columns, QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(name);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting would reorder rows by its own comparison as they are added or edited, and
    // row numbers held by callers would shift.
    setSortingEnabled(false);
    setColumnCount(int(columns.size()));
    QStringList captions;
    for (const Column &c : columns)
        captions << c.caption;
    setHeaderLabels(captions);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns.at(i).width);
        // The header item also serves as the store of each column's alignment, which addRow reads
        // back for its cells.
        headerItem()->setTextAlignment(i, columns.at(i).alignment | Qt::AlignVCenter);
        // Filled in column order, so that sortRows can look up the rule by column index.
        m_compare << columns.at(i).compare;
    }
    connect(header(), &QHeaderView::sectionClicked, this, guarded([this](int column) {
        sortBy(column);
        emit columnClicked(column);
    }));
}

void SortedListView::clearRows()
{
    // Removes the rows only; titles, SortColumn and the band colours stay.
    clear();
}

int SortedListView::addRow(const QStringList &cells)
{
    auto *item = new QTreeWidgetItem();
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    for (int c = 0; c < columnCount(); ++c) {
        item->setText(c, c < cells.size() ? cells.at(c) : QString());
        item->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    }
    addTopLevelItem(item);
    const int row = topLevelItemCount() - 1;
    // Only the new row needs paint, since appending moves no other row.
    if (m_even.isValid() || m_odd.isValid()) {
        const QColor c = rowColour(row);
        for (int col = 0; col < columnCount(); ++col) {
            item->setBackground(col, c);
            item->setForeground(col, QColor(Qt::black));   // the bands are light under any skin
        }
    }
    return row;
}

QString SortedListView::text(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    // An index out of range gives a null item and so an empty text.
    return item ? item->text(column) : QString();
}

void SortedListView::setText(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *item = topLevelItem(row))
        item->setText(column, text);
}

QStringList SortedListView::rowTexts(int row) const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << text(row, c);
    return out;
}

// Only a to z are folded, with no locale: "b" becomes 66 and sorts after "A" (65), while accented
// letters keep their codes and come after "Z".
int SortedListView::compareText(const QString &a, const QString &b)
{
    const int n = int(std::min(a.size(), b.size()));
    for (int i = 0; i < n; ++i) {
        ushort x = a.at(i).unicode();
        ushort y = b.at(i).unicode();
        if (x >= 'a' && x <= 'z')
            x = ushort(x - 32);
        if (y >= 'a' && y <= 'z')
            y = ushort(y - 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One text is the start of the other, so the shorter goes first: "ab" against "ABC" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void SortedListView::sortBy(int column)
{
    SortColumn = column;
    sortRows();
}

void SortedListView::sortRows()
{
    const int column = SortColumn;
    // SortColumn is public and can hold any value; one that names no column leaves the rows as
    // they are.
    if (column < 0 || column >= columnCount())
        return;
    const Compare how = m_compare.value(column, Compare::Text);
    // Remembered here because taking the items out of the widget loses the current row and the
    // selection.
    QTreeWidgetItem *current = currentItem();
    QList<QTreeWidgetItem *> selected = selectedItems();
    QList<QTreeWidgetItem *> items;
    items.reserve(topLevelItemCount());
    // Each item taken out belongs to this list until addTopLevelItems hands it back to the widget.
    while (topLevelItemCount() > 0)
        items.append(takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [column, how](QTreeWidgetItem *x, QTreeWidgetItem *y) {
        const QString a = x->text(column), b = y->text(column);
        if (how == Compare::Integer) {
            const qlonglong ia = a.trimmed().toLongLong(), ib = b.trimmed().toLongLong();
            // Equal numbers fall through to the text rule: "07" and "7" are both 7, and "07" goes
            // first because "0" sorts before "7".
            if (ia != ib)
                return ia < ib;
        }
        return compareText(a, b) < 0;
    });
    addTopLevelItems(items);
    band();
    if (current)
        setCurrentItem(current);
    // Done after setCurrentItem, which itself changes the selection.
    for (QTreeWidgetItem *s : selected)
        s->setSelected(true);
}

void SortedListView::removeRow(int row)
{
    // A row out of range yields a null pointer, and deleting that does nothing.
    delete takeTopLevelItem(row);
    band();
}

void SortedListView::setBanding(const QColor &even, const QColor &odd)
{
    m_even = even;
    m_odd = odd;
    band();
}

QColor SortedListView::rowColour(int row) const
{
    // Rows count from 0, so the first row on screen takes the even colour.
    return (row % 2) ? m_odd : m_even;
}

void SortedListView::band()
{
    if (!m_even.isValid() && !m_odd.isValid())
        return;
    for (int r = 0; r < topLevelItemCount(); ++r) {
        const QColor c = rowColour(r);
        QTreeWidgetItem *item = topLevelItem(r);
        for (int col = 0; col < columnCount(); ++col) {
            item->setBackground(col, c);
            item->setForeground(col, QColor(Qt::black));
        }
    }
}

int SortedListView::selectedRow() const
{
    const QList<QTreeWidgetItem *> s = selectedItems();
    return s.isEmpty() ? -1 : indexOfTopLevelItem(s.first());
}

void SortedListView::selectRow(int row)
{
    // Cleared before the lookup, so a row out of range, such as -1, leaves nothing selected.
    clearSelection();
    if (QTreeWidgetItem *item = topLevelItem(row)) {
        setCurrentItem(item);
        item->setSelected(true);
    }
}

void SortedListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class handles the click first, so listeners to the signal find its effects already
    // in place.
    QTreeWidget::mouseDoubleClickEvent(event);
    emit listDoubleClicked();
}
