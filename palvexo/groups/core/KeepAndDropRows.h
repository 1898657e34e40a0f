#pragma once
#include "CompactLines.h"

namespace Groups {

// The work list's thinning: of every run of a + b lines the first a stay and the next b
// go (the last run may be shorter), then every empty line goes, also those that were
// empty before. Order kept, nothing sorted. a <= 0 with b > 0 empties the list; b <= 0
// only drops the empty lines; a <= 0 and b <= 0 leave the list as it is.
CompactLines KeepAndDropRows(const CompactLines &lines, int a, int b);

} // namespace Groups
