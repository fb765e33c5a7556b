#include "Game/zCGoBoneFollow.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"

void zCGoBoneFollow::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Bone follow"));
}

zCGoBoneFollow& zCGoBoneFollow::operator=(const zCGoBoneFollow& a_rOther)
{
    m_pGo = a_rOther.m_pGo;
    m_sBoneName = a_rOther.m_sBoneName;
    m_uBoneIndex = a_rOther.m_uBoneIndex;
    m_pGraphicObject = a_rOther.m_pGraphicObject;
    return *this;
}

zCStatus zCGoBoneFollow::Serialize(zISerializer& a_rSerializer, const char*)
{
    if (m_pGo.Serialize(a_rSerializer, "").IsFailure() || a_rSerializer.Serialize(m_sBoneName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
