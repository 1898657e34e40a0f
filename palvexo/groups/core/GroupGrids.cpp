/*
 * Keeps the captions shown in two grids: a single row of fixed cells and a block of group cells
 * stored row after row in one flat vector. An empty string marks a free cell, and placing fills
 * the first one found. The three resizing methods read the captions they are about to drop and
 * return them as numbers, so the caller learns which numbers lost their cell.
 */
#include "GroupGrids.h"

#include <algorithm>

namespace Groups {

// 7 becomes "07", and 100 becomes "00" to keep two characters; captionNumber turns "00" back into
// 100.
QString numberCaption(int number)
{
    if (number == 100 || number == 0)
        return QStringLiteral("00");
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// 0 means no number, which is what an empty cell gives. The resizing methods rely on this to skip
// free cells.
int captionNumber(const QString &caption)
{
    bool ok = false;
    const int v = caption.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    return v == 0 ? 100 : v;
}

QString GroupGrids::fixedCell(int column) const
{
    return column >= 0 && column < fixedCount() ? m_fixed[size_t(column)] : QString();
}

QString GroupGrids::groupCell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return QString();
    // Row-major index: with 5 columns, row 1, column 2 is cell 7.
    return m_cells[size_t(row * m_columns + column)];
}

void GroupGrids::setFixedCell(int column, const QString &text)
{
    if (column >= 0 && column < fixedCount())
        m_fixed[size_t(column)] = text;
}

void GroupGrids::setGroupCell(int row, int column, const QString &text)
{
    if (row >= 0 && row < m_rows && column >= 0 && column < m_columns)
        m_cells[size_t(row * m_columns + column)] = text;
}

// A row outside the grid still gives one empty string per column, since groupCell checks the
// range.
QStringList GroupGrids::groupRow(int row) const
{
    QStringList out;
    for (int c = 0; c < m_columns; ++c)
        out.append(groupCell(row, c));
    return out;
}

// A cell emptied by remove is the next to be filled if it lies before the other free ones. False
// means the row is full and nothing was stored.
bool GroupGrids::placeFixed(const QString &caption)
{
    for (QString &cell : m_fixed)
        if (cell.isEmpty()) {
            cell = caption;
            return true;
        }
    return false;
}

bool GroupGrids::placeInGroup(const QString &caption)
{
    for (QString &cell : m_cells)   // row-major: row by row, left to right
        if (cell.isEmpty()) {
            cell = caption;
            return true;
        }
    return false;
}

// Compares the exact text, so "7" does not find "07". The fixed row is searched first, and one
// cell at most is cleared.
bool GroupGrids::remove(const QString &caption)
{
    for (QString &cell : m_fixed)
        if (cell == caption) {
            cell.clear();
            return true;
        }
    for (QString &cell : m_cells)
        if (cell == caption) {
            cell.clear();
            return true;
        }
    return false;
}

bool GroupGrids::holds(const QString &caption) const
{
    return std::find(m_fixed.begin(), m_fixed.end(), caption) != m_fixed.end()
        || std::find(m_cells.begin(), m_cells.end(), caption) != m_cells.end();
}

QList<int> GroupGrids::setFixedCount(int count)
{
    count = std::max(0, count);
    QList<int> freed;
    // Cells past the new count are dropped; the arrows drop one at a time, code that
    // jumps drops them all, so no fixed number is ever left without its cell.
    for (int c = fixedCount() - 1; c >= count; --c)
        if (const int n = captionNumber(m_fixed[size_t(c)]))
            freed.append(n);
    m_fixed.resize(size_t(count));
    m_previousFixedCount = count;
    return freed;
}

QList<int> GroupGrids::setGroupSize(int size)
{
    size = std::max(0, size);
    QList<int> freed;
    for (int c = m_columns - 1; c >= size; --c)
        for (int r = 0; r < m_rows; ++r)
            if (const int n = captionNumber(groupCell(r, c)))
                freed.append(n);
    // The column count is part of each cell's index, so a new width needs a new vector: going from
    // 5 to 3 columns, cell (1, 0) moves from index 5 to index 3. New columns start empty.
    std::vector<QString> cells(size_t(m_rows * size));
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < std::min(size, m_columns); ++c)
            cells[size_t(r * size + c)] = m_cells[size_t(r * m_columns + c)];
    m_cells.swap(cells);
    m_columns = size;
    return freed;
}

QList<int> GroupGrids::setGroupCount(int count)
{
    count = std::max(0, count);
    QList<int> freed;
    for (int r = m_rows - 1; r >= count; --r)
        for (int c = 0; c < m_columns; ++c)
            if (const int n = captionNumber(groupCell(r, c)))
                freed.append(n);
    // Rows lie one after another, so resizing cuts or adds whole rows at the end and the other
    // cells keep their index.
    m_cells.resize(size_t(count * m_columns));
    m_rows = count;
    return freed;
}

// Empties the texts but keeps both grids' dimensions, whereas reset drops the cells and sets the
// sizes to zero.
void GroupGrids::clearCells()
{
    for (QString &cell : m_fixed)
        cell.clear();
    for (QString &cell : m_cells)
        cell.clear();
}

void GroupGrids::reset()
{
    m_fixed.clear();
    m_cells.clear();
    m_rows = m_columns = 0;
    m_previousFixedCount = 0;
}

} // namespace Groups
