#pragma once

// The saved state of one game object: what a state store captures from an object
// and applies to it again. Each game-object class with a state has its own state
// class; vectors of state pointers are reflected, so that state buffers can hold
// and edit them.

#include "Serialization/zISerializable.h"

class zIGoState : public zISerializable
{
    zMETA_CLASS(zIGoState, zISerializable, 112028224) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGoState() = default;
    ~zIGoState() override = 0;
};
