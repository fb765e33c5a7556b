#pragma once

// Editor parameters stored with a 2D screen description: the reference sizes
// the screen was laid out for, a flag and a ratio. Nothing reads them at run
// time but the activation switch of the object that holds them.

#include "Math/zCUInt2.h"
#include "Serialization/zISerializable.h"

class zC2dElementEditionParam : public zISerializable
{
    zMETA_CLASS(zC2dElementEditionParam, zISerializable, 0x7832C4D) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Unnamed: the first size from version 3, the other two always, the flag
    // from version 1 and the ratio from version 2; the activation is not stored.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCUInt2 m_oEditSize1 = zCUInt2(1920, 1080);
    zCUInt2 m_oEditSize2 = zCUInt2(1920, 1080);
    zCUInt2 m_oEditSize3 = zCUInt2(1920, 1080);
    bool m_bEditFlag = false;
    float m_fEditRatio = 0.95f;
    bool m_bActive = true;
};
