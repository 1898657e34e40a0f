#pragma once
#include "CompositeMatrices.h"

class BetListModel;

namespace Groups {

// "Unir Jogos" of two boxes: line i of the first becomes line i + " " + line i of the second
// for every line of the second; the first's further lines and the second box stay as they
// are. Nothing happens when either is empty; a second box longer than the first is refused
// with nothing changed (the refusal text in *refusal).
JoinResult JoinPairwise(BetListModel &first, const BetListModel &second, QString *refusal);

} // namespace Groups
