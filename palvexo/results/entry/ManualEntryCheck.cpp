/*
 * Turns the typed texts of a manual result into storable values, or into the first refusal with
 * its message and the field it belongs to. The check runs in passes: empty fields, the
 * confirmation tick, then the contest, the date and each draw. Each pass returns at its first
 * fault, so later ones can rely on what earlier ones established. The message helpers build the
 * texts shown to the user, and the draw rules themselves come from checkDraw.
 */
#include "ManualEntryCheck.h"
#include "DrawCheck.h"
#include "Formats.h"

namespace ManualEntryCheck {

namespace {

// " do primeiro sorteio" / " do segundo sorteio" where the game draws twice.
QString drawSuffix(const GameInfo &game, int draw)
{
    // Games with one draw get no suffix, so the field is plain "B3"; with two draws it becomes "B3
    // do segundo sorteio".
    if (game.drawsPerContest < 2)
        return {};
    return draw == 1 ? QStringLiteral(" do primeiro sorteio") : QStringLiteral(" do segundo sorteio");
}

QString fieldName(const GameInfo &game, int draw, int position)
{
    return QStringLiteral("B%1").arg(position) + drawSuffix(game, draw);
}

Result refuse(Field::Kind kind, const QString &message, int draw = 0, int position = 0)
{
    // A fresh Result has ok false and no values, so contest, date or numbers parsed before the
    // fault are not handed back with a refusal.
    Result r;
    r.message = message;
    r.field = {kind, draw, position};
    return r;
}

} // namespace

QString numberText(const GameInfo &game, int number)
{
    return Formats::twoDigits(game.toStored(number));
}

QString emptyMessage(const GameInfo &game, const Field &field)
{
    switch (field.kind) {
    case Field::Contest: return QStringLiteral("o campo concurso não pode ficar vazio");
    case Field::Date: return QStringLiteral("o campo data não pode ficar vazio");
    case Field::Number:
        return QStringLiteral("o campo ") + fieldName(game, field.draw, field.position)
               + QStringLiteral(" não pode ficar vazio");
    // None and Checked have no empty message; an unticked confirmation has its own text.
    default: return {};
    }
}

QString notCheckedMessage()
{
    return QStringLiteral("favor conferir todos os números e marcar conferido");
}

QString duplicateContestMessage()
{
    return QStringLiteral("Este Número de Concurso já está Cadastrado");
}

QString notSavedMessage(const QString &databaseText)
{
    return QStringLiteral("O resultado não foi gravado. O banco de dados recusou o registro:\r") + databaseText;
}

Result check(const GameInfo &game, const Texts &texts, bool conferido)
{
    // Empty fields first, in the order of the edits.
    if (texts.contest.trimmed().isEmpty())
        return refuse(Field::Contest, emptyMessage(game, {Field::Contest}));
    if (texts.date.trimmed().isEmpty())
        return refuse(Field::Date, emptyMessage(game, {Field::Date}));
    for (int d = 1; d <= game.drawsPerContest; ++d) {
        // value() gives an empty list or text when the index is out of range, so a missing draw or
        // a short list counts as an empty field rather than failing.
        const QStringList numbers = texts.numbers.value(d - 1);
        for (int p = 1; p <= game.drawnPerContest; ++p)
            if (numbers.value(p - 1).trimmed().isEmpty())
                return refuse(Field::Number, emptyMessage(game, {Field::Number, d, p}), d, p);
    }
    // This comes after all the empty fields but before any parsing, so a badly typed number is
    // reported only once the box is ticked.
    if (!conferido)
        return refuse(Field::Checked, notCheckedMessage());

    Result r;
    bool ok = false;
    // toInt also clears ok when the number does not fit an int, so an overflowing contest is
    // refused like a text such as "12a".
    r.contest = texts.contest.trimmed().toInt(&ok);
    if (!ok || r.contest <= 0)
        return refuse(Field::Contest, QStringLiteral("o campo concurso deve ter um número de concurso (um número "
                                                     "inteiro maior que zero); \"%1\" não serve")
                                          .arg(texts.contest.trimmed()));

    // Single d and M accept both "5/3/2024" and "05/03/2024"; a day that does not exist, such as
    // 31/02/2024, gives an invalid date.
    r.date = QDate::fromString(texts.date.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!r.date.isValid())
        return refuse(Field::Date, QStringLiteral("a data \"%1\" não é uma data válida; digite-a como dd/mm/aaaa")
                                       .arg(texts.date.trimmed()));

    for (int d = 1; d <= game.drawsPerContest; ++d) {
        const QStringList numbers = texts.numbers.value(d - 1);
        // The values up to the first text that is no number: a fault before it is told first.
        QList<std::optional<int>> values;
        // The list stops short at the first unreadable text: with "5", "x", "9" only 5 is passed
        // on, and checkDraw judges that shorter list.
        for (int p = 1; p <= game.drawnPerContest; ++p) {
            const int n = numbers.value(p - 1).trimmed().toInt(&ok);
            if (!ok)
                break;
            values << n;
        }
        const DrawFault fault = checkDraw(game, values);
        const int p = fault.position;
        const QString text = numbers.value(p - 1).trimmed();
        switch (fault.kind) {
        case DrawFault::Missing:
            // Both texts go in through one arg call, so a "%1" typed into the field is not taken
            // for a placeholder.
            return refuse(Field::Number,
                          QStringLiteral("o campo %1 deve ter um número; \"%2\" não serve").arg(fieldName(game, d, p), text),
                          d, p);
        case DrawFault::OutOfRange:
            return refuse(Field::Number,
                          QStringLiteral("o número %1 do campo %2 está fora da faixa do jogo (%3)")
                              .arg(text, fieldName(game, d, p), drawRangeText(game)),
                          d, p);
        case DrawFault::Repeated:
            // For 7 in positions 2 and 5 of a first draw this reads "o número 07 está repetido nos
            // campos B2 e B5 do primeiro sorteio". The position refused is the later one.
            return refuse(Field::Number,
                          QStringLiteral("o número %1 está repetido nos campos B%2 e B%3%4")
                              .arg(numberText(game, fault.number))
                              .arg(fault.earlier)
                              .arg(p)
                              .arg(drawSuffix(game, d)),
                          d, p);
        case DrawFault::None:
            break;
        }
        // Reached only when checkDraw found no fault. The numbers keep the order they were typed
        // in, and each goes to the game's own numbering and back so that it ends in its stored
        // form.
        QList<int> stored;
        for (const std::optional<int> &v : values)
            stored << game.toStored(game.fromStored(*v));
        r.stored << stored;
    }
    r.ok = true;
    return r;
}

} // namespace ManualEntryCheck
