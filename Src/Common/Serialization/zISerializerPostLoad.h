#pragma once

// The view of a serializer that an object's OnPostLoad receives.

#include "Kernel/zCTStr.h"

class zISerializable;

class zISerializerPostLoad
{
public:
    virtual ~zISerializerPostLoad() = default;
    // Destroys the object once every post-load has run.
    virtual void AddObjectToDeleteAfterPostLoad(zISerializable& a_rObject) = 0;
    // True when the object was registered and is now removed.
    virtual bool UnregisterPostLoad(zISerializable& a_rObject) = 0;
    virtual zCTStr<char> GetStreamName() const = 0;
};
