#pragma once

// The serializable face of every key/value map storage: all instances of
// zCTMapStorage present themselves to the serializers as this one class.

#include "Serialization/zISerializable.h"

class zIMapStorage : public zISerializable
{
    zMETA_CLASS(zIMapStorage, zISerializable, 32651106) public : zIMapStorage() = default;

    // Whatever class was recorded stands for the map storage, and the next class
    // level passes without a recorded class of its own.
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;
};
