/*
 * Cuts a bet text into tokens, reads them as numbers and stops a run at the first bet holding
 * something outside the game's range. The run check asks for the texts one by one and turns the
 * first failure into the message for the player. A text without tokens passes.
 */
#include "BetNumbers.h"

namespace BetNumbers {

namespace {

bool isSeparator(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

} // namespace

void forEachToken(QStringView text, const std::function<void(QStringView)> &visit)
{
    // -1 means no token is open, so "01  02" visits "01" and "02" and nothing for the double
    // blank.
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isSeparator(text.at(i))) {
            if (start >= 0)
                visit(text.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    // A token that reaches the end of the text has no separator to close it.
    if (start >= 0)
        visit(text.mid(start));
}

std::optional<int> tokenValue(QStringView token)
{
    if (token.isEmpty())
        return std::nullopt;
    // Growth stops above 100000, so the value never exceeds 1000009, while later characters are
    // still checked for being digits.
    int value = 0;
    for (QChar c : token) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Past any cell already: keep it large without overflowing.
        value = value > 100000 ? value : value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool fits(QStringView text, int first, int last)
{
    bool ok = true;
    forEachToken(text, [&](QStringView token) {
        // The walk cannot be broken off, and without this test a later good token would turn ok
        // back to true.
        if (!ok)
            return;
        const std::optional<int> v = tokenValue(token);
        ok = v && *v >= first && *v <= last;
    });
    return ok;
}

QString refusal(int place, const QString &text)
{
    QString shown = text.trimmed();
    if (shown.size() > 60)
        shown.truncate(60);
    return QStringLiteral("O cartão %1 (%2) tem um número que não existe neste jogo. Nada foi impresso.")
        .arg(place)
        .arg(shown);
}

} // namespace BetNumbers

std::optional<QString> BetCheck::run(int count, const std::function<QString(int)> &betAt,
                                     const std::function<int(int)> &place) const
{
    for (int i = 0; i < count; ++i) {
        const QString text = betAt(i);
        if (!BetNumbers::fits(text, first, last))
            return BetNumbers::refusal(place(i), text);
    }
    return std::nullopt;
}
