#pragma once

// The settings of a scheduled visual effect, and the spawn parameters handed to
// a pool when it plays one.

#include "Math/zCQuaternion.h"
#include "Math/zCVec3.h"
#include "Reflection/zMetaClassDeclaration.h"
#include "Serialization/zISerializable.h"

class zCScheduledVfxParam
{
    zMETA_VALUE_CLASS(zCScheduledVfxParam, zCNullClass, 306162478) public
        : zCVec3 m_v3Position = zCVec3(0.0f, 0.0f, 0.0f);
    zCQuaternion m_qRotation = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
};

class zCScheduledVfxSettings : public zISerializable
{
    zMETA_CLASS(zCScheduledVfxSettings, zISerializable, 5413163) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
