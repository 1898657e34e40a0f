// The Lotomania member opened as the player opens it.
#pragma once
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_lotomania.h"

namespace LotomaniaSteps {

inline Controls::SpeedButton *sideButton(GroupsFixture &f)
{
    return f.main->findChild<Controls::SpeedButton *>(QStringLiteral("fsb_gpcomposto_lotomania"));
}

inline TFTrevanorcomposto_lotomania *open(GroupsFixture &f)
{
    sideButton(f)->setVisible(true);
    sideButton(f)->Click();
    GroupsFixture::settle();
    return ToolWindowReference<TFTrevanorcomposto_lotomania>();
}

} // namespace LotomaniaSteps
