#include "Reflection/zCTypedPtr.h"

void zCTypedPtr::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Typed pointer"));
    a_rMetaClass._SetFlagTrue(zIMetaItem::eFlagConstruction2);
}

void zCTypedPtr::_CheckKindOf(const zIMetaClass& a_rClass) const
{
    if (m_pClass != nullptr && !m_pClass->IsKindOf(a_rClass)) [[unlikely]]
        zAssertion::_Fail("m_pClass->IsKindOf(zGetMetaClass<t_Object>())",
                          "m_pClass->IsKindOf(zGetMetaClass<t_Object>())", zCODE_REF);
}

template <class t_Char>
void _zStringFormatTypedPtr(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCTypedPtr& rPtr = *static_cast<const zCTypedPtr*>(a_pValue);
    zCTString<char> sText;
    zStringFormat(sText, "(TypePtr {0} Type {1})", zUInt64(reinterpret_cast<zPtrInt>(rPtr.m_pObj)),
                  zGetMetaClass<zCTypedPtr>().GetName());
    for (zUInt uIndex = 0; uIndex < sText.GetLength(); ++uIndex)
        a_rsOut += t_Char(sText[uIndex]);
}

template void _zStringFormatTypedPtr<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatTypedPtr<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);
