#include "Reflection/zIMetaField.h"

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaAspect.h"
#include "Reflection/zIMetaClass.h"

namespace
{
void _FailWithId(const char* a_szText, zUInt32 a_uId, const zCCodeRef& a_rCodeRef)
{
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("GetId()", a_uId)};
    zAssertion::_FailWithOperands(a_szText, a_szText, a_rCodeRef, aOperands, 1);
}
} // namespace

zIMetaField::zIMetaField(bool a_bConstructionFlag2, bool a_bSerialized) : zIMetaMember(true, a_bConstructionFlag2)
{
    SetFlag(eFlagSerialized, a_bSerialized);
    _SetFlagFalse(3);
    _SetFlagFalse(eFlagReadOnly);
}

zIMetaField::~zIMetaField()
{
    _DeleteConstraints();
    zASSERT(m_pNext == zInvalidPtr(zCTinyNodeBase));
}

void zIMetaField::Clear()
{
    zIMetaMember::Clear();
    _DeleteConstraints();
}

void zIMetaField::_DeleteConstraints()
{
    for (zUInt uIndex = 0; uIndex < m_vpConstraints.GetLength(); ++uIndex)
        delete m_vpConstraints[uIndex];
    m_vpConstraints.Clear();
}

zIMetaField& zIMetaField::AddConstraint(zIMetaConstraint& a_rConstraint)
{
    m_vpConstraints.AddCopy(&a_rConstraint);
    return *this;
}

void zIMetaField::GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const
{
    if (a_uFieldIndex != mc_uInvalidIndex && a_uFieldIndex >= _GetIndexMax(a_pObject)) [[unlikely]]
    {
        zAssertion::_Fail("(a_uFieldIndex == mc_uInvalidIndex) || (a_uFieldIndex < (*this)._GetIndexMax(a_pObject))",
                          "(a_uFieldIndex == mc_uInvalidIndex) || (a_uFieldIndex < (*this)._GetIndexMax(a_pObject))",
                          zCODE_REF);
        return;
    }
    _GetValue(a_pObject, a_rValue, a_uFieldIndex, a_uAspectIndex);
}

void zIMetaField::SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                           zUInt32 a_uAspectIndex) const
{
    // Every refusal returns before the write: nothing is written out of range or
    // from an empty variant.
    if (!CanSetValue()) [[unlikely]]
        return _FailWithId("(*this).CanSetValue()", GetId(), zCODE_REF);
    if (a_pObject == nullptr) [[unlikely]]
        return zAssertion::_Fail("a_pObject != 0", "a_pObject != 0", zCODE_REF);
    if (!a_rValue.IsConstructed()) [[unlikely]]
        return zAssertion::_Fail("a_rValue.IsConstructed()", "a_rValue.IsConstructed()", zCODE_REF);
    if (a_uFieldIndex != mc_uInvalidIndex && a_uFieldIndex >= GetIndexMax(a_pObject)) [[unlikely]]
        return _FailWithId("(a_uFieldIndex == mc_uInvalidIndex) || (a_uFieldIndex < (*this).GetIndexMax(a_pObject))",
                           GetId(), zCODE_REF);
    if (m_vpConstraints.GetLength() == 0)
        return _SetValue(a_pObject, a_rValue, a_uFieldIndex, a_uAspectIndex);
    zCVariant vCopy;
    vCopy.CopyFrom(a_rValue);
    zCStatus zReturn = zSuccess;
    for (zUInt uIndex = 0; uIndex < m_vpConstraints.GetLength() && zReturn == zSuccess; ++uIndex)
        zReturn = m_vpConstraints[uIndex]->Constrain(vCopy);
    zASSERT(zReturn == zSuccess);
    _SetValue(a_pObject, vCopy, a_uFieldIndex, a_uAspectIndex);
}

void zIMetaField::AddAdapter(zIMetaAdapter& a_rAdapter, zIMetaAspect*)
{
    if (a_rAdapter.HasAspect()) [[unlikely]]
        _FailWithId("a_rAdapter.HasAspect() == false", GetId(), zCODE_REF);
    const zIMetaClass* pAccessClass = a_rAdapter.GetAccessClass();
    zASSERT_NOT_NULLPTR(pAccessClass);
    if (pAccessClass == nullptr) [[unlikely]]
        return;
    AddUserData<zCTOwnPointerMetaItemUserData<zIMetaAdapter>>(pAccessClass->GetId()).m_tValue = &a_rAdapter;
    // A field's adapters always sit in the default aspect of its value type.
    a_rAdapter.SetAspect(m_pType != nullptr ? &m_pType->GetDefaultAspect() : nullptr);
}

zIMetaAdapter* zIMetaField::GetAdapter(zUInt32 a_uAccessClassId) const
{
    zIMetaAdapter* const* ppAdapter = FindUserDataValue<zIMetaAdapter*>(a_uAccessClassId);
    if (ppAdapter == nullptr || *ppAdapter == nullptr)
        return nullptr;
    const zIMetaAspect* pAspect = (*ppAdapter)->GetAspect();
    return pAspect != nullptr && pAspect->IsDefault() ? *ppAdapter : nullptr;
}

void* zIMetaField::GetAccess(zUInt32 a_uAccessClassId, const zIMetaAspect* a_pAspect) const
{
    const zIMetaAdapter* const* ppAdapter = FindUserDataValue<zIMetaAdapter*>(a_uAccessClassId);
    if (ppAdapter == nullptr || *ppAdapter == nullptr)
        return nullptr;
    const zIMetaAspect* pAspect = (*ppAdapter)->GetAspect();
    const bool bFits = a_pAspect != nullptr ? pAspect == a_pAspect : pAspect != nullptr && pAspect->IsDefault();
    return bFits ? (*ppAdapter)->GetAccess() : nullptr;
}
