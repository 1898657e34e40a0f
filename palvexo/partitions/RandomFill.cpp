/*
 * Fills a 25-number pad at random through two callbacks. run repeats whole passes over the buttons
 * until no number is free, so place must make isFree false for its number or the fill never ends.
 */
#include "RandomFill.h"
#include "PartitionKinds.h"
#include "Random.h"

namespace RandomFill {

void run(const Pad &pad, const std::function<int()> &draw)
{
    const std::array<int, 25> order = Partitions::padCreationOrder();
    auto anyFree = [&] {
        for (int n = 1; n <= 25; ++n)
            if (pad.isFree(n))
                return true;
        return false;
    };
    do {
        int current = draw();
        for (int i = 0; i < 25; ++i) {
            if (order[i] != current)
                continue;
            if (pad.isFree(current)) {
                pad.place(current);
                continue;
            }
            // A collision: the next free number above it, counting on from 25 to 0.
            for (bool placed = false; !placed;) {
                current = current >= 25 ? 0 : current + 1;
                for (int j = 0; j < 25; ++j) {
                    // One draw can place several numbers, so the pad may fill up in mid-pass;
                    // without this exit the upward search would circle for ever.
                    if (!anyFree())
                        return;
                    if (order[j] == current && pad.isFree(current)) {
                        pad.place(current);
                        placed = true;
                        break;
                    }
                }
            }
        }
    } while (anyFree());
}

int drawFromGenerator()
{
    return Random::below(25);
}

} // namespace RandomFill
