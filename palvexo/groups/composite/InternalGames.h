#pragma once
#include "CompactLines.h"

#include <optional>

namespace Groups {
// matrizlot.txt of the program folder ("jogos internos"), read whole so that a failure leaves
// the caller's list as it was. A file that cannot be read is shown in an error box and gives
// nothing; a file past the list limit is refused while it is read, with the limit's message;
// with `raise` the error goes up instead (a preset run ends on it and reports it once).
std::optional<CompactLines> ReadInternalGames(bool raise = false);
} // namespace Groups
