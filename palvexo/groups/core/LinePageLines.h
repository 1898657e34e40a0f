#pragma once
#include "CompactLines.h"

#include <QString>
#include <array>

// The line page's own line work, without widgets.
namespace Groups {

// "Nenhum jogo", "Um jogo com k números.", "n jogos com k números" (k from the first line).
QString LineListCountText(const CompactLines &lines);

// "Deixar/Excluir linhas": from the top, each (keep, delete) pair in order keeps `keep`
// lines and drops the `delete` next ones; (0, 0) pairs are skipped, negative counts read as
// 0. The pairs repeat `times` times (0 or less: to the end of the list); a pass that moves
// on by nothing ends it. Blank lines go too.
struct KeepDeletePattern {
    std::array<int, 4> keep{};
    std::array<int, 4> drop{};
    int times = 0;
};
CompactLines KeepAndDelete(const CompactLines &lines, const KeepDeletePattern &pattern);

// "Linha para coluna": row j holds the j-th number of every line that has one, in line
// order, one blank apart. Numbers are whitespace-separated pieces.
CompactLines LinesToColumns(const CompactLines &lines);

// "Retirar": the lines holding at least n numbers (whitespace-separated pieces).
CompactLines WithoutShortLines(const CompactLines &lines, int n);

// The lines in reverse order.
CompactLines ReversedLines(const CompactLines &lines);

} // namespace Groups
