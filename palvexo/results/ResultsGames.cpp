/*
 * Keeps the fixed table of games for the results import and looks rows up by game code or by
 * position. It also builds an archive's address from a server base.
 */
#include "ResultsGames.h"
#include <array>
#include <stdexcept>

namespace {

// The row order is the index resultsGameByIndex() takes, so moving a row changes which game an
// index means.
constexpr std::array<ResultsGame, 5> Table{{
    {GameCode::MegaSena, "MegaSena", "d_mega.htm", 19, 19},
    {GameCode::Quina, "Quina", "d_quina.htm", 20, 20},
    {GameCode::Lotofacil, "Lotofacil", "D_LOTFAC.HTM", 30, 31},
    {GameCode::Lotomania, "Lotomania", "D_LOTMAN.htm", 45, 46},
    {GameCode::DuplaSena, "DuplaSena", "D_DPLSEN.HTM", 34, 35},
}};

} // namespace

QString ResultsGame::archiveUrl(const QString &serverBase) const
{
    QString base = serverBase.trimmed();
    // Strips every trailing slash, so "base//" and "base" give the same address.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/morlenda/") + gameWord();
}

const ResultsGame &resultsGame(GameCode code)
{
    for (const ResultsGame &g : Table)
        if (g.code == code)
            return g;
    throw std::out_of_range("no such game");
}

const ResultsGame *resultsGameByIndex(int index)
{
    if (index < 0 || index >= int(Table.size()))
        return nullptr;
    return &Table[size_t(index)];
}
