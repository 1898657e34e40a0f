#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Routines the check engines, workbenches and ranking windows use to read bet lines.
// Stateless. CountHitsLines and UnionOfNumbers read a line by position
// (the k-th number is the two characters at 3k of the line); they first trim the
// line and cut blank runs to one blank, so lines written with a leading blank (the
// number pads) or double blanks are read right.
class TFuncoes {
public:
    TFuncoes() = delete;

    // Hits of one line against another (a bet against a draw): the size of the multiset
    // intersection, so 05 05 07 and 05 07 07 have 2 in common. Throws LineFormatError
    // when a number of either line is not a number.
    static int CountHitsLines(const QString &a, const QString &b);
    // The distinct numbers of all lines in ascending text order, one blank apart.
    // maxCount ends as the largest count of numbers in one line (callers start it
    // at 0; with no lines it ends as 1).
    static QString UnionOfNumbers(const QStringList &lines, int &maxCount);
    static QString UnionOfNumbers(const QStringList &lines);
    // The two-digit numbers 00 .. 99 set in seen, ascending, one blank apart.
    static QString NumbersText(const std::array<bool, 100> &seen);
    // Each line's numbers ascending, repeats dropped, one blank apart; lines joined
    // by CR LF, the whole trimmed.
    static QString SortLine(const QString &text);
    // count numbers drawn without replacement from the pool, in the order drawn,
    // one blank apart. Asking more than the pool holds returns the whole pool.
    // Uses the process-wide random generator as it stands.
    static QString PickRandom(const QString &pool, int count);
};
