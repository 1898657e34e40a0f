#pragma once
#include "CompositeConfig.h"

#include <vector>

namespace Groups {
// The hover texts that the Dupla Sena and Quina combiners give alike: the pad, its marking
// buttons, the first boxes and the filters. Each member adds its own rows.
std::vector<CompositeHelpRow> SharedHelpRows();
} // namespace Groups
