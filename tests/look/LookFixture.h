// What both look tests share: contests in the fixture database, so that viewers,
// grids and workbenches open on data as a player has it, and the handling of the faults
// a walk finds.
#pragma once
#include "Games.h"
#include "IniFile.h"
#include "TestProgramFolder.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTest>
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

// The skin of the walk: LOOK_SKIN names a delivered skin file (one ctest entry per
// skin); without it, the program folder's default.skn.
inline QString skinFile(const TestProgramFolder &folder)
{
    const QString chosen = qEnvironmentVariable("LOOK_SKIN");
    return chosen.isEmpty() ? folder.file(QStringLiteral("default.skn")) : chosen;
}

inline QString skinName(const TestProgramFolder &folder)
{
    return QFileInfo(skinFile(folder)).completeBaseName();
}

// The player's choice of skin, as the appearance settings store it.
inline void chooseSkin(const TestProgramFolder &folder)
{
    IniFile(folder.file(QStringLiteral("conf.ini")))
        .writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialskin"), skinFile(folder));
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
                QList<int> numbers = drawOf(g, c, d);
                // Lotomania's latest contest draws its 00, which the table keeps as 0: the
                // windows show it as a player has it.
                if (g.hundredStoredAsZero && c == count && !numbers.contains(g.lastNumber)) {
                    numbers[0] = g.lastNumber;
                    std::sort(numbers.begin(), numbers.end());
                }
                for (int p = 0; p < numbers.size(); ++p)
                    row[g.numberColumn(p + 1, d)] = g.toStored(numbers[p]);
            }
            rows << row;
        }
        folder.insertRows(g.drawTableName(), rows);
    }
}

// A saved partition of each kind, so the partition windows list one.
inline void seedPartitions(const TestProgramFolder &folder)
{
    for (const char *table : {"DUQUE", "TERNO", "QUADRA", "QUINA", "SENA", "OITAVO", "NONO", "DOZE"})
        folder.insertRows(QLatin1String(table), {QVariantMap{{QStringLiteral("NOME"), QStringLiteral("Grupos A")}}});
}

// Runs the pending deletes and events, so closed windows are gone before the next one.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The faults of window left once the controls excepted ("Window/control" keys) are set aside.
inline QStringList unexcepted(const QMap<QString, QString> &exceptions, const QString &window, QStringList faults)
{
    faults.removeIf([&](const QString &f) {
        for (auto it = exceptions.cbegin(); it != exceptions.cend(); ++it) {
            const QStringList parts = it.key().split(QLatin1Char('/'));
            if (parts.size() == 2 && parts[0] == window && f.startsWith(window)
                && f.contains(QStringLiteral(": ") + parts[1] + QStringLiteral(" (")))
                return true;
        }
        return false;
    });
    return faults;
}

// The faults one to a line, for a failure message.
inline QString report(const QStringList &faults)
{
    return QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "));
}

// A walk's rows: one for each registered window class, named by it.
inline void addClassRows(const QStringList &classes)
{
    QTest::addColumn<QString>("className");
    QVERIFY(!classes.isEmpty());
    for (const QString &c : classes)
        QTest::newRow(qPrintable(c)) << c;
}

} // namespace LookFixture
