#pragma once
#include "GameTables.h"
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>

// The pictures of the information windows. The draw-days window's tables are painted
// from the games' figures; the rest, until their artwork is delivered, are framed panels
// that name what they will show.
namespace InfoPictures {
QLabel *placeholder(const QString &objectName, const QString &subject, const QSize &size);

// Where a table's parts fall in a picture `width` wide: the fonts chosen so that every
// column fits, the columns' widths and the picture's height.
struct TableLayout {
    QFont title, head, body, notes;
    int margin = 0;
    int titleHeight = 0;
    int rowHeight = 0;
    int padding = 0;         // each side of a cell's text
    QList<int> columns;
    QList<int> noteHeights;
    int tableTop = 0;
    int width = 0;
    int height = 0;
    int tableWidth() const;
};
TableLayout layout(const GameTables::Table &table, int width);
QImage paint(const GameTables::Table &table, int width);

// A tab page showing the table's picture in a label named objectName, scrolling down
// where it is taller than the room; the picture as wide as the room allows.
QWidget *tablePage(const QString &objectName, const GameTables::Table &table, const QSize &room);
}
