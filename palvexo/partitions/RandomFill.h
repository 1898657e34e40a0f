#pragma once
#include <functional>

// The editors' automatic fill of their 25-number pad.
//
// Each pass draws a number 0 … 24 (0 places nothing by itself) and scans the pad's
// buttons in creation order. A free button of the current number is placed; an already
// placed one sends the current number upward (25 wraps to 0) until a free button is
// placed, and the scan goes on from the button after the collision with that number.
// The fill stops the moment all 25 are placed.
namespace RandomFill {

struct Pad {
    std::function<bool(int number)> isFree;
    std::function<void(int number)> place;
};

// draw() gives 0 … 24; the editors pass the process-wide generator.
void run(const Pad &pad, const std::function<int()> &draw);

// The process-wide generator's draw, without reseeding.
int drawFromGenerator();

} // namespace RandomFill
