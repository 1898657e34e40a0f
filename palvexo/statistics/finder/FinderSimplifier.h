#pragma once
#include "FinderGames.h"
#include "TogetherCounter.h"
#include <QByteArray>
#include <functional>
#include <vector>

class BetListModel;
class MemoryTable;

// The simplification of a finder's result list into disjoint best groups, and the
// list lines, on the finder's in-memory tables (no widgets).
//
//   CdsNum   A..(letters), qtde             the counted groups, index "Ordem" current
//   CdsNum2  A..(letters), qtde, ordem2     the simplified table
namespace FinderSimplifier {

// The in-memory tables' fields and indexes as the finder declares them.
void defineCounted(MemoryTable &cdsNum, const FinderGame &g);
void defineSimplified(MemoryTable &cdsNum2, const FinderGame &g);
// "Ordem" of the counted table: qtde descending, then the letters ascending.
void addCountedOrder(MemoryTable &cdsNum, const FinderGame &g);
// The index step: with ordem2 first when firstForm, else qtde first; made current.
void addSimplifiedOrder(MemoryTable &cdsNum2, const FinderGame &g, bool firstForm);

// Appends a counted group: its numbers in the first letters, the count in qtde.
void appendCounted(MemoryTable &cdsNum, const std::uint8_t *numbers, int k, quint32 count, int qtdeField);

// Runs before each row of the greedy pass with its position in CdsNum; false ends
// the pass as a confirmed cancel.
using Pump = std::function<bool(int row)>;

// The greedy pass: CdsNum2 emptied (no index), then every CdsNum row, best first,
// whose first k numbers are all free goes to its end. False when cancelled (CdsNum
// then stands on the row being visited).
bool greedyPass(MemoryTable &cdsNum, MemoryTable &cdsNum2, const FinderGame &g, int k, const Pump &pump);

// The leftover step: every number selected at the count (selected[n] != 0) that no
// kept group holds becomes a one-number row, in the text order of their decimal texts,
// with its count over the range and its place as ordem2 when the range drew it.
void leftoverStep(MemoryTable &cdsNum2, const FinderGame &g, const std::vector<int> &selected,
                  const FinderDraws &draws);

// One line per CdsNum2 row in its current order: each letter slot the field's two
// digits and a blank, or three blanks.
QByteArray line(MemoryTable &cdsNum2, const FinderGame &g, int row);
void fillList(BetListModel &list, MemoryTable &cdsNum2, const FinderGame &g);

// Removes each line whose token count ((length + 1) div tokenWidth) is below minimum;
// the next line is tested at the same place. Returns how many went.
int removeShortLines(BetListModel &list, int tokenWidth, int minimum);

} // namespace FinderSimplifier
