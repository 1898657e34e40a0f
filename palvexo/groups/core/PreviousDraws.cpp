/*
 * Works out which numbers a set of lottery contests marks and writes them as text. byName resolves
 * a game to its table and columns, the statements built from these fetch the contests, and the
 * caller passes the rows back as DrawRow values. Each selection returns one flag per number of the
 * game, with number n at index n - 1, and listLines relies on that same layout. Nothing is kept
 * between calls.
 */
#include "PreviousDraws.h"

#include <QMap>

namespace Groups {

std::optional<PreviousDrawGame> PreviousDrawGame::byName(const QString &gameName)
{
    // The name is lowered once, so the literals compared below must be all lower case.
    const QString name = gameName.trimmed().toLower();
    std::optional<GameCode> code;
    if (name == QLatin1String("lotofacil"))
        code = GameCode::Lotofacil;
    else if (name == QLatin1String("megasena"))
        code = GameCode::MegaSena;
    else if (name == QLatin1String("lotomania"))
        code = GameCode::Lotomania;
    else if (name == QLatin1String("duplasena"))
        code = GameCode::DuplaSena;
    else if (name == QLatin1String("quina") || name == QLatin1String("quina_l"))
        code = GameCode::Quina;
    if (!code)
        return std::nullopt;
    const GameInfo &g = gameInfo(*code);
    PreviousDrawGame out;
    out.game = &g;
    out.TableName = g.drawTableName();
    out.KeyField = g.contestColumnName();
    out.BallsPerDraw = g.drawnPerContest;
    out.NumberRange = g.lastNumber;
    out.numberColumns = g.numberColumns(1);   // Dupla Sena: the first draw only
    return out;
}

QString PreviousDrawGame::maxStatement() const
{
    // Table and column names cannot be bound as SQL parameters, so they are spliced into the text.
    return QStringLiteral("SELECT MAX(%1) FROM %2").arg(KeyField, TableName);
}

QString PreviousDrawGame::rangeStatement() const
{
    QString columns;
    // Every number column brings its own comma, which puts the key last: columns a and b with key
    // k give "SELECT a,b,k".
    for (const QString &c : numberColumns)
        columns += c + QLatin1Char(',');
    return QStringLiteral("SELECT ") + columns + KeyField + QLatin1Char('\n') + QStringLiteral("FROM   ") + TableName
        + QLatin1Char('\n') + QStringLiteral("WHERE  ") + KeyField + QStringLiteral(" BETWEEN :inicio AND :fim");
}

namespace PreviousDraws {

namespace {

// The number a stored value stands for, or 0 when it is none of the game's.
int numberOf(const PreviousDrawGame &game, const std::optional<int> &stored)
{
    if (!stored)
        return 0;
    // The 0 is turned into 100 before the range check, so in a game whose last number is below 100
    // a stored 0 is rejected like any other value out of range.
    const int v = *stored == 0 ? 100 : *stored;
    return v >= 1 && v <= game.NumberRange ? v : 0;
}

void markRow(const PreviousDrawGame &game, const DrawRow &row, std::vector<bool> &marks)
{
    // The smaller size wins: a short row is not read past its end, and values beyond the game's
    // draw size are ignored.
    const size_t balls = std::min(row.numbers.size(), size_t(game.BallsPerDraw));
    for (size_t i = 0; i < balls; ++i)
        if (const int n = numberOf(game, row.numbers[i]))
            marks[size_t(n - 1)] = true;
}

} // namespace

std::vector<bool> drawn(const PreviousDrawGame &game, const QList<DrawRow> &rows)
{
    std::vector<bool> marks(size_t(game.NumberRange), false);
    for (const DrawRow &r : rows)
        markRow(game, r, marks);
    return marks;
}

std::vector<bool> remaining(const PreviousDrawGame &game, const QList<DrawRow> &rows)
{
    std::vector<bool> marks = drawn(game, rows);
    // Works because drawn() has a flag for every number, not just the drawn ones; with no rows,
    // all numbers remain.
    marks.flip();
    return marks;
}

std::vector<bool> repeated(const PreviousDrawGame &game, const QList<DrawRow> &rows)
{
    // One read of the range, split by contest here: each contest counts a number once.
    QMap<int, std::vector<bool>> byContest;
    // Rows of the same contest merge into one set of flags. Number 5 twice in contest 10 counts 1
    // and is not marked; 5 in contests 10 and 11 counts 2 and is.
    for (const DrawRow &r : rows) {
        auto it = byContest.find(r.contest);
        if (it == byContest.end())
            it = byContest.insert(r.contest, std::vector<bool>(size_t(game.NumberRange), false));
        markRow(game, r, *it);
    }
    std::vector<int> counts(size_t(game.NumberRange), 0);
    for (const std::vector<bool> &m : std::as_const(byContest))
        for (size_t i = 0; i < m.size(); ++i)
            counts[i] += m[i] ? 1 : 0;
    std::vector<bool> marks(size_t(game.NumberRange), false);
    for (size_t i = 0; i < counts.size(); ++i)
        marks[i] = counts[i] > 1;
    return marks;
}

std::vector<bool> notRepeated(const PreviousDrawGame &game, const QList<DrawRow> &earlier,
                              const QList<DrawRow> &last)
{
    const std::vector<bool> before = drawn(game, earlier);
    std::vector<bool> marks = drawn(game, last);
    // Both vectors come from the same game and so have equal length. With no earlier rows, every
    // number of the last ones stays marked.
    for (size_t i = 0; i < marks.size(); ++i)
        marks[i] = marks[i] && !before[i];
    return marks;
}

QString numberText(int n)
{
    if (n == 100)
        return QStringLiteral("00");
    if (n < 10)
        return QStringLiteral("0") + QString::number(n);
    return QString::number(n);
}

QStringList listLines(const std::vector<bool> &marks)
{
    QStringList lines;
    for (int n = 1; n <= int(marks.size()); ++n) {
        // A new line starts at 1, 11, 21 and so on, unless the last one is still empty and can be
        // reused. Marks 5 and 31 of 40 give "05 " and "31 ": the line opened at 11 stays empty
        // until 31 fills it. At n = 1 the list is empty, so a line is added and last() below is
        // valid.
        if ((n - 1) % 10 == 0 && (lines.isEmpty() || !lines.last().isEmpty()))
            lines.append(QString());
        if (marks[size_t(n - 1)])
            lines.last() += numberText(n) + QLatin1Char(' ');
    }
    return lines;
}

} // namespace PreviousDraws
} // namespace Groups
