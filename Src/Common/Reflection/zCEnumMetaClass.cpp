#include "Reflection/zCEnumMetaClass.h"

#include "Kernel/zStringFormat.h"
#include "Reflection/zIEnumSuperType.h"

zCEnumMetaClass::zCEnumMetaClass(zUInt32 a_uId) : zIMetaClass(a_uId, true)
{
}

zCEnumMetaClass::~zCEnumMetaClass()
{
    _ReleaseValues();
}

void zCEnumMetaClass::Clear()
{
    zIMetaClass::Clear();
    _ReleaseValues();
}

void zCEnumMetaClass::_ReleaseValues()
{
    for (zUInt uIndex = 0; uIndex < m_vpValues.GetLength(); ++uIndex)
    {
        zCMetaEnumValue* pValue = m_vpValues[uIndex];
        pValue->Clear();
        if (!pValue->_GetFlag(eFlagNotOwned))
            delete pValue;
    }
    m_vpValues.Clear();
}

void zCEnumMetaClass::SetObjectSizeAndAlign(zUInt64 a_stSize, zUInt64 a_stAlign)
{
    zASSERT_OP_AS(a_stSize, ==, a_stAlign, "a_sSize", "a_sAlign");
    m_oSizeAlign.m_stSize = a_stSize;
    m_oSizeAlign.m_stAlign = a_stAlign;
}

zIMetaAspect& zCEnumMetaClass::GetDefaultAspect() const
{
    return zGetMetaClass<zIEnumSuperType>().GetDefaultAspect();
}

zIMetaClass* zCEnumMetaClass::GetSuperClass() const
{
    return zSTMetaClassOf<zIEnumSuperType>::GrabPointer();
}

bool zCEnumMetaClass::DefaultConstructObject(void* a_pVal) const
{
    zASSERT(a_pVal != 0);
    if (a_pVal == nullptr) [[unlikely]]
        return false;
    switch (m_oSizeAlign.m_stSize)
    {
    case 1:
        *static_cast<zInt8*>(a_pVal) = 0;
        break;
    case 2:
        *static_cast<zInt16*>(a_pVal) = 0;
        break;
    default:
        *static_cast<zInt32*>(a_pVal) = 0;
        break;
    }
    return true;
}

bool zCEnumMetaClass::CopyConstructObject(void* a_pDst, const void* a_pSrc) const
{
    zASSERT(a_pDst != 0);
    zASSERT(a_pSrc != 0);
    if (a_pDst == nullptr || a_pSrc == nullptr) [[unlikely]]
        return false;
    switch (m_oSizeAlign.m_stSize)
    {
    case 1:
        *static_cast<zInt8*>(a_pDst) = *static_cast<const zInt8*>(a_pSrc);
        break;
    case 2:
        *static_cast<zInt16*>(a_pDst) = *static_cast<const zInt16*>(a_pSrc);
        break;
    default:
        *static_cast<zInt32*>(a_pDst) = *static_cast<const zInt32*>(a_pSrc);
        break;
    }
    return true;
}

void zCEnumMetaClass::DestructObject(void* a_pVal) const
{
    zASSERT(a_pVal != 0);
}

void zCEnumMetaClass::SetInt(void* a_pDst, zInt32 a_iVal) const
{
    zASSERT(a_pDst != 0);
    zASSERT(FindEnumValue(a_iVal) != 0);
    if (a_pDst == nullptr) [[unlikely]]
        return;
    switch (m_oSizeAlign.m_stSize)
    {
    case 1:
        *static_cast<zInt8*>(a_pDst) = zInt8(a_iVal);
        break;
    case 2:
        *static_cast<zInt16*>(a_pDst) = zInt16(a_iVal);
        break;
    default:
        *static_cast<zInt32*>(a_pDst) = a_iVal;
        break;
    }
}

zInt32 zCEnumMetaClass::GetInt(const void* a_pSrc) const
{
    zASSERT(a_pSrc != 0);
    if (a_pSrc == nullptr) [[unlikely]]
        return 0;
    switch (m_oSizeAlign.m_stSize)
    {
    case 1:
        return *static_cast<const zInt8*>(a_pSrc);
    case 2:
        return *static_cast<const zInt16*>(a_pSrc);
    default:
        return *static_cast<const zInt32*>(a_pSrc);
    }
}

const zCMetaEnumValue* zCEnumMetaClass::FindEnumValue(zInt32 a_iVal) const
{
    for (zUInt uIndex = 0; uIndex < m_vpValues.GetLength(); ++uIndex)
        if (m_vpValues[uIndex]->GetValue() == a_iVal)
            return m_vpValues[uIndex];
    return nullptr;
}

zCMetaEnumValue& zCEnumMetaClass::AddEnumValue(zUInt32 a_uValueId, zInt32 a_iVal, const zCTStr<char>& a_sName)
{
    zCMetaEnumValue* pValue = new zCMetaEnumValue(a_uValueId, a_iVal);
    pValue->SetName(a_sName);
    m_vpValues.AddCopy(pValue);
    return *pValue;
}

bool zCEnumMetaClass::AppendValueLabel(zInt32 a_iVal, zCTString<char>& a_rsOut) const
{
    if (const zCMetaEnumValue* pValue = FindEnumValue(a_iVal))
    {
        a_rsOut += pValue->GetLabel();
        return true;
    }
    zStringFormat(a_rsOut, "GetEnumValuePossibleLabelsCb Error : ({}) Enum Value in '{}' Not Found", a_iVal,
                  GetLabel());
    return false;
}
