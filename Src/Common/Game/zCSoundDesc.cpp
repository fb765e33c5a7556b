#include "Game/zCSoundDesc.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"

void zCSoundDesc::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Sound component"));
    a_rMetaClass.SetVersion(1, 8);
}

zCStatus zCSoundDesc::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    for (float* pfValue : {&m_fGaspDuration, &m_fVolume, &m_fMinDistance, &m_fMaxDistance, &m_fPitch, &m_fPitchRandom,
                           &m_fFadeIn, &m_fFadeOut})
        if (a_rSerializer.Serialize(*pfValue, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (m_fFadeIn <= 0.0f)
        m_fFadeIn = -1.0f;
    if (m_fFadeOut <= 0.0f)
        m_fFadeOut = -1.0f;
    if (a_rSerializer.Serialize(m_b2d, "").IsFailure() || a_rSerializer.Serialize(m_bCanLoop, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
