#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class RowSet;

// What the per-number statistics and the pairings read of a game's draws.
struct DrawFields {
    int first = 1;               // the game's lowest number (Lotomania 0)
    int last = 25;
    QString contestField;
    QString dateField;
    QStringList ballFields;
    int numberCount() const { return last - first + 1; }
};

// A contest range, both ends included, by contest number.
struct ContestRange {
    int initial = 0;
    int final_ = 0;
    bool contains(int contest) const { return contest >= initial && contest <= final_; }
};

// Per number: how many of the draws read contained it, the last contest that did with
// its date, and how many records of the whole table come after that one (the whole
// record count when none did). A ball outside the game's numbers (a damaged row) and a
// NULL ball are skipped.
struct NumberStats {
    int first = 1;
    int records = 0;              // records of the whole table
    QList<int> times;             // index: number - first
    QList<int> lastContest;
    QList<QDate> lastDate;        // null when none
    QList<int> delay;
    int lastRead = -1;            // index of the last record read, -1 when none

    int timesOf(int n) const { return times.value(n - first); }
};

// For one chosen number: how many draws had each other number with it, how many
// draws had it, the records after the last one that did (0 when none did, as the
// windows have always said), and that last contest (0 when none).
struct PairingStats {
    int first = 1;
    int chosen = 0;
    QList<int> together;          // index: number - first
    int times = 0;
    int since = 0;
    int last = 0;
    int lastRead = -1;
};

namespace NumberCounts {

// The zero date of the statistics tables: 30/12/1899.
QDate zeroDate();
// The decimal text with leading blanks up to four characters (none from four digits on).
QString pad4(qint64 value);
QString twoDigits(int n);

// Reads the set's rows by index, without moving its cursor; with a range only the
// records whose contest lies in it. progress runs after each record read with the
// 1-based number of the record that follows it.
NumberStats count(const RowSet &set, const DrawFields &fields, std::optional<ContestRange> range = {},
                  const std::function<void(int)> &progress = {});
PairingStats pairing(const RowSet &set, const DrawFields &fields, int chosen,
                     std::optional<ContestRange> range = {});

// Where a record-by-record walk that read up to lastRead leaves the cursor: on the
// record after it, or on the last record; -1 for an empty set.
int cursorAfterWalk(int lastRead, int records);

// The list cells of a number's row: "Já saiu:", "Não sai a:", "A ultima vez foi:".
QStringList rowTexts(const NumberStats &s, int number);
QString pairingCountText(int count);   // "  12 vezes"

// The charts' order: the exchange sort of (number, count) pairs, ascending by count,
// equal counts swapping too. Returns the numbers in that order.
QList<int> exchangeOrder(const QList<int> &numbers, const QList<int> &counts);

} // namespace NumberCounts
