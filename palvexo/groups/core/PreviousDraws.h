#pragma once
#include "Games.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rules of the previous-draw picker, without widgets or database: which numbers a
// range of contests marks, and the lines that list them.
//
//   auto game = Groups::PreviousDrawGame::byName("Lotofacil");
//   rows = <run game->rangeStatement() with :inicio, :fim bound>;
//   std::vector<bool> marks = Groups::PreviousDraws::repeated(*game, rows);
//   QStringList lines = Groups::PreviousDraws::listLines(marks);
namespace Groups {

// A game as the picker and the occurrence windows read it: table, contest column, the
// number columns of the first draw, all from the games table.
struct PreviousDrawGame {
    const GameInfo *game = nullptr;
    QString TableName;
    QString KeyField;
    int BallsPerDraw = 0;
    int NumberRange = 0;
    QStringList numberColumns;

    // "Lotofacil", "Megasena"/"MegaSena", "Lotomania", "DuplaSena", "Quina"/"Quina_L",
    // without regard to case; nothing for any other name.
    static std::optional<PreviousDrawGame> byName(const QString &gameName);

    // "SELECT MAX(key) FROM table".
    QString maxStatement() const;
    // The number columns and the key between :inicio and :fim, in three lines.
    QString rangeStatement() const;
};

// One contest row as read: the contest and its stored number values (NULL -> nothing).
struct DrawRow {
    int contest = 0;
    std::vector<std::optional<int>> numbers;
};

namespace PreviousDraws {

// Marks of the numbers drawn in any of the rows. A stored 0 is 100; a value outside
// 1..NumberRange or a NULL column (a damaged row) is skipped.
std::vector<bool> drawn(const PreviousDrawGame &game, const QList<DrawRow> &rows);
// "Restantes": the numbers no row drew.
std::vector<bool> remaining(const PreviousDrawGame &game, const QList<DrawRow> &rows);
// "Repetidas": the numbers drawn in two or more contests of the rows.
std::vector<bool> repeated(const PreviousDrawGame &game, const QList<DrawRow> &rows);
// "Não Repetidas": drawn in the last rows and in none of the earlier ones.
std::vector<bool> notRepeated(const PreviousDrawGame &game, const QList<DrawRow> &earlier,
                              const QList<DrawRow> &last);

// One line per ten holding a marked number ("01 05 ", "00" for 100, each followed by a
// blank); a ten without marks adds an empty line unless the list already ends with one.
QStringList listLines(const std::vector<bool> &marks);
QString numberText(int n);

} // namespace PreviousDraws
} // namespace Groups
