#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

// A report list of text rows: column titles, grid lines, whole-row selection, no
// editing. A click on a column title sorts the rows ascending by that column (stable:
// rows that compare equal keep their order, so a second click changes nothing).
// Optional banding paints rows at odd places (the 2nd, 4th, ...) in one colour and the
// others in another, after every fill and sort.
class SortedListView : public QTreeWidget {
    Q_OBJECT
public:
    enum class Compare {
        Text,      // letters a to z folded to capitals, then character codes
        Integer,   // the trimmed text as a whole number (no number: 0), then as Text
    };
    struct Column {
        QString caption;
        int width = 80;
        Qt::Alignment alignment = Qt::AlignLeft;
        Compare compare = Compare::Text;
    };

    SortedListView(const QString &name, const QList<Column> &columns, QWidget *parent = nullptr);

    int rowCount() const { return topLevelItemCount(); }
    void clearRows();
    // Appends a row; cells past the columns are dropped, missing ones are empty.
    int addRow(const QStringList &cells);
    // Removes a row; the rows below move up and keep the bands of their new places.
    void removeRow(int row);
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    QStringList rowTexts(int row) const;

    // The column the rows were last sorted on (0 after a fill, as the windows set it).
    int SortColumn = 0;
    // SortColumn := column, then the rows sorted on it.
    void sortBy(int column);
    // The rows sorted on SortColumn.
    void sortRows();

    // <0, 0, >0 as the texts compare (the rule of Compare::Text).
    static int compareText(const QString &a, const QString &b);

    // Banding; invalid colours switch it off.
    void setBanding(const QColor &even, const QColor &odd);
    QColor rowColour(int row) const;

    // The selected row, -1 when none.
    int selectedRow() const;
    void selectRow(int row);

Q_SIGNALS:
    // After a click on a column title has sorted the rows.
    void columnClicked(int column);
    // A double click anywhere on the list (the window reads the selected row).
    void listDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void band();

    QList<Compare> m_compare;
    QColor m_even, m_odd;
};
