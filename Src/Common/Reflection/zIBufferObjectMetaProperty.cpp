#include "Reflection/zIBufferObjectMetaProperty.h"

#include "Reflection/zCVariant.h"
#include "Reflection/zIBufferMetaClass.h"

namespace
{
// A buffer of any element type: its length, then its elements.
struct zSBufferView
{
    zUInt m_uLength;
    unsigned char* m_pElements;
};
static_assert(sizeof(zCTBuffer<float>) == sizeof(zSBufferView));
} // namespace

void zIBufferObjectMetaProperty::SetClass(zIMetaClass* a_pVal)
{
    zIMetaProperty::SetClass(a_pVal);
    zASSERT_NOT_NULLPTR(a_pVal);
    if (a_pVal != nullptr)
        SetType(static_cast<const zIBufferMetaClass*>(a_pVal)->GetElementType());
}

zUInt32 zIBufferObjectMetaProperty::_GetIndexMax(const void* a_pObject) const
{
    return static_cast<const zSBufferView*>(a_pObject)->m_uLength;
}

void* zIBufferObjectMetaProperty::_GetElement(void* a_pObject, zUInt32 a_uFieldIndex) const
{
    if (m_pClass == nullptr || m_pClass->GetId() != c_uBufferClassId) [[unlikely]]
    {
        zAssertion::_Fail("rClass.GetId() == 17615495", "rClass.GetId() == c_uBufferClassId", zCODE_REF);
        return nullptr;
    }
    const zSBufferView& rBuffer = *static_cast<const zSBufferView*>(a_pObject);
    zASSERT_OP_AS(a_uFieldIndex, <, rBuffer.m_uLength, "a_uFieldIndex", "rBuffer.GetLength()");
    if (a_uFieldIndex >= rBuffer.m_uLength || m_pType == nullptr) [[unlikely]]
        return nullptr;
    return rBuffer.m_pElements + zUInt64(a_uFieldIndex) * m_pType->GetSizeAlign().m_stSize;
}

void zIBufferObjectMetaProperty::_GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32) const
{
    if (void* pElement = _GetElement(a_pObject, a_uFieldIndex))
        a_rValue.Set(pElement, m_pType, false);
}

void zIBufferObjectMetaProperty::_SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                                           zUInt32) const
{
    void* pElement = _GetElement(a_pObject, a_uFieldIndex);
    if (pElement == nullptr || pElement == a_rValue.GetValuePtr())
        return;
    m_pType->DestructObject(pElement);
    m_pType->CopyConstructObject(pElement, a_rValue.GetValuePtr());
}
