#pragma once
#include "Games.h"

#include <array>
#include <span>

// What the five check engines differ by. The draw table, its key, date and ball
// columns come from the games table; this adds the engine's own facts: the points
// columns, the bet-number field names, the prize tiers with their prize columns and
// the tiers whose value is walked back to the last contest that paid it.
struct CheckEngineConfig {
    struct Tier {
        const char *name;   // the prize table's row ("SENA", "15", "0")
        int hits;
    };

    GameCode game;
    const char *className;           // "TDM_Megasena"
    const char *referenceName;       // "DM_Megasena"
    int highestPointsColumn;         // last ptsN of the points tables (Quina: 6, never filled)
    const char *numberFieldPrefix;   // "nm" or "pts": nm1, nm2 .. of the bet table
    std::array<Tier, 7> tierStorage;
    int tierCount;
    // Prize per winner of each tier (same order as the tiers), per draw. Only Dupla
    // Sena has a second draw.
    std::array<std::array<const char *, 7>, 2> prizeColumns;
    // Tiers (indexes into the tiers) that take the value of the nearest earlier
    // contest when the latest one paid nothing: the top tier, and Lotomania's 0 tier.
    std::array<int, 2> walkedTierStorage;
    int walkedTierCount;
    // The hit counts in the order of the Super check's ranking key, top prize first
    // (D + 1 entries), and the text field of its totals row with the text it holds.
    std::array<qint8, 21> superKeyStorage;
    const char *superTotalsField;
    const char *superTotalsText;

    const GameInfo &info() const { return gameInfo(game); }
    int drawSize() const { return info().drawnPerContest; }
    int drawCount() const { return info().drawsPerContest; }
    std::span<const Tier> tiers() const { return {tierStorage.data(), size_t(tierCount)}; }
    std::span<const int> walkedTiers() const { return {walkedTierStorage.data(), size_t(walkedTierCount)}; }
    std::span<const qint8> superKeyOrder() const { return {superKeyStorage.data(), size_t(drawSize() + 1)}; }
};

inline constexpr std::array<CheckEngineConfig, 5> CheckEngineTable{{
    {GameCode::DuplaSena, "TDM_Duplasena", "DM_Duplasena", 6, "nm",
     {{{"SENA", 6}, {"QUINA", 5}, {"QUADRA", 4}, {"TERNO", 3}}}, 4,
     {{{"RATEIO_SENA_1", "RATEIO_QUINA_1", "RATEIO_QUADRA_1", "RATEIO_TERNO1"},
       {"RATEIO_SENA2", "RATEIO_QUINA_2", "RATEIO_QUADRA_2", "RATEIO_TERNO_2"}}},
     {0}, 1,
     {{6, 5, 4, 3, 2, 1, 0}}, "totais", "Totais:"},
    {GameCode::Lotofacil, "TDM_Lotofacil", "DM_Lotofacil", 15, "pts",
     {{{"15", 15}, {"14", 14}, {"13", 13}, {"12", 12}, {"11", 11}}}, 5,
     {{{"VALOR_RATEIO_15_NMEROS", "VALOR_RATEIO_14_NMEROS", "VALOR_RATEIO_13_NMEROS",
        "VALOR_RATEIO_12_NMEROS", "VALOR_RATEIO_11_NMEROS"}}},
     {0}, 1,
     {{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}, "totais", "Totais:"},
    {GameCode::Lotomania, "TDM_Lotomania", "DM_Lotomania", 20, "pts",
     {{{"20", 20}, {"19", 19}, {"18", 18}, {"17", 17}, {"16", 16}, {"15", 15}, {"0", 0}}}, 7,
     {{{"VALOR_RATEIO_20_NUMEROS", "VALOR_RATEIO_19_NUMEROS", "VALOR_RATEIO_18_NUMEROS",
        "VALOR_RATEIO_17_NUMEROS", "VALOR_RATEIO_16_NUMEROS", "VALOR_RATEIO_15_NUMEROS",
        "VALOR_RATEIO_NENHUM_NUMEROS"}}},
     {0, 6}, 2,
     {{20, 0, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, "TOTAIS", "TOTAIS:"},
    {GameCode::MegaSena, "TDM_Megasena", "DM_Megasena", 6, "nm",
     {{{"SENA", 6}, {"QUINA", 5}, {"QUADRA", 4}}}, 3,
     {{{"RATEIO_SENA", "RATEIO_QUINA", "RATEIO_QUADRA"}}},
     {0}, 1,
     {{6, 5, 4, 3, 2, 1, 0}}, "totais", "Totais:"},
    {GameCode::Quina, "TDM_Quina", "DM_Quina", 6, "nm",
     {{{"QUINA", 5}, {"QUADRA", 4}, {"TERNO", 3}, {"DUQUE", 2}}}, 4,
     {{{"RATEIO_QUINA", "RATEIO_QUADRA", "RATEIO_TERNO", "RATEIO_DUQUE"}}},
     {0}, 1,
     {{5, 4, 3, 2, 1, 0}}, "totais", "Totais:"},
}};

// For a valid game; throws std::out_of_range otherwise.
const CheckEngineConfig &checkEngineConfig(GameCode game);
