#pragma once

// The game's root state, the first one the application pushes. It shows the
// splash and, until the game's flow exists, leaves once the splash is gone, which
// ends the run.

#include "Engine/zIGameState.h"

class zCKrRootGs : public zIGameState
{
    zMETA_CLASS(zCKrRootGs, zIGameState, 168181204) public : void OnEnter(const zSTime& a_rTime) override;
    void PostUpdate(const zSTime& a_rTime) override;

    // The splash's window-description level in the resource root.
    static constexpr const char* c_szSplashArchive = "Levels";
    static constexpr const char* c_szSplashStream = "Menus\\Krumbs_Splash.level.ot";
};
