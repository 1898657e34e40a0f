#pragma once
#include "Games.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The checks "Gravar" runs on a typed result before anything is written, and the
// values the result is stored with. No widgets: the entry window hands in its texts.
namespace ManualEntryCheck {

struct Texts {
    QString contest;
    QString date;
    QList<QStringList> numbers;   // one list per draw, in the order of the edits
};

// The field a check stopped at.
struct Field {
    enum Kind { None, Contest, Date, Number, Checked };
    Kind kind = None;
    int draw = 0;        // Number: draw (from 1) and position (from 1)
    int position = 0;
};

struct Result {
    bool ok = false;
    QString message;     // empty when ok
    Field field;
    // When ok: the values as stored (Lotomania's 00 as 0).
    int contest = 0;
    QDate date;
    QList<QList<int>> stored;
};

// In this order: an empty contest, date or number (by draw and position) gives its
// message; then an unticked "Conferido"; then a contest that is no whole number above
// zero, a date that is no valid dd/mm/yyyy, a number that is no whole number, out of
// the game's range, or repeated within one draw.
Result check(const GameInfo &game, const Texts &texts, bool conferido);

// The text of a number edit of the game (two digits, Lotomania's 100 as "00").
QString numberText(const GameInfo &game, int number);

// Messages of the window.
QString emptyMessage(const GameInfo &game, const Field &field);
QString notCheckedMessage();
QString duplicateContestMessage();
QString notSavedMessage(const QString &databaseText);

} // namespace ManualEntryCheck
