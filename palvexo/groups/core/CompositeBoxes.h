#pragma once
#include "CombinerPad.h"

#include <QString>
#include <optional>

class BetListModel;
class CompactLines;

// The box operations and the draw of the composite group combiners, without widgets.
namespace Groups {

// "030711" gives "03 07 11": pairs from the start, one blank apart; an odd last
// character stands alone.
QString FormatGameLine(const QString &digits);

// "Nenhum jogo", "Um jogo com k números.", "c jogos com k números[ por jogo]"; with an
// ending, "c jogos com k" + ending for two or more lines.
QString CompositeCountText(const BetListModel &box, bool perGame = true, const char *ending = nullptr);

// The selected source lines go to the end of the target, in order; then every line of
// the target, top to bottom, deletes the first equal line of the source when there is
// one. So an unselected source line that the target holds leaves the source too.
void MoveSelectedLines(BetListModel &source, BetListModel &target);

// One line of a player's file as a box opens it: items cut at blanks and control
// characters (a quoted item runs to its closing quote), each followed by one blank; sorted
// as text without regard to case with repeats dropped, unless keepOrder.
QByteArray OpenedBoxLine(QByteArrayView line, bool keepOrder);
// The whole file read first; lines changes only on success (else error says why). A file
// past the list limit is refused while it is read (*overLimit, with the limit's text).
bool ReadBoxFile(const QString &fileName, bool keepOrder, CompactLines &lines, QString *error,
                 bool *overLimit = nullptr);

// "Marcar linhas": s random unselected lines selected, each pick Random::below(u) among
// the u lines still unselected (no reseed); lines selected before stay and do not count.
void MarkRandomLines(BetListModel &box, int s);

// "Ordenar Pedras" / "Embaralhar Pedras" on one grid (groups, or the fixed row): cells read
// column by column; sorted as text with a repeat kept once, or drawn in a random order
// (urn 0 … k - 1, repeats stay); written back row by row, the cells after the last emptied.
// Number states do not change.
void SortGridNumbers(GroupGrids &grids, bool groupGrid);
void ShuffleGridNumbers(GroupGrids &grids, bool groupGrid);

// The build checks of the composites in their order; empty when the grids can build.
// With fixed numbers and every group row empty while D > F the build stops with the
// groups' message instead of reaching the group combination with no group. With
// groupsWithFixed every group cell must hold a number whenever G > 0, fixed numbers or not.
QString CompositeBuildCheck(const GroupGrids &grids, int perGame, bool groupsWithFixed = false);

// "Sortear" of the composites: the pool is every number in a grid or the pool (only
// groups and pool with fixedFirst); all of it is drawn, the numbers that find no cell
// are freed. Returns the refusal text, or nothing when it drew.
std::optional<QString> CompositeDraw(CombinerPad &pad, bool fixedFirst);

} // namespace Groups
