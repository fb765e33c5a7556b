#include "Basis/zCFlagSetPerformanceProfileValue.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zSTSerialize.h"

void zCFlagSetPerformanceProfileValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("FlagSet performance profile value"));
}

zCFlagSetPerformanceProfileValue::zCFlagSetPerformanceProfileValue(bool a_bVal)
{
    for (zCBoolPerformanceProfileValue& rValue : m_aoValues)
        rValue = zCBoolPerformanceProfileValue(a_bVal);
}

zCStatus zCFlagSetPerformanceProfileValue::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_aoValues, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCFlagSetPerformanceProfileValue::ComputeCurrentFlagSet(zIFlagSet& a_rSet) const
{
    for (zUInt uIndex = 0; uIndex < c_uFlagsCount; ++uIndex)
        a_rSet.SetFlag(uIndex, m_aoValues[uIndex].GetCurrent());
}
