#pragma once
#include <QString>
#include <QStringList>

#include <array>

// The five games and the facts every window of both programs takes from them.
// This table is the only place that knows a game's number range, its draw table
// and columns; windows must not keep copies of their own. The prize tiers are the
// check engines' (CheckEngineConfig).

// The number of a game between the two programs (also the game field of a bet hand-off).
enum class GameCode : int {
    DuplaSena = 1,
    Lotofacil = 2,
    Lotomania = 3,
    MegaSena = 4,
    Quina = 5,
};

// The state of a number button on the group combiners' pads.
enum NumberState : int {
    nsFree = 0,
    nsInGroup = 1,
    nsFixed = 2,
    nsPool = 3,
};

struct GameInfo {
    GameCode code;
    const char *name;               // UTF-8, as shown to the player ("Lotofácil")
    int firstNumber;                // lowest number of a bet
    int lastNumber;                 // highest number of a bet (Lotomania: 100, written "00")
    int drawnPerContest;            // numbers drawn in one draw
    int drawsPerContest;            // Dupla Sena draws twice per contest
    bool hundredStoredAsZero;       // Lotomania keeps 100 as 0 in its draw table
    const char *drawTable;
    const char *contestColumn;
    const char *dateColumn;
    // Number column of draw d, position p (both from 1) = prefix[d - 1] + p:
    // BOLA1..BOLA15, and for Dupla Sena BOLA11..BOLA16 / BOLA21..BOLA26.
    std::array<const char *, 2> numberColumnPrefix;

    int codeValue() const { return static_cast<int>(code); }
    QString displayName() const { return QString::fromUtf8(name); }
    int numberCount() const { return lastNumber - firstNumber + 1; }
    bool isValidNumber(int n) const { return n >= firstNumber && n <= lastNumber; }

    // Conversions between a number and its value in the draw table (Lotomania: 100 <-> 0).
    int fromStored(int stored) const { return hundredStoredAsZero && stored == 0 ? 100 : stored; }
    int toStored(int number) const { return hundredStoredAsZero && number == 100 ? 0 : number; }

    QString drawTableName() const { return QString::fromLatin1(drawTable); }
    QString contestColumnName() const { return QString::fromLatin1(contestColumn); }
    QString dateColumnName() const { return QString::fromLatin1(dateColumn); }
    // Column of the number at position (1..drawnPerContest) of draw (1..drawsPerContest);
    // an empty text for a position or draw the game does not have.
    QString numberColumn(int position, int draw = 1) const;
    QStringList numberColumns(int draw = 1) const;
    QStringList allNumberColumns() const;   // every draw, in order
};

inline constexpr std::array<GameInfo, 5> GameTable{{
    {GameCode::DuplaSena, "Dupla Sena", 1, 50, 6, 2, false,
     "DUPLASENA", "CONCURSO", "DATA", {"BOLA1", "BOLA2"}},
    {GameCode::Lotofacil, "Lotofácil", 1, 25, 15, 1, false,
     "LOTOFACIL", "CONCURSO", "DATASORTEIO", {"BOLA", nullptr}},
    {GameCode::Lotomania, "Lotomania", 1, 100, 20, 1, true,
     "LOTOMANIA", "CONCURSO", "DATA_SORTEIO", {"BOLA", nullptr}},
    {GameCode::MegaSena, "Mega-Sena", 1, 60, 6, 1, false,
     "MEGASENA", "CONCURSO", "DATA", {"BOLA", nullptr}},
    {GameCode::Quina, "Quina", 1, 80, 5, 1, false,
     "QUINA_L", "RESULTADO", "DATA", {"BOLA", nullptr}},
}};

// What one bet costs as the bet card generators charge it: C(n, choose) times the price
// of the smallest bet, for n numbers in minSize..maxSize. The draw-days window's price
// tables read the same row.
struct BetPrice {
    GameCode game;
    int minSize;
    int maxSize;
    int choose;
    const char *basePrice;   // decimal comma
};

inline constexpr std::array<BetPrice, 5> BetPriceTable{{
    {GameCode::DuplaSena, 6, 15, 6, "2,50"},
    {GameCode::Lotofacil, 15, 20, 15, "2,50"},
    {GameCode::Lotomania, 50, 50, 50, "2,50"},
    {GameCode::MegaSena, 6, 15, 6, "4,50"},
    {GameCode::Quina, 5, 15, 5, "2,00"},
}};

// For a game of the table (every GameCode is one).
constexpr const BetPrice &betPrice(GameCode code)
{
    for (const BetPrice &p : BetPriceTable)
        if (p.game == code)
            return p;
    return BetPriceTable[0];
}

// Lookups. A value that is no game (0, 6, -1, 0xFFFFFFFF, ...) gives nullptr.
const GameInfo *findGame(qint64 value);
const GameInfo *findGame(GameCode code);
// For a code known to be valid; throws std::out_of_range otherwise.
const GameInfo &gameInfo(GameCode code);
