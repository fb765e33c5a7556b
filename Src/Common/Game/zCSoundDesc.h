#pragma once

// The description of one sound that owners embed: volume, pitch and its random
// spread, 3D distances, fades, 2D and loop flags, and the shortest time between
// two plays. Owners expose it as one attribute; copying copies every setting.

#include "Serialization/zISerializable.h"

class zCSoundDesc : public zISerializable
{
    zMETA_CLASS(zCSoundDesc, zISerializable, 151943977) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCSoundDesc() = default;
    zCSoundDesc(const zCSoundDesc&) = default;
    zCSoundDesc& operator=(const zCSoundDesc&) = default;

    // The six floats, the fades (0 or less reads as none, -1), then the two flags.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    float m_fGaspDuration = 0.25f;
    float m_fVolume = 0.5f;
    float m_fMinDistance = 25.0f;
    float m_fMaxDistance = 100.0f;
    float m_fPitch = 1.0f;
    float m_fPitchRandom = 0.0f;
    float m_fFadeIn = -1.0f;
    float m_fFadeOut = -1.0f;
    bool m_b2d = false;
    bool m_bCanLoop = false;
    float m_fLastPlayTime = 0.0f; // run-time: when the last play was accepted
};
