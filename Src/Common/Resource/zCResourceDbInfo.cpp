#include "Resource/zCResourceDbInfo.h"

#include "Kernel/zErrorStatus.h"
#include "Serialization/zSTSerialize.h"

zCStatus zCResourceDbInfo::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.Serialize(m_sFirst, "").IsFailure() || a_rSerializer.Serialize(m_sSecond, "").IsFailure() ||
        a_rSerializer.Serialize(m_uValue1, "").IsFailure() || a_rSerializer.Serialize(m_uValue2, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_oPair, "").IsFailure() || a_rSerializer.Serialize(m_uValue3, "").IsFailure() ||
        a_rSerializer.Serialize(m_uValue4, "").IsFailure() || a_rSerializer.Serialize(m_uValue5, "").IsFailure() ||
        a_rSerializer.Serialize(m_fValue, "").IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>(zCTStrLiteral<char>("Error "), zCTStrLiteral<char>("0 attribute "),
                                              zCTStr<char>(a_rSerializer.GetDirectionText())));
    return zSuccess;
}
