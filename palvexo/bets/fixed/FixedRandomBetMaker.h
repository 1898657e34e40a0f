#pragma once
#include "FixedRandomGames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <span>

// The logic of a fixed-plus-random bet maker, without widgets: the fixed numbers,
// the pool presets, and the generation of bets made of every fixed number plus
// distinct numbers drawn from the pool.
//
// Numbers are 1..100 throughout; 100 is Lotomania's 00. The fixed-number table is
// indexed by the number with 100 at index 0, as the pad's captions read ("00" = 0).
class FixedRandomBetMaker {
public:
    using Pool = std::bitset<101>;   // bit n: number n (bit 0 unused)

    enum class Preset { All, Even, Odd, Upper, Lower, Choose };

    enum class Outcome {
        Finished,       // every bet asked for was made
        Refused,        // the pool cannot fill the bets
        TooManyFixed,   // more numbers fixed than a bet holds
        Cancelled,      // cancel() said so before a drawn number
    };

    explicit FixedRandomBetMaker(const FixedRandomGame &game);
    const FixedRandomGame &game() const { return *m_game; }

    // --- fixed numbers
    bool isFixed(int number) const;
    void setFixed(int number, bool fixed);
    void clearFixed();
    int fixedCount() const;
    // In table order: 100 (index 0) first, then ascending.
    QList<int> fixedNumbers() const;
    // "05 13 22 00": 01..99 ascending, each followed by a blank, then "00" when fixed.
    QString fixedText() const;

    // --- presets
    // Whether the preset ticks the number (and, for the presets that arrange the pad
    // by their pool, shows its button).
    bool presetTicks(Preset preset, int number) const;
    // The whole pad shown, not only the preset's numbers.
    static bool presetShowsWholePad(Preset preset) { return preset == Preset::All || preset == Preset::Choose; }
    // Every preset but the lower range releases the fixed numbers.
    static bool presetKeepsFixed(Preset preset) { return preset == Preset::Lower; }

    // --- generation
    // The pool a scan of the tick boxes gives: ticked numbers of the game that are not fixed.
    Pool poolFrom(const Pool &ticked) const;
    // Why the bets could not be made, or Finished when they can.
    Outcome check(const Pool &pool, int size) const;

    // Makes up to `quantity` bets of `size` numbers. cancel (may be empty) is asked
    // before every drawn number; addLine gets each finished line ("02 07 11 19 23 ").
    // Before each candidate the process-wide generator is reseeded from its clock;
    // candidates are 0..99, 0 read as 100.
    Outcome generate(const Pool &pool, int size, int quantity,
                     const std::function<void(QByteArrayView line)> &addLine,
                     const std::function<bool()> &cancel = {}) const;

    // "02 07 11 19 23 ": every number as two digits (100 as "00"), each followed by a blank.
    static QByteArray formatLine(std::span<const int> bet);

    // The price of one bet of the size; false when the size has none.
    bool price(int size, double *value) const;

private:
    const FixedRandomGame *m_game;
    std::array<bool, 100> m_fixed{};   // index = number, 100 at 0
};
