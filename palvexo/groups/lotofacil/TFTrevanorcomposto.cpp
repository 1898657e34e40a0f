#include "TFTrevanorcomposto.h"
#include "ToolWindows.h"

TFTrevanorcomposto::TFTrevanorcomposto(QWidget *owner)
    : CompositeCombiner(Groups::lotofacilComposite(), owner)
{
}

static const ToolWindowClass<TFTrevanorcomposto> registerTFTrevanorcomposto;
