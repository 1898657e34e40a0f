#pragma once

#include <functional>

class BetListView;
class CompositeCombiner;

namespace Groups {

// Every line of the matrix list in turn: pick() makes it the pool, "Sortear" draws, then
// build() runs without the games-count question, which asks again when the run ends. Box
// keepBox's "Não apagar" is ticked first. "Parar" or closing the window ends the run.
void RunMatrixLines(CompositeCombiner &w, BetListView *list, int keepBox, const std::function<void()> &pick,
                    const std::function<void()> &build);

} // namespace Groups
