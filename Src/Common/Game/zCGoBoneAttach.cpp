#include "Game/zCGoBoneAttach.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zMathSerialize.h"

void zCGoBoneAttach::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Bone attach"));
}

zCStatus zCGoBoneAttach::Serialize(zISerializer& a_rSerializer, const char* a_szName)
{
    zUInt32 uVersion = c_uVersion;
    const bool bVersioned = a_rSerializer.IsSaving() || a_rSerializer.GetFileVersion().m_u16Minor >= 7;
    if (bVersioned && a_rSerializer.Serialize(uVersion, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (!bVersioned)
        uVersion = 0;
    if (zCGoBoneFollow::Serialize(a_rSerializer, a_szName).IsFailure() ||
        m_pAttachedGo.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uVersion <= 2)
    {
        bool bPositionOnly = false;
        if (a_rSerializer.Serialize(bPositionOnly, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        m_bFollowX = m_bFollowY = m_bFollowZ = true;
        m_bApplyRotation = !bPositionOnly;
    }
    if (uVersion >= 1 && a_rSerializer.SerializeValue(m_v3LocalTranslation, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uVersion >= 2 && a_rSerializer.SerializeValue(m_qLocalRotation, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uVersion >= 3 &&
        (a_rSerializer.Serialize(m_bFollowX, "").IsFailure() || a_rSerializer.Serialize(m_bFollowY, "").IsFailure() ||
         a_rSerializer.Serialize(m_bFollowZ, "").IsFailure() ||
         a_rSerializer.Serialize(m_bApplyRotation, "").IsFailure() ||
         a_rSerializer.SerializeValue(m_v3PositionOffset, "").IsFailure() ||
         a_rSerializer.SerializeValue(m_qRotationOffset, "").IsFailure()))
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
