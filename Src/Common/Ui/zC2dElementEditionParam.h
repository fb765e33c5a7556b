#pragma once

// The editor's parameters of a screen, stored beside its root description: the
// sizes it was edited at, a flag and a ratio that no run-time code reads, and
// whether the screen is active.

#include "Math/zCUInt2.h"
#include "Serialization/zISerializable.h"

class zC2dElementEditionParam : public zISerializable
{
    zMETA_CLASS(zC2dElementEditionParam, zISerializable, 0x7832C4D) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCUInt2 m_oEditSize1{1920, 1080};
    zCUInt2 m_oEditSize2{1920, 1080};
    zCUInt2 m_oEditSize3{1920, 1080};
    bool m_bEditFlag = false;
    float m_fEditRatio = 0.95f;
    // Not stored.
    bool m_bActive = true;
};
