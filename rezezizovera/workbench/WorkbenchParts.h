#pragma once
// What the workbench's files share: each game's layout figures and the small
// helpers every tab builds with. Private to rezezizovera/workbench.
#include "Games.h"
#include "WindowHelpers.h"
#include <QColor>
#include <QLabel>
#include <QString>

class CheckWorkbench;
class QAbstractItemView;
class QTableView;
class QWidget;

namespace WorkbenchParts {

struct Member {
    GameCode code;
    const char *caption;
    CheckWorkbench **reference;
    CheckWorkbench *(*create)(QWidget *);
    int panelColumns;
    int rangeSize;       // width of each range row of the draw statistics
    int quadrantSplit;   // 0: no quadrant boxes
    bool ownOpenDialog;  // false: a fresh dialog starting in the program folder
};

const Member *memberOf(qint64 gameCode);

inline const QColor kBarGrey(128, 128, 128);

inline QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

using WindowHelpers::HourglassScope;
using WindowHelpers::button;
using WindowHelpers::named;

// A bet-number column's width: the designed width, wider where the view's font needs more
// to show the totals row's title or the highest bet number whole.
int numberColumnWidth(QAbstractItemView *view, int designed, const QString &totalTitle, int rows);
// A column's width: the designed width, wider where the view's font needs more to show
// its widest text whole.
int textColumnWidth(QAbstractItemView *view, int designed, const QString &widest);
// A count grid whose last row is TOTAL, each column wide enough for the longest figure it
// shows: the column's sum in that row, or the highest row number in the row before it.
void fitColumnsToTotals(QTableView *view);

inline QLabel *label(const char *name, const QString &text = QString())
{
    return named(new QLabel(text), name);
}

} // namespace WorkbenchParts
