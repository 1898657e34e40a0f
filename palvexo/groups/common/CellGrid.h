#pragma once
#include "Controls.h"
#include <QColor>
#include <QWidget>
#include <functional>

// A grid of text cells drawn by its owner's handler: each cell's text at 4, 4 from the
// cell's corner, in one bold colour; grid lines only while shown. It keeps no texts of
// its own: the text provider reads the model. At least one row and one column are
// drawn, so an empty grid keeps its place.
class CellGrid : public QWidget {
    Q_OBJECT
public:
    explicit CellGrid(QWidget *parent = nullptr);

    std::function<QString(int row, int column)> cellText;

    void setDimensions(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    void setGridLines(bool on);
    bool gridLines() const { return m_lines; }
    void setTextColour(const QColor &c);
    QColor textColour() const { return m_colour; }
    void setCellSize(const QSize &s);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_rows = 1;
    int m_columns = 1;
    bool m_lines = false;
    QColor m_colour = Qt::black;
    QSize m_cell{26, 22};
};
