#include "Game/zCPerformanceProfileSelector.h"

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zSPerformanceProfile.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializer.h"

void zCPerformanceProfileSelector::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Platform profile selector"));
    a_rMetaClass.SetVersion(0, 0);
}

zCStatus zCPerformanceProfileSelector::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_u16ProfileMask, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

bool zCPerformanceProfileSelector::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (zISerializable::HandleSerializationChange(a_rInfo))
        return true;
    if (a_rInfo.m_uRecordedClassId == c_uFormerClassId && a_rInfo.m_uExpectedClassId == c_uMetaClassId)
    {
        a_rInfo.m_uRecordedClassId = c_uMetaClassId;
        return true;
    }
    return a_rInfo.HandleClassNameChange(zCTStrLiteral<char>("zCPlatformProfileSelector"),
                                         zCTStrLiteral<char>("zCPerformanceProfileSelector"));
}

bool zCPerformanceProfileSelector::IsProfileSelected(zUInt32 a_uProfile) const
{
    // The shift is taken modulo 32 explicitly: a wider one would be undefined.
    return ((zUInt32(m_u16ProfileMask) >> (a_uProfile % 32u)) & 1u) != 0;
}

bool zCPerformanceProfileSelector::IsCurrentProfileSelected() const
{
    return IsProfileSelected(zUInt32(zSPerformanceProfile::GetCurrent()));
}
