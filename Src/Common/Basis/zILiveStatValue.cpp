#include "Basis/zILiveStatValue.h"

#include "Serialization/zISerializer.h"

namespace
{
template <class T>
zCStatus _SerializeValue(zISerializer& a_rSerializer, zISerializable& a_rStat, T& a_rtValue)
{
    if (a_rStat.zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zILiveStatValue", zCODE_REF);
    if (a_rSerializer.Serialize(a_rtValue, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
} // namespace

zILiveStatValue::zILiveStatValue(const zCTStr<char>& a_sStringId, zUInt32 a_uId)
    : m_sStringId(a_sStringId), m_uId(a_uId)
{
    zASSERT(a_sStringId.IsConst());
}

zCStatus zCLiveStatUInt::Serialize(zISerializer& a_rSerializer)
{
    return _SerializeValue(a_rSerializer, *this, m_uValue);
}

zCStatus zCLiveStatFloat::Serialize(zISerializer& a_rSerializer)
{
    return _SerializeValue(a_rSerializer, *this, m_fValue);
}
