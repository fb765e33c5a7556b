#include "Reflection/zIMetaField.h"

#include "Reflection/zCRecSubject.h"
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
    Constrain(vCopy);
    _SetValue(a_pObject, vCopy, a_uFieldIndex, a_uAspectIndex);
}

void zIMetaField::Constrain(zCVariant& a_rValue) const
{
    zCStatus zReturn = zSuccess;
    for (zUInt uIndex = 0; uIndex < m_vpConstraints.GetLength() && zReturn == zSuccess; ++uIndex)
        zReturn = m_vpConstraints[uIndex]->Constrain(a_rValue);
    zASSERT(zReturn == zSuccess);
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

bool zIMetaField::AreAllValuesEqualTo(const zCTBuffer<zCRecSubject>& a_rvSubjects, const zCVariant& a_rValue) const
{
    if (a_rvSubjects.GetLength() == 0 || m_pClass == nullptr)
        return true;
    const zIMetaClass& rFieldClass = *m_pClass;
    const zUInt32 u32ValTypeId = a_rValue.GetType().GetId();
    for (zUInt uIndex = 0; uIndex < a_rvSubjects.GetLength(); ++uIndex)
    {
        const zCRecSubject& rSubject = a_rvSubjects[uIndex];
        const zCRecSubject* pParentSubject = rSubject.GetParent();
        if (pParentSubject == nullptr || pParentSubject->GetVariant().GetValuePtr() == nullptr)
            continue;
        if (!pParentSubject->GetAdaptedType().IsKindOf(rFieldClass)) [[unlikely]]
        {
            const zCTString<char>& rsParentName = pParentSubject->GetAdaptedType().GetName();
            const zCTString<char>& rsClassName = rFieldClass.GetName();
            const zAssertion::zSOperand aOperands[] = {
                _zASSERT_OPERAND("pParentSubject->GetAdaptedType().GetName()", rsParentName),
                _zASSERT_OPERAND("rFieldClass.GetName()", rsClassName)};
            zAssertion::_FailWithOperands("pParentSubject->GetAdaptedType().IsKindOf(rFieldClass)",
                                          "pParentSubject->GetAdaptedType().IsKindOf(rFieldClass)", zCODE_REF,
                                          aOperands, 2);
            continue;
        }
        zASSERT((*this).IsIndexed() == false);
        zASSERT(rSubject.IsIndexedField() == false);
        zCVariant vFieldValue;
        _GetValue(pParentSubject->GetVariant().GetValuePtr(), vFieldValue, mc_uInvalidIndex, 0);
        if (vFieldValue.GetValuePtr() == nullptr) [[unlikely]]
            continue;
        const zUInt32 uFieldTypeId = vFieldValue.GetType().GetId();
        zASSERT_OP_AS(u32ValTypeId, ==, uFieldTypeId, "u32ValTypeId", "vFieldValue.GetType().GetId()");
        // Values of two types are never compared byte by byte.
        if (u32ValTypeId != uFieldTypeId) [[unlikely]]
            return false;
        if (!a_rValue.GetType().TestObjectsEquality(a_rValue.GetValuePtr(), vFieldValue.GetValuePtr()))
            return false;
    }
    return true;
}
