#include "Game/zCGoBoneFollow.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"

void zCGoBoneFollow::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Bone follow"));
}

zCStatus zCGoBoneFollow::Serialize(zISerializer& a_rSerializer, const char*)
{
    if (m_pGo.Serialize(a_rSerializer, "").IsFailure() || a_rSerializer.Serialize(m_sBoneName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
