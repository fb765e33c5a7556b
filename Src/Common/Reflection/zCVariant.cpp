#include "Reflection/zCVariant.h"

bool zCVariant::IsConstructed() const
{
    zASSERT((m_pType == 0) == (m_pValue == 0));
    return m_pType != nullptr && m_pValue != nullptr;
}

void zCVariant::Set(void* a_pValue, const zIMetaType* a_pType, bool a_bCopy)
{
    Clear();
    m_pValue = a_pValue;
    m_pType = a_pType;
    m_bCopy = a_bCopy;
}

void zCVariant::Clear()
{
    if (m_bCopy && m_pType != nullptr && m_pValue != nullptr)
        m_pType->DeleteObject(m_pValue);
    m_pValue = nullptr;
    m_pType = nullptr;
    m_bCopy = false;
}

void* zCVariant::_CheckedValue(const zIMetaType& a_rRequestedType, const zCCodeRef& a_rCodeRef) const
{
    if (m_pType == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pType != 0", "m_pType != 0", a_rCodeRef);
        return nullptr;
    }
    if (m_pValue == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pValue != 0", "m_pValue != 0", a_rCodeRef);
        return nullptr;
    }
    const zIMetaType& rRequestedType = a_rRequestedType;
    if (!m_pType->IsKindOf(rRequestedType)) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("*m_pType", *m_pType),
                                                   _zASSERT_OPERAND("rRequestedType", rRequestedType)};
        zAssertion::_FailWithOperands("m_pType->IsKindOf(rRequestedType)", "m_pType->IsKindOf(rRequestedType)",
                                      a_rCodeRef, aOperands, 2);
    }
    return m_pValue;
}
