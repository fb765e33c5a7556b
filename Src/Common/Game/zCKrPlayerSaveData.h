#pragma once

// What one progression slot of the game holds: the saved states of the scene's
// game objects. The saves scene context creates one per slot through its
// meta-class; the player's progression joins it with the game's progression data.

#include "Engine/zCGameSave.h"

class zCKrPlayerSaveData : public zISerializable
{
    zMETA_CLASS(zCKrPlayerSaveData, zISerializable, 294582398) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCKrPlayerSaveData() = default;
    zCKrPlayerSaveData(const zCKrPlayerSaveData&) = delete;
    zCKrPlayerSaveData& operator=(const zCKrPlayerSaveData&) = delete;

    zCGameSave m_oSceneSaveData;
};
