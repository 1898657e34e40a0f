/*
 * Keeps the fixed differences between the five contest-range grids in one constant table and
 * builds the SQL that reads a game's draws. Callers fetch a row by game code, and the row's
 * statements take their table and column names from info(). The rows last as long as the program,
 * so a caller may keep a pointer to one.
 */
#include "RangeGridGames.h"

#include <stdexcept>

namespace {

// The three flags after the query name are sends, sendStartFirst and choosesDraw, in that order;
// swapping two still compiles.
const std::array<RangeGridGame, 5> Games{{
    {GameCode::Lotofacil, "Tfrm_resultamostragem", "frm_resultamostragem", "Um Resultado Por amostragem ", 12,
     "Concurso", "Data", "Soma", {40, 50, 40, 30, 85, 180, 30}, "ADOQuery2", false, false, false,
     "fsb_result_amostra", "CoolBar4", "VideoAmostragemLotofacil"},
    {GameCode::Quina, "Tfrm_Qquina", "frm_Qquina", "Quina", 40,
     "RESULTADO", "DATA", "Soma dos resultados", {40, 50, 45, 30, 85, 110, 30}, "IBQuery1", true, false, false,
     "fsb_result_amostra_quina", "CoolBar6", "VideoAmostragemQuina"},
    {GameCode::MegaSena, "Tfrm_MSena", "frm_MSena", "Mega Sena", 30,
     "Concurso", "DATA", "", {40, 50, 45, 30, 85, 110, 30}, "IBQuery1", true, true, false,
     "fsb_result_amostra_sena", "CoolBar5", "VideoAmostragemMegaSena"},
    {GameCode::DuplaSena, "Tfrm_DSena_amostragem", "frm_DSena_amostragem", "DUPLA SENA", 25,
     "Concurso", "DATA", "Soma dos Resultados", {40, 50, 45, 30, 85, 110, 30}, "IBQuery1", true, false, true,
     "fsb_result_amostra_duplasena", "CoolBar8", "VideoAmostragemDuplaSena"},
    {GameCode::Lotomania, "Tfrm_Lotomania", "frm_Lotomania", "LOTOMANIA", 50,
     "RESULTADO", "DATA", "Soma dos Resultados", {40, 50, 45, 30, 85, 110, 30}, "IBQuery1", true, false, false,
     "fsb_result_amostra_lotomania", "CoolBar9", "VideoAmostragemLotomania"},
}};

} // namespace

QString RangeGridGame::contestListStatement() const
{
    const GameInfo &g = info();
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(g.contestColumnName(), g.drawTableName());
}

// BETWEEN includes both ends, and a first contest above the last one matches no rows.
QString RangeGridGame::rangeStatement(int draw) const
{
    const GameInfo &g = info();
    // Contest and date must stay first: the window reads fields 0 and 1 as these and the rest as
    // numbers.
    const QStringList columns = QStringList{g.contestColumnName(), g.dateColumnName()} + g.numberColumns(draw);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 BETWEEN :pInicial AND :pFinal ORDER BY %3")
        .arg(columns.join(QLatin1Char(',')), g.drawTableName(), g.contestColumnName());
}

const RangeGridGame &rangeGridGame(GameCode game)
{
    for (const RangeGridGame &g : Games)
        if (g.game == game)
            return g;
    // A code without a row ends in an exception, so callers need no null check.
    throw std::out_of_range("rangeGridGame");
}

std::span<const RangeGridGame> rangeGridGames()
{
    return Games;
}
