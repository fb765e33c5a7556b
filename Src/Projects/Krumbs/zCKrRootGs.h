#pragma once

// The game's root state, the first one the application pushes. Until the game's
// flow exists it leaves after its first update, which ends the run.

#include "Engine/zIGameState.h"

class zCKrRootGs : public zIGameState
{
    zMETA_CLASS(zCKrRootGs, zIGameState, 168181204) public : void PostUpdate(const zSTime& a_rTime) override;
};
