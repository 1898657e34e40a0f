#pragma once
#include <QAbstractItemView>

class QHeaderView;
class RowTitleStrip;
class QAbstractButton;

// A read-only grid of rows that all have one height, with column titles, for models of
// millions of rows (generated combinations): nothing is kept per row, so showing a new
// list costs the same for ten rows as for three million. Scrolls a row at a time.
class FixedRowGridView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit FixedRowGridView(QWidget *parent = nullptr);

    QHeaderView *horizontalHeader() const { return m_header; }
    void setColumnWidth(int column, int width);
    void setColumnHidden(int column, bool hide);
    bool isColumnHidden(int column) const;
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);

    // Looks and answers as a plain table grid: row titles (numbers) at the left for the
    // rows in view only, a corner that selects all, clickable column titles, cells inside
    // the grid lines, Home/End within the row (Ctrl: first/last row) and Tab between cells.
    void setTableManners(bool on);
    bool tableManners() const { return m_table; }

    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    int sizeHintForColumn(int column) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class RowTitleStrip;
    int rows() const;
    int columns() const;
    int firstRow() const;
    int visibleRows() const;   // rows wholly in the viewport, at least 1
    int nextShownColumn(int column, int step) const;   // -1 when none
    void followHorizontalBar();
    void selectRowFromTitle(int row, bool anchor);
    void selectColumnFromTitle(int column, bool anchor);

    QHeaderView *m_header;
    RowTitleStrip *m_rowTitles = nullptr;
    QAbstractButton *m_corner = nullptr;
    int m_rowHeight = 18;
    int m_rowAnchor = 0;
    int m_columnAnchor = 0;
    QItemSelectionModel::SelectionFlag m_dragFlag = QItemSelectionModel::Select;   // a Ctrl drag on titles
    bool m_laying = false;
    bool m_table = false;
};
