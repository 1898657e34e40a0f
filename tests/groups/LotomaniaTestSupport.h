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

// Opened from its row with no scripted answer left from before.
inline TFTrevanorcomposto_lotomania *openFresh(GroupsFixture &f)
{
    auto *w = open(f);
    f.dialogs->clear();
    return w;
}
// The same, and the sends recorded so far forgotten.
inline TFTrevanorcomposto_lotomania *openFreshAndSends(GroupsFixture &f)
{
    auto *w = openFresh(f);
    f.sender->sent.clear();
    return w;
}

} // namespace LotomaniaSteps
