/*
 * Holds the fixed settings of the four games as one constant table and answers two questions from
 * it: which record belongs to a game, and what a bet of a given size costs. The records are filled
 * by position, so their values follow the field order of FullCombMember. Prices are kept as text
 * in one list per game, and the drawn size picks the first entry.
 */
#include "FullCombMembers.h"
#include <array>
#include <stdexcept>

namespace {

// Neighbouring flags all have the same type, so a value put one place off still compiles. A field
// added to the struct needs its value at the same place in all four records.
constexpr std::array<FullCombMember, 4> Members{{
    {GameCode::Lotofacil, "Tfrm_lotofacil", 25, 15, 2, 24, "15", "SpeedButton27", SendMode::LookFirst, 2, 1, true,
     true, false, true, true, "VideoCombinacoesLotofacil", "CoolBar4", "fsb_analise_simples", false, true, true, true,
     "&Gerar", "&Deletar Aleatóriamente", "&Salvar seus jogos", "Edite51", "listapostas", true,
     "&Conferência de Resultados", false, false},
    {GameCode::Quina, "Tfrm_quina", 80, 5, 5, 15, "5", "SpeedButton4", SendMode::LookFirst, 2, 1, false, false, true,
     false, false, nullptr, "CoolBar6", "fsb_analise_simples_quina", false, false, false, true, "Gerar",
     "Deletar aleatoriamente", "Salvar seus jogos", "quant_apostas", "listapostas", false, "Conferência de Resultados",
     true, false},
    {GameCode::MegaSena, "Tfrm_megasena", 60, 6, 6, 15, "6", "SpeedButton27", SendMode::StartFirst, 3, 2, false, true,
     true, true, true, "VideoCombinacoesMegaSena", "CoolBar5", "fsb_analise_simples_sena", false, true, false, false,
     "Gerar", "&Deletar Aleatóriamente", "Salvar", "quant_apostas", "listapostas", false, "Conferência de Resultados",
     true, false},
    {GameCode::DuplaSena, "Tfrm_duplasena", 50, 6, 6, 15, "6", "SpeedButton27", SendMode::LookFirst, 3, 2, false, true,
     true, false, false, "VideoCombinacoesDuplaSena", "CoolBar8", "fsb_analise_simples_duplasena", true, true, false,
     true, "Gerar", "Deletar aleatoriamente", "Salvar", "quant_apostas", "listapostas2", false,
     "Conferência de Resultados", false, true},
}};

// The price table as its literal texts, from the drawn size up.
const char *const LotofacilPrices[] = {"2,50", "40,00", "340,00", "2040,00", "9690,00", "38760,00"};
// Eleven entries, for 5 to 15 numbers, which matches the range of sizes in the Quina record.
const char *const QuinaPrices[] = {"1,50",    "9,00",    "31,50",   "84,00",   "189,00", "378,00",
                                   "693,00",  "1188,00", "1930,50", "3003,00", "4504,50"};
const char *const MegaSenaPrices[] = {"3,50",    "24,50",   "98,00",    "294,00",   "735,00",
                                      "1617,00", "3234,00", "6006,00",  "10510,50", "17517,50"};
const char *const DuplaSenaPrices[] = {"2,00",   "14,00",   "56,00",   "168,00",  "420,00",
                                       "924,00", "1848,00", "3432,00", "6006,00", "10010,00"};

} // namespace

// Other games and sizes outside the list give an empty string, which setCountAndValue takes as no
// price.
QString FullCombMember::priceText(int size) const
{
    const char *const *table = nullptr;
    int count = 0;
    switch (game) {
    case GameCode::Lotofacil: table = LotofacilPrices; count = int(std::size(LotofacilPrices)); break;
    case GameCode::Quina: table = QuinaPrices; count = int(std::size(QuinaPrices)); break;
    case GameCode::MegaSena: table = MegaSenaPrices; count = int(std::size(MegaSenaPrices)); break;
    case GameCode::DuplaSena: table = DuplaSenaPrices; count = int(std::size(DuplaSenaPrices)); break;
    default: break;
    }
    // The drawn size is entry 0: a Lotofácil bet of 16 numbers gives 16 - 15 = 1, "40,00". Sizes
    // below 15 turn negative and sizes above 20 pass the end, though the Lotofácil record allows 2
    // to 24.
    const int i = size - drawn;
    return table && i >= 0 && i < count ? QString::fromLatin1(table[i]) : QString();
}

// The reference points into the constant table, so it stays valid and may be kept. An unlisted
// game throws instead of giving back a default record.
const FullCombMember &fullCombMember(GameCode game)
{
    for (const FullCombMember &m : Members)
        if (m.game == game)
            return m;
    throw std::out_of_range("no full combination generator for this game");
}
