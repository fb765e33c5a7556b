#pragma once

// The game's saves: a player profile, the settings and three progression slots,
// saved as "PlayerProfile", "Settings" and "GameSave_1" to "GameSave_3".

#include "Game/zCSavesSceneContext.h"

class zCKrSavesSceneContext : public zCSavesSceneContext
{
    zMETA_CLASS(zCKrSavesSceneContext, zCSavesSceneContext, 298125130) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zUInt32 GetMetaClassId() const override { return GetMetaClass().GetId(); }
    // Then every slot's helper accepts whatever file it loads.
    void AddToScene(zIGameScene& a_rScene) override;

    const zIMetaClass& GetProfileMetaClass() const override;
    const zIMetaClass& GetSettingsMetaClass() const override;
    const zIMetaClass& GetProgressionSlotMetaClass() const override;
    zUInt32 GetProgressionSlotsCount() const override { return 3; }
    // Numbered from 1.
    zCTString<char> GetProgressionSlotFileName(zUInt32 a_uIndex) const override;
};
