#include "Reflection/zIMetaAttribute.h"

#include "Kernel/zDebugger.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Reflection/zCRecSubject.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaClass.h"

bool zIMetaAttribute::_CheckAspectIndex(zUInt32 a_uAspectIndex) const
{
    if (a_uAspectIndex == 0) [[likely]]
        return true;
    const zUInt32 uId = GetId();
    const zUInt uZero = 0;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uAspectIndex", a_uAspectIndex),
                                               _zASSERT_OPERAND("zUInt(0)", uZero), _zASSERT_OPERAND("GetId()", uId)};
    zAssertion::_FailWithOperands("(a_uAspectIndex) == (zUInt(0))", "a_uAspectIndex == zUInt(0)", zCODE_REF, aOperands,
                                  3);
    return false;
}

void* zIMetaAttribute::GetElementAddress(void* a_pObject, zUInt32 a_uFieldIndex) const
{
    unsigned char* pAddress = static_cast<unsigned char*>(a_pObject) + m_u64Offset;
    if (a_uFieldIndex == mc_uInvalidIndex || a_uFieldIndex == 0)
        return pAddress;
    // A member of one value has no element past the first: the member itself is
    // addressed, never the memory after it.
    if (!IsIndexed()) [[unlikely]]
    {
        const zUInt32 uId = GetId();
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uFieldIndex", a_uFieldIndex),
                                                   _zASSERT_OPERAND("GetId()", uId)};
        zAssertion::_FailWithOperands(
            "(*this).IsIndexed() || (a_uFieldIndex == 0) || (a_uFieldIndex == mc_uInvalidIndex)",
            "(*this).IsIndexed() || (a_uFieldIndex == 0) || (a_uFieldIndex == mc_uInvalidIndex)", zCODE_REF, aOperands,
            2);
        return pAddress;
    }
    return pAddress + zUInt64(a_uFieldIndex) * m_pType->GetSizeAlign().m_stSize;
}

void zIMetaAttribute::_GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                                zUInt32 a_uAspectIndex) const
{
    if (!_CheckAspectIndex(a_uAspectIndex)) [[unlikely]]
        return;
    a_rValue.Set(GetElementAddress(a_pObject, a_uFieldIndex), m_pType, false);
}

void zIMetaAttribute::_SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                                zUInt32 a_uAspectIndex) const
{
    if (!_CheckAspectIndex(a_uAspectIndex)) [[unlikely]]
        return;
    void* pAddress = GetElementAddress(a_pObject, a_uFieldIndex);
    if (pAddress == a_rValue.GetValuePtr())
        return; // the storage itself: destroying it first would lose the value
    m_pType->DestructObject(pAddress);
    m_pType->CopyConstructObject(pAddress, a_rValue.GetValuePtr());
}

void zIMetaAttribute::_RefuseValueWithoutCopy() const
{
    zLOG_ERROR("A value without copy cannot be set through a variant: member {0} is left as it was", GetName());
}

zCStatus zIMetaAttribute::AddMutationBreakPoint(void* a_pObject, zUInt a_uIndex)
{
    const void* pAddress = GetElementAddress(a_pObject, zUInt32(a_uIndex));
    zCStatus zReturn = zDebugger::AddBreakPointAtAddress(pAddress);
    if (zReturn != zSuccess)
    {
        zCTString<char> sLine;
        zStringFormat(sLine, "Could not add data break point at attribute address 0x{0:x}",
                      zUInt64(reinterpret_cast<zPtrInt>(pAddress)));
        _zAddErrorLine(zCODE_REF, sLine);
    }
    return zReturn;
}

bool zINativeArrayMetaAttribute::_CheckSize(zUInt64 a_stElementSize) const
{
    const zUInt64 stClassSize = m_pClass != nullptr ? m_pClass->GetSizeAlign().m_stSize : 0;
    const zUInt64 stAttributeOffset = m_u64Offset;
    const zUInt64 stArraySize = a_stElementSize * m_uElementCount;
    if (stClassSize >= stAttributeOffset + stArraySize) [[likely]]
        return true;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("stClassSize", stClassSize),
                                               _zASSERT_OPERAND("stAttributeOffset", stAttributeOffset),
                                               _zASSERT_OPERAND("stArraySize", stArraySize)};
    zAssertion::_FailWithOperands("stClassSize >= stAttributeOffset + stArraySize",
                                  "stClassSize >= stAttributeOffset + stArraySize", zCODE_REF, aOperands, 3);
    return false;
}

void zIMetaAttribute::GetChildren(void* a_pObject, zCTVector<zCRecSubject>& a_rvChildren) const
{
    if (IsIndexed()) [[unlikely]]
    {
        const zUInt32 uId = GetId();
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("GetId()", uId)};
        zAssertion::_FailWithOperands("(*this).IsIndexed() == false", "(*this).IsIndexed() == false", zCODE_REF,
                                      aOperands, 1);
        return;
    }
    void* pAddress = static_cast<unsigned char*>(a_pObject) + m_u64Offset;
    zCVariant vValue;
    vValue.Set(pAddress, m_pType, false);
    zIMetaField* pThis = const_cast<zIMetaAttribute*>(this);
    if (m_pType->GetItemType() != zIMetaItem::Class)
    {
        a_rvChildren.AddCopy(zCRecSubject(vValue, &m_pType->GetDefaultAspect(), 0, pThis, mc_uInvalidIndex));
        return;
    }
    zCTVector<zIMetaAspect*> vpAspects;
    static_cast<const zIMetaClass*>(m_pType)->CollectAdapterAspects(vpAspects);
    for (zUInt uIndex = 0; uIndex < vpAspects.GetLength(); ++uIndex)
        a_rvChildren.AddCopy(zCRecSubject(vValue, vpAspects[uIndex], 0, pThis, mc_uInvalidIndex));
}

void zINativeArrayMetaAttribute::GetChildren(void* a_pObject, zCTVector<zCRecSubject>& a_rvChildren) const
{
    const zUInt64 stElementSize = m_pType->GetSizeAlign().m_stSize;
    unsigned char* pAddress = static_cast<unsigned char*>(a_pObject) + m_u64Offset;
    zIMetaField* pThis = const_cast<zINativeArrayMetaAttribute*>(this);
    for (zUInt32 uIndex = 0; uIndex < m_uElementCount; ++uIndex, pAddress += stElementSize)
    {
        zCVariant vValue;
        vValue.Set(pAddress, m_pType, false);
        a_rvChildren.AddCopy(zCRecSubject(vValue, &m_pType->GetDefaultAspect(), 0, pThis, uIndex));
    }
}
