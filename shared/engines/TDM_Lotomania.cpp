/*
 * Sets up the shared check engine for Lotomania; DM_Lotomania points to the newest instance until
 * that one is destroyed.
 */
#include "TDM_Lotomania.h"

TDM_Lotomania *DM_Lotomania = nullptr;

TDM_Lotomania::TDM_Lotomania(TDM_Rezezizovera *connection, QObject *parent)
    : GameCheckEngine(GameCode::Lotomania, connection, parent)
{
    DM_Lotomania = this;
}

TDM_Lotomania::~TDM_Lotomania()
{
    if (DM_Lotomania == this)
        DM_Lotomania = nullptr;
}
