#pragma once
#include "PreviousDraws.h"

#include <optional>

class RowSet;

namespace Groups {

// The data module's query the previous-draw windows read with. Throws Db::Error when the data
// module is missing.
RowSet &DrawQuery();

// The game's highest contest on file, read with the data module's query; none for an empty
// table. Throws Db::Error when the data module is missing or the read fails.
std::optional<int> HighestContest(const PreviousDrawGame &game);

} // namespace Groups
