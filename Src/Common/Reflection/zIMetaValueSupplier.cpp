#include "Reflection/zIMetaValueSupplier.h"

bool zIMetaValueSupplier::_ReadField(const zCRecSubject& a_rSubject, zCVariant& a_rvValue) const
{
    zASSERT(a_rSubject.HasParent());
    zASSERT_NOT_NULLPTR(m_pField);
    if (!a_rSubject.HasParent() || m_pField == nullptr) [[unlikely]]
        return false;
    const zCRecSubject& rParentSubject = *a_rSubject.GetParent();
    if (rParentSubject.GetVariant().GetValuePtr() == nullptr) [[unlikely]]
        return false;
    const zIMetaClass* pFieldClass = m_pField->GetClass();
    zASSERT_NOT_NULLPTR(pFieldClass);
    if (pFieldClass == nullptr) [[unlikely]]
        return false;
    if (!rParentSubject.GetAdaptedType().IsKindOf(*pFieldClass)) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {
            _zASSERT_OPERAND("rParentSubject.GetAdaptedType()", rParentSubject.GetAdaptedType()),
            _zASSERT_OPERAND("zNoNull(m_pField).GetClass()", *pFieldClass)};
        zAssertion::_FailWithOperands("rParentSubject.GetAdaptedType().IsKindOf(zNoNull(m_pField).GetClass())",
                                      "rParentSubject.GetAdaptedType().IsKindOf(zNoNull(m_pField).GetClass())",
                                      zCODE_REF, aOperands, 2);
        return false;
    }
    m_pField->GetValue(rParentSubject.GetVariant().GetValuePtr(), a_rvValue, m_uFieldIndex, m_uAspectIndex);
    return a_rvValue.GetValuePtr() != nullptr;
}
