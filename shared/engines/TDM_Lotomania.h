#pragma once
#include "GameCheckEngine.h"

// The Lotomania check engine. Built into both programs: the main program reads the
// draw of a chosen contest through it.
class TDM_Lotomania : public GameCheckEngine {
    Q_OBJECT
public:
    explicit TDM_Lotomania(TDM_Rezezizovera *connection = nullptr, QObject *parent = nullptr);
    ~TDM_Lotomania() override;
};

extern TDM_Lotomania *DM_Lotomania;
