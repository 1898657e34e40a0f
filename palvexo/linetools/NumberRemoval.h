#pragma once
#include "CompactLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <vector>

// The number remover's work on its lists, without the window. Numbers are whole
// tokens of a line (runs of characters above the blank): "105" never holds "05".
namespace NumberRemoval {

// The count of numbers of a line (its tokens).
int countNumbers(QByteArrayView line);
// Whether the line holds the number as a whole token.
bool holds(QByteArrayView line, QByteArrayView number);
// The line without every token equal to the number, runs of blanks made single and
// leading blanks dropped; the blank before a last token stays ("01 05 13" - 13 = "01 05 ").
QByteArray cut(QByteArrayView line, QByteArrayView number);

// The index of the first line that would fall below the minimum when every ticked
// number it holds were taken out, or -1.
qsizetype firstBelowMinimum(const CompactLines &lines, const QList<QByteArray> &ticked, int minimum);

struct Outcome {
    QStringList notFound;     // "Número nn não encontrado em nenhuma linha", in order
    CompactLines finished;    // lines now at the minimum, taken out of the list
    qsizetype below = -1;     // firstBelowMinimum's line, when there is one: then nothing changed
};

// Takes every ticked number, in the order given, out of every line holding it: the
// line's counter grows by one per number taken. A number is reported as not found when
// it is new (the removed list was not empty and lacked it) and no line held it. Then
// the lines left at exactly the minimum move out, with their counters.
// counters must hold one entry per line.
Outcome remove(CompactLines &lines, std::vector<int> &counters, QStringList &removed,
               const QList<QByteArray> &ticked, int minimum);
// The same, the list left going to `kept` and its counters to `keptCounters` (lines and
// counters are only read; a line past the counters' end counts 0). With refuseBelow, a
// line that would fall below the minimum (as firstBelowMinimum tells) changes nothing:
// `below` tells the first such line.
Outcome removeInto(const CompactLines &lines, CompactLines &kept, const std::vector<int> &counters,
                   std::vector<int> &keptCounters, QStringList &removed, const QList<QByteArray> &ticked, int minimum,
                   bool refuseBelow = false);

} // namespace NumberRemoval
