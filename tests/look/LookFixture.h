// What both look tests share: contests in the fixture database, so that viewers,
// grids and workbenches open on data as a player has it.
#pragma once
#include "Games.h"
#include "TestProgramFolder.h"
#include <QDateTime>
#include <QVariantMap>

namespace LookFixture {

// The numbers of contest c of game g: spread over the game's range, both parities.
inline QList<int> drawOf(const GameInfo &g, int c, int draw = 1)
{
    QList<int> out;
    const int span = g.numberCount();
    for (int i = 0; out.size() < g.drawnPerContest && i < 4 * span; ++i) {
        const int n = g.firstNumber + (i * 3 + c * 7 + draw * 5) % span;
        if (!out.contains(n))
            out << n;
    }
    std::sort(out.begin(), out.end());
    return out;
}

inline void seedContests(const TestProgramFolder &folder, int count = 3)
{
    for (const GameInfo &g : GameTable) {
        QList<QVariantMap> rows;
        for (int c = 1; c <= count; ++c) {
            QVariantMap row;
            row[g.contestColumnName()] = c;
            row[g.dateColumnName()] = QDateTime(QDate(2024, 1, 1).addDays(3 * c), QTime(0, 0));
            for (int d = 1; d <= g.drawsPerContest; ++d) {
                const QList<int> numbers = drawOf(g, c, d);
                for (int p = 0; p < numbers.size(); ++p)
                    row[g.numberColumn(p + 1, d)] = g.toStored(numbers[p]);
            }
            rows << row;
        }
        folder.insertRows(g.drawTableName(), rows);
    }
}

} // namespace LookFixture
