#include "MatrixLineRun.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeCombiner.h"
#include "LongLoop.h"

namespace Groups {

void RunMatrixLines(CompositeCombiner &w, BetListView *list, int keepBox, const std::function<void()> &pick,
                    const std::function<void()> &build)
{
    LongLoop loop(&w);
    if (!loop.isRunning())
        return;
    if (w.keepBox(keepBox))
        w.keepBox(keepBox)->setChecked(true);
    // The question is skipped for this run only, however it ends.
    struct Lower {
        CompositeCombiner &w;
        ~Lower() { w.SkipCountQuestion = false; }
    } lower{w};
    BetListModel &lines = *list->betList();
    const int count = lines.count();
    w.BuildCancelled = false;
    for (int i = 0; i < count; ++i) {
        lines.setItemIndex(i);
        pick();
        w.btnSortearGruposClick();
        w.SkipCountQuestion = true;
        build();
        if (w.BuildCancelled || loop.closeRequested())
            break;   // "Parar": this line's games went, the run ends
        loop.pump();
    }
}

} // namespace Groups
