#pragma once

// A vector of object pointers as one serializable object, so that a selection
// of objects is saved and loaded together.

#include "Serialization/zISerializable.h"

class zCGameObjectVectorSerializable : public zISerializable
{
    zMETA_CLASS(zCGameObjectVectorSerializable, zISerializable, 32651107) public
        : zCGameObjectVectorSerializable() = default;

    // Only the vector: no zISerializable part.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTVector<zISerializable*> m_vpObjects;
};
