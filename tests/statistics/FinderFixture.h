#pragma once
#include "FinderWindow.h"
#include "HandoffSender.h"
#include "Services.h"
#include "StatsFixture.h"
#include "ToolWindows.h"

// The statistics fixture with recorders in place of the checking program and of
// program starts, and Quina and Dupla Sena histories as well.
struct FinderFixture {
    FinderFixture();
    ~FinderFixture();
    std::unique_ptr<StatsFixture> f;
    Handoff::RecordingSender *sender = nullptr;
    Services::RecordingProcessStarter *starter = nullptr;
    QList<SeedDraw> quina, duplaFirst;
};
