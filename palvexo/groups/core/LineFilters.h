#pragma once
#include "CompactLines.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// The game filters of the group combiners as a library over a copy of a bet list: the
// window asks its questions and applies the result. Bets are read as whitespace-separated
// whole numbers by their value: Lotomania's "00" is 0 here (even, below any positive bound,
// never above one), unlike the pads, where it stands for 100.
namespace Groups {

class LineFilters {
public:
    enum class Kind { Any, Even, Odd };
    enum class Parity { None, Even, Odd };

    // The bets as numbers, in one flat array (bet i is values[starts[i] .. starts[i+1])).
    struct Bets {
        std::vector<int> values;
        std::vector<qint64> starts{0};
        qsizetype size() const { return qsizetype(starts.size()) - 1; }
        std::span<const int> bet(qsizetype i) const
        {
            return {values.data() + starts[size_t(i)], size_t(starts[size_t(i) + 1] - starts[size_t(i)])};
        }
    };
    // Nothing (and the message) when a line holds a piece that is no number:
    // "A linha n da lista não é uma aposta: "…"".
    static std::optional<Bets> parse(const CompactLines &lines, QString *error);

    // "Retirar": x numbers of the kind, a of them below A and b above B, from every bet.
    struct Removal {
        Kind kind = Kind::Any;
        int x = 0;
        int below = 0, belowValue = 0;   // a, A
        int above = 0, aboveValue = 0;   // b, B
        // A refused below side ends the click (the above side does not run); otherwise the
        // above side runs on its own.
        bool refusalEnds = false;
    };
    struct Outcome {
        QStringList messages;            // refusals, in the order they were met
        std::optional<CompactLines> lines;   // the new list when a side passed
        qint64 removed = 0;              // numbers removed per bet by the sides that passed
    };
    // The below side, then the above side, each on the list as the one before left it: a
    // refused side changes nothing, and what a side before it did stays done. Urns draw from
    // the process-wide generator (the caller opens one reseed scope per click).
    static Outcome removeNumbers(const CompactLines &lines, const Removal &r);
    static QString sumText(int x);
    static QString insufficientText();

    // Rows whose count of `parity` numbers (all numbers in (low, high) for the band; any
    // parity with Parity::None) equals / differs from t.
    static std::vector<int> countParity(const Bets &bets, Parity parity);
    static std::vector<int> countBand(const Bets &bets, Parity parity, int low, int high);
    // Marks: keep -> c != t, remove -> c == t.
    static std::vector<char> markByCount(const std::vector<int> &counts, int t, bool keep);
    static CompactLines withoutMarked(const CompactLines &lines, const std::vector<char> &marks);

    static QString keepQuestion(qint64 left, int t, bool evens);
    static QString removeQuestion(qint64 marked, int t, bool evens);
    static QString bandQuestion(qint64 marked, int t, bool evens, int low, int high);
    static QString nothingRemovedText();
};

} // namespace Groups
