#pragma once
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// Reading the numbers of a bet text as the printing reads them: tokens end at blanks,
// tabs or control characters, runs of them give no empty token, leading zeros drop.
namespace BetNumbers {

// Calls visit for every token of text, in order.
void forEachToken(QStringView text, const std::function<void(QStringView)> &visit);

// The token's number when it is digits only; none otherwise (signs, letters, commas).
std::optional<int> tokenValue(QStringView token);

// Whether every token of text is digits only and within first..last.
bool fits(QStringView text, int first, int last);

// The refusal shown when bet `place` (1-based place in the list) does not fit.
QString refusal(int place, const QString &text);

} // namespace BetNumbers

// The check of every bet of a run before any page is built.
struct BetCheck {
    int first = 1;
    int last = 25;
    // The refusal for the first bet of 0..count-1 that does not fit; none when all fit.
    // place(i) gives bet i's place in the list shown to the player.
    std::optional<QString> run(int count, const std::function<QString(int)> &betAt,
                               const std::function<int(int)> &place) const;
};
