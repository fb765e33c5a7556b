#pragma once

// The game of the program, found by the application as the one concrete game
// class: named "Krumbs" (so its resources are "KrumbsResources\"), its classes
// prefixed "Kr", its first state the root state.

#include "Engine/zIGame.h"

class zCKrGame : public zIGame
{
    zMETA_CLASS(zCKrGame, zIGame, 168181203) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The base's categories, then the game's six UI layers.
    void RegisterGameUiLayers() override;
    const zIMetaClass* GetRootGameStateMetaClass() const override;
    // Says what the engine start found in the resource root; without an archive
    // the game has nothing to run and the program ends with a failure status.
    void Start(const zSTime& a_rTime) override;
    const char* GetClassPrefix() const override { return "Kr"; }
    const char* GetName() const override { return "Krumbs"; }
    const char* GetDescription() const override { return "zKrumbsGame"; }
};
