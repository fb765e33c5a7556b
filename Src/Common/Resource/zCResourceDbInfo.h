#pragma once

// A serializable record of resource data-base values; its fields carry no meaning
// inside the resource system.

#include "Math/zCUInt2.h"
#include "Serialization/zISerializable.h"

class zCResourceDbInfo : public zISerializable
{
    zMETA_CLASS(zCResourceDbInfo, zISerializable, 287524415) public : static void StaticConstructor(zCMetaClass&) {}
    // Unnamed, strings first: the two strings, the two values, the pair, the three
    // values and the float.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTString<char> m_sFirst;
    zUInt32 m_uValue1 = 0;
    zUInt32 m_uValue2 = 0;
    zCUInt2 m_oPair;
    zUInt32 m_uValue3 = 0;
    zUInt32 m_uValue4 = 0;
    zUInt32 m_uValue5 = 0;
    float m_fValue = 0.0f;
    zCTString<char> m_sSecond;
};
