#include "Reflection/zRegisterEnum.h"

namespace
{
zCEnumMetaClass& _AsEnum(zIMetaClass& a_rMetaClass)
{
    // Every StaticConstructor registered by zCTRegisterEnumClass receives the
    // enumeration meta-class its getter built.
    return static_cast<zCEnumMetaClass&>(a_rMetaClass);
}

void _SetNames(zIMetaClass& a_rMetaClass, const char* a_szName, const char* a_szLabel)
{
    a_rMetaClass.SetName(zCTStr<char>(a_szName));
    if (a_szLabel[0] != 0)
        a_rMetaClass.SetLabel(zCTStr<char>(a_szLabel));
}
} // namespace

void zRegisterListedEnumValues(zIMetaClass& a_rMetaClass, const char* a_szName, const char* a_szLabel,
                               const zSEnumValueDesc* a_aValues, zUInt a_uCount)
{
    _SetNames(a_rMetaClass, a_szName, a_szLabel);
    zCEnumMetaClass& rEnum = _AsEnum(a_rMetaClass);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const zSEnumValueDesc& rDesc = a_aValues[uIndex];
        zCMetaEnumValue& rValue = rEnum.AddEnumValue(rDesc.m_uId, rDesc.m_iValue, zCTStr<char>(rDesc.m_szName));
        if (rDesc.m_szLabel[0] != 0)
            rValue.SetLabel(zCTStr<char>(rDesc.m_szLabel));
    }
}

void zRegisterCountedEnumValues(zIMetaClass& a_rMetaClass, const char* a_szName, const char* a_szLabel, zUInt a_uCount,
                                zTEnumValueLabelFunc a_pfLabel)
{
    _SetNames(a_rMetaClass, a_szName, a_szLabel);
    zCEnumMetaClass& rEnum = _AsEnum(a_rMetaClass);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const zCTStr<char>& rsText = a_pfLabel(uIndex);
        zCMetaEnumValue& rValue = rEnum.AddEnumValue(rEnum.GetId() + 1 + uIndex, zInt32(uIndex), rsText);
        rValue.SetLabel(rsText);
    }
}
