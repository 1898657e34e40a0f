#pragma once
#include "CompactLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

// The line combiner's work, without the window: groups of whole lines joined into new
// lines, the cuts and random parts of lines, and the cleaning of the results.
//
// A group is a list of positions; joining it gives the lines at those positions, each
// followed by one blank, the whole trimmed at both ends (inner blanks stay).
namespace LineCombining {

// Most combinations one run may examine, and most lines (or bytes) a result may reach.
inline constexpr qint64 MaxCombinations = 50'000'000;
inline constexpr qsizetype MaxLines = 5'000'000;
inline constexpr qint64 MaxBytes = 400LL * 1000 * 1000;

QString tooManyCombinationsText(qint64 count);
QString tooManyLinesText();

enum class Stop { None, TooManyCombinations, TooManyLines, Cancelled };

// Called now and then during a run; false stops it (the result is then dropped).
using KeepGoing = std::function<bool()>;

struct Outcome {
    CompactLines lines;
    Stop stop = Stop::None;
    qint64 combinations = 0;   // the count that was too big
};

// What the result list already holds when the new lines are added after it.
struct Existing {
    qsizetype lines = 0;
    qint64 bytes = 0;
};

QByteArray join(const CompactLines &lines, const std::vector<qint32> &positions);

// Every choice of k positions of n, in lexicographic order, no two in one block of
// `block` positions (block 0: no block rule), none before position first - 1.
// visit returns false to stop. False when the walk was stopped.
bool combinationGroups(int n, int k, int block, int first, const std::function<bool(const std::vector<qint32> &)> &visit);
// Runs i, i + g, i + 2g ... of k positions from first - 1 on; complete groups only.
std::vector<std::vector<qint32>> runGroups(int n, int k, int g, int first);

// The numbers of a line without its blanks, two characters each, in P parts of m div P
// numbers picked at random from the remaining ones; the rest is unused. Empty when the
// line has fewer numbers than parts.
QList<QByteArray> splitIntoParts(QByteArrayView line, int parts);

// "Combinar linhas": combination groups of the source with k lines, block g, first s.
Outcome combine(const CompactLines &source, int k, int g, int s, Existing existing = {}, const KeepGoing &keepGoing = {});
// "Concatenar linhas.": run groups.
Outcome concatenate(const CompactLines &source, int k, int g, int s, Existing existing = {}, const KeepGoing &keepGoing = {});
// Select: from every line the t numbers from the f-th (three-character slots of the
// line as it stands), trimmed; then run groups of the cuts.
CompactLines cuts(const CompactLines &source, int t, int f);
Outcome select(const CompactLines &source, int k, int g, int s, int t, int f, Existing existing = {}, const KeepGoing &keepGoing = {});
// Divide into P random parts (the caller reseeds the generator once per run).
Outcome divide(const CompactLines &source, int k, int g, int s, int parts, bool complement, Existing existing = {},
               const KeepGoing &keepGoing = {});

// Every line with its numbers in first-occurrence order, a repeat left out, one blank apart.
CompactLines withoutRepeats(const CompactLines &lines);
QByteArray withoutRepeats(QByteArrayView line);
// The lines of at least q × 3 − 1 characters.
CompactLines withoutShortLines(const CompactLines &lines, int q);
// The lines in text order (equal lines keep their order), their bytes laid out in that
// order, so that a reading in order walks the memory straight through. stop, when given,
// is asked now and then (from any thread): true ends the work, the lines in no order.
CompactLines inTextOrder(const CompactLines &lines, const std::function<bool()> &stop = {});

} // namespace LineCombining
