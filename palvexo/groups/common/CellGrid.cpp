/*
 * Draws a table of short texts by asking a callback for each cell at paint time, so changed data
 * needs only an update(). Setters that change the measures also resize the widget to its size
 * hint; the others just repaint.
 */
#include "CellGrid.h"
#include "DeliveredLook.h"

#include <QPainter>

CellGrid::CellGrid(QWidget *parent)
    : QWidget(parent)
{
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    resize(sizeHint());
}

void CellGrid::setDimensions(int rows, int columns)
{
    m_rows = qMax(1, rows);
    m_columns = qMax(1, columns);
    resize(sizeHint());
    updateGeometry();
    update();
}

void CellGrid::setGridLines(bool on)
{
    m_lines = on;
    update();
}

void CellGrid::setTextColour(const QColor &c)
{
    m_colour = c;
    // The numbers' colour is their state: on a skin where it would not read, the grid
    // takes the light face that colour was chosen for.
    Look::setStateColours(this, QColor(), c);
    update();
}

void CellGrid::setCellSize(const QSize &s)
{
    m_cell = s;
    // The counts stay as they are; the call is for its resize, layout notice and repaint.
    setDimensions(m_rows, m_columns);
}

QSize CellGrid::sizeHint() const
{
    // The extra pixel holds the closing line: 6 columns of 26 give a width of 157, with the last
    // line at 156.
    return QSize(m_columns * m_cell.width() + 1, m_rows * m_cell.height() + 1);
}

void CellGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    if (m_lines) {
        p.setPen(palette().color(QPalette::Mid));
        for (int c = 0; c <= m_columns; ++c)
            p.drawLine(c * m_cell.width(), 0, c * m_cell.width(), m_rows * m_cell.height());
        for (int r = 0; r <= m_rows; ++r)
            p.drawLine(0, r * m_cell.height(), m_columns * m_cell.width(), r * m_cell.height());
    }
    // Calling an unset std::function would throw.
    if (!cellText)
        return;
    p.setPen(m_colour);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            const QString t = cellText(r, c);
            if (!t.isEmpty())
                p.drawText(c * m_cell.width() + 4, r * m_cell.height() + 4 + fm.ascent(), t);
        }
}
