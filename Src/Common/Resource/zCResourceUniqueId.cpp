#include "Resource/zCResourceUniqueId.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

void zCResourceUniqueId::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(105476172, m_oRef);
    zMETA_ATTRIBUTE(105476182, m_oId);
}

zCStatus zCResourceUniqueId::Serialize(zISerializer& a_rSerializer, const char*)
{
    const zCTString<char> sErrorLine(zCTStrLiteral<char>("Error "), zCTStrLiteral<char>("0 attribute "),
                                     zCTStr<char>(a_rSerializer.GetDirectionText()));
    // Written as 1; what a file holds is not looked at.
    zUInt32 uVersion = 1;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    if (m_oRef.Serialize(a_rSerializer, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    if (a_rSerializer.SerializeValue(m_oId, "m_oId").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    return zSuccess;
}

void zCResourceUniqueId::Set(const zCResourceRef& a_rRef)
{
    m_oId.Generate();
    m_oRef = a_rRef;
}

void zCResourceUniqueId::Clear()
{
    m_oId.Clear();
    m_oRef.Clear();
}
