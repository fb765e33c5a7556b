#pragma once

// The player's profile: what the player keeps across every game (achievements,
// unlocks). The saves scene context creates one through its meta-class and saves
// it; its members come with the game's progression.

#include "Serialization/zISerializable.h"

class zCKrPlayerProfile : public zISerializable
{
    zMETA_CLASS(zCKrPlayerProfile, zISerializable, 298225073) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
