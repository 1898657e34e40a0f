#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The two grids of a group combiner, without widgets: one row of F fixed cells and a
// G x P grid of groups (one row per group). Cells hold the pad captions of the numbers
// they carry ("07", "00" for 100) or are empty.
//
// The counters change one step at a time through the set... operations, which return
// the numbers of the cells they empty so that the pad can free them; the pad
// (Groups::CombinerPad) applies them and couples P and G.
namespace Groups {

// "01".."99"; 100 (and 0) give "00".
QString numberCaption(int number);
// The number a caption stands for: "00" gives 100; 0 for an empty text or no number.
int captionNumber(const QString &caption);

class GroupGrids {
public:
    int fixedCount() const { return int(m_fixed.size()); }   // F
    int groupSize() const { return m_columns; }               // P
    int groupCount() const { return m_rows; }                 // G
    // The count of fixed cells last applied to the fixed row.
    int PreviousFixedCount() const { return m_previousFixedCount; }

    QString fixedCell(int column) const;
    QString groupCell(int row, int column) const;
    void setFixedCell(int column, const QString &text);
    void setGroupCell(int row, int column, const QString &text);
    QStringList fixedRow() const { return QStringList(m_fixed.begin(), m_fixed.end()); }
    QStringList groupRow(int row) const;

    // Into the first empty fixed cell (columns 0..F-1); false when the row is full.
    bool placeFixed(const QString &caption);
    // Into the first empty group cell, row by row; false when the grid is full.
    bool placeInGroup(const QString &caption);
    // Empties the cell holding the caption: the fixed row first, then the groups row by
    // row. False when no cell holds it.
    bool remove(const QString &caption);
    bool holds(const QString &caption) const;

    // F changes: when F falls below PreviousFixedCount the dropped cells are emptied and
    // their numbers returned (a step of one frees the cell at PreviousFixedCount - 1);
    // PreviousFixedCount := F.
    QList<int> setFixedCount(int count);
    // P changes: the columns past P are emptied and their numbers returned (a step of one
    // frees the last column).
    QList<int> setGroupSize(int size);
    // G changes: the rows past G are emptied and their numbers returned, row by row.
    QList<int> setGroupCount(int count);

    // Every cell emptied; sizes kept.
    void clearCells();
    // Every cell emptied, F = P = G = 0, PreviousFixedCount 0.
    void reset();

private:
    std::vector<QString> m_fixed;
    std::vector<QString> m_cells;   // row-major, m_rows x m_columns
    int m_rows = 0;
    int m_columns = 0;
    int m_previousFixedCount = 0;
};

} // namespace Groups
