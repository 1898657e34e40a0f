// The literal way of marking random lines a list box offers: for each pick, a walk from the
// top to the r-th line not yet marked.
#pragma once
#include "BetListModel.h"
#include "Random.h"

namespace PickWalk {

// Marks picks random unmarked lines of list (which must hold that many), one walk per pick.
inline void markByWalking(BetListModel &list, int picks)
{
    int unselected = list.count();
    for (int k = 0; k < picks; ++k) {
        int r = Random::below(unselected);
        for (int i = 0; i < list.count(); ++i)
            if (!list.isSelected(i) && r-- == 0) {
                list.setSelected(i, true);
                break;
            }
        --unselected;
    }
}

} // namespace PickWalk
