#pragma once

#include <array>
#include <functional>

class CompositeCombiner;
class RowPickDialog;

namespace Groups {

// Quadra q (1-based) of a pad ten numbers wide: the two-by-two square at a, a + 1, a + 10,
// a + 11, five to a band of two rows.
inline std::array<int, 4> TenColumnQuadra(int q)
{
    const int a = 20 * ((q - 1) / 5) + 2 * ((q - 1) % 5) + 1;
    return {a, a + 1, a + 10, a + 11};
}

// The quadra pickers: the dialog asks per quadra (perRow) or one count for every quadra
// chosen; its row spins 2 … lastSpin show only per quadra. The pad is unmarked first; after
// OK each chosen quadra puts min(count, 4) of its places, drawn from an urn, in the pool,
// with one reseed for the click. equalCount(q): the count of quadra q when not per row.
void PickQuadras(CompositeCombiner &w, RowPickDialog &d, bool perRow, int lastSpin,
                 const std::function<std::array<int, 4>(int)> &quadra, const std::function<int(int)> &equalCount);

} // namespace Groups
