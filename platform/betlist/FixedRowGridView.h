#pragma once
#include <QAbstractItemView>

class QHeaderView;

// A read-only grid of rows that all have one height, with column titles, for models of
// millions of rows (generated combinations): nothing is kept per row, so showing a new
// list costs the same for ten rows as for three million. Scrolls a row at a time.
class FixedRowGridView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit FixedRowGridView(QWidget *parent = nullptr);

    QHeaderView *horizontalHeader() const { return m_header; }
    void setColumnWidth(int column, int width);
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);

    void setModel(QAbstractItemModel *model) override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int rows() const;
    int columns() const;
    int firstRow() const;
    int visibleRows() const;   // rows wholly in the viewport, at least 1

    QHeaderView *m_header;
    int m_rowHeight = 18;
    bool m_laying = false;
};
