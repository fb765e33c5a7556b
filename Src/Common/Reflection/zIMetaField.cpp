#include "Reflection/zIMetaField.h"

#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaClass.h"

void zIMetaField::AddAdapter(zIMetaAdapter& a_rAdapter, zIMetaAspect* a_pAspect)
{
    const bool bHasAspect = a_rAdapter.HasAspect();
    const zUInt32 uId = GetId();
    if (bHasAspect) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("GetId()", uId)};
        zAssertion::_FailWithOperands("a_rAdapter.HasAspect() == false", "a_rAdapter.HasAspect() == false", zCODE_REF,
                                      aOperands, 1);
    }
    const zIMetaClass* pAccessClass = a_rAdapter.GetAccessClass();
    zASSERT_NOT_NULLPTR(pAccessClass);
    if (pAccessClass == nullptr) [[unlikely]]
        return;
    AddUserData<zCTOwnPointerMetaItemUserData<zIMetaAdapter>>(pAccessClass->GetId()).m_tValue = &a_rAdapter;
    a_rAdapter.SetAspect(a_pAspect);
}
