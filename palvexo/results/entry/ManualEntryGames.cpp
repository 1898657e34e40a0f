/*
 * Holds the fixed table that sets the five manual entry windows apart, and the two ways to read
 * it: one row by game, or all rows in order. The rows are filled by position, so their values must
 * follow the field order of ManualEntryGame exactly. Everything lives in static storage, so the
 * references and spans handed out stay valid while the program runs.
 */
#include "ManualEntryGames.h"

#include <array>
#include <stdexcept>

namespace {

// The two flags are onEntryPage and then visible: here the viewing page's button shows, while the
// entry page's exists but is hidden.
constexpr EntryExitButton LotofacilExits[] = {
    {{"SpeedButton1", "Sair"}, false, true},
    {{"SpeedButton8", "Sair"}, true, false},
};

// The third text is the hint, which the other tables leave null. The viewing page has two exit
// buttons here, the first of them hidden.
constexpr EntryExitButton QuinaExits[] = {
    {{"SpeedButton1", "Sair", "Sair"}, false, false},
    {{"SpeedButton4", "Sair", "Sair"}, false, true},
    {{"SpeedButton5", "Sair", "Sair"}, true, true},
};

constexpr EntryExitButton OtherExits[] = {
    {{"SpeedButton1", "Sair"}, false, true},
};

using C = ManualEntryGame::Create;

// Neighbouring flags share a type, so a swapped pair still compiles. In each row the line starting
// with C:: holds the opening behaviour; the next holds five flags for use after opening, then the
// two draw captions. For Mega-Sena, "true, false, true" there means that going to the entry page
// starts a record, inserting does not append, and the viewing date fills the entry date.
const std::array<ManualEntryGame, 5> Games{{
    {GameCode::Lotofacil, "Tfrm_result_manual", "frm_result_manual", "frm_result_manual",
     "Atualizar", "Atualizar", "Default", "Default", false,
     "DBEdit1", {"SpeedButton7", "Atualizar Manualmente"}, {"SpeedButton6", "Mostrar"}, LotofacilExits, false,
     C::InsertRecord, true, true, false,
     false, false, true, false, false, nullptr, nullptr},
    {GameCode::Quina, "Tfrm_result_manual_quina", "frm_result_manual_quina", "Atualização de Resultados Manualmente",
     "Default", "Default", "mostrar", "mostrar", false,
     "DBEdit2", {"SpeedButton2", "Atualizar Manualmente"}, {"SpeedButton3", "Mostrar"}, QuinaExits, false,
     C::ReopenOnly, false, false, false,
     false, false, false, false, false, nullptr, nullptr},
    {GameCode::MegaSena, "Tfrm_result_manual_msena", "frm_result_manual_msena", "frm_result_manual_msena",
     "Default", "Default", "mostrar", "mostrar", false,
     "DBEdit2", {"SpeedButton2", "Atualizar Manualmente"}, {"SpeedButton3", "Mostrar"}, OtherExits, true,
     C::InsertRecord, false, false, false,
     true, false, true, false, false, nullptr, nullptr},
    {GameCode::DuplaSena, "Tfrm_result_manual_dplsena", "frm_result_manual_dplsena",
     "Inserir resultados manualmente da dupla sena",
     "TabSheet1", "Adicionar resultados manualmente primeiro e segundo sorteio da dupla sena",
     "TabSheet2", "Visualizar resultados", true,
     "DBEdit2", {"SpeedButton2", "Adicionar Registro"}, {"SpeedButton6", "Mostrar Registros"}, OtherExits, true,
     C::Nothing, true, true, true,
     false, true, true, true, true, "Números do Primeiro Sorteio", "Números do Segundo Sorteio"},
    {GameCode::Lotomania, "Tfrm_result_manual_lotomania", "frm_result_manual_lotomania",
     "Atualização de Resultados Manualmente",
     "Default", "Default", "mostrar", "mostrar", false,
     "DBEdit2", {"SpeedButton2", "Atualizar Manualmente"}, {"SpeedButton3", "Mostrar"}, OtherExits, true,
     C::InsertRecord, true, true, false,
     true, false, false, false, false, nullptr, nullptr},
}};

} // namespace

const ManualEntryGame &manualEntryGame(GameCode game)
{
    for (const ManualEntryGame &g : Games)
        if (g.game == game)
            return g;
    // A game without a row throws instead of falling back to another game's window, so a new
    // GameCode needs its row before it is looked up.
    throw std::out_of_range("manualEntryGame");
}

std::span<const ManualEntryGame> manualEntryGames()
{
    return Games;
}
