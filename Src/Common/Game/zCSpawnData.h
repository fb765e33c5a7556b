#pragma once

// What a spawner hands to the objects it spawns; the entity core's spawn data
// derive from it. It holds nothing of its own.

#include "Serialization/zISerializable.h"

class zCSpawnData : public zISerializable
{
    zMETA_CLASS(zCSpawnData, zISerializable, 205152173) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
