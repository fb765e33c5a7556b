#include "Serialization/zCExternalValueSet.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

namespace
{
// Appends the set's own values whose field has no collected value yet.
void _CollectOwnValues(const zCTVector<zCExternalValue*>& a_rvpValues,
                       zCTVector<const zCExternalValue*>& a_rvpCollected)
{
    for (zUInt uIndex = 0; uIndex < a_rvpValues.GetLength(); ++uIndex)
    {
        const zCExternalValue& rValue = *a_rvpValues[uIndex];
        if (!rValue.CanBeApplied())
            continue;
        bool bFound = false;
        for (zUInt uCollected = 0; uCollected < a_rvpCollected.GetLength() && !bFound; ++uCollected)
        {
            const zCExternalValue& rCollected = *a_rvpCollected[uCollected];
            zASSERT(rCollected.CanBeApplied());
            bFound = rCollected.GetMetaFieldId() == rValue.GetMetaFieldId();
        }
        if (!bFound)
            a_rvpCollected.AddCopy(&rValue);
    }
}
} // namespace

void zCExternalValueSet::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 0);
    zMETA_ATTRIBUTE(1871, m_vpValues);
}

void zCExternalValueSet::SetTargetMetaClassId(zUInt32 a_uId)
{
    zASSERT(m_vpValues.IsEmpty());
    zASSERT(m_vpParents.IsEmpty());
    if (m_vpValues.IsNotEmpty() || m_vpParents.IsNotEmpty()) [[unlikely]]
        return;
    m_uTargetMetaClassId = a_uId;
}

bool zCExternalValueSet::CanApplyToMetaClass(const zIMetaClass& a_rMetaClass) const
{
    for (const zIMetaClass* pClass = &a_rMetaClass; pClass != nullptr; pClass = pClass->GetSuperClass())
        if (pClass->GetId() == m_uTargetMetaClassId)
            return true;
    return false;
}

void zCExternalValueSet::_AddValue(zCExternalValue& a_rValue)
{
    zASSERT(!HasValueInThis(a_rValue.GetMetaFieldId()));
    if (HasValueInThis(a_rValue.GetMetaFieldId())) [[unlikely]]
        return;
    m_vpValues.AddCopy(&a_rValue);
}

zCExternalValue* zCExternalValueSet::FindValueInThis(zUInt32 a_uFieldId) const
{
    for (zUInt uIndex = 0; uIndex < m_vpValues.GetLength(); ++uIndex)
        if (m_vpValues[uIndex]->GetMetaFieldId() == a_uFieldId)
            return m_vpValues[uIndex];
    return nullptr;
}

zCExternalValue* zCExternalValueSet::FindValueInParents(zUInt32 a_uFieldId) const
{
    for (zUInt uIndex = 0; uIndex < m_vpParents.GetLength(); ++uIndex)
    {
        const zCExternalValueSet& rParent = *m_vpParents[uIndex];
        if (zCExternalValue* pValue = rParent.FindValueInThis(a_uFieldId))
            return pValue;
        if (zCExternalValue* pValue = rParent.FindValueInParents(a_uFieldId))
            return pValue;
    }
    return nullptr;
}

zCExternalValue* zCExternalValueSet::FindValue(zUInt32 a_uFieldId) const
{
    if (zCExternalValue* pValue = FindValueInThis(a_uFieldId))
        return pValue;
    return FindValueInParents(a_uFieldId);
}

zCExternalValue* zCExternalValueSet::CopyValueFromParent(zUInt32 a_uFieldId)
{
    const zCExternalValue* pInherited = FindValueInParents(a_uFieldId);
    zASSERT_NOT_NULLPTR(pInherited);
    if (pInherited == nullptr) [[unlikely]]
        return nullptr;
    return _AddCopyOf(*pInherited);
}

zCExternalValue* zCExternalValueSet::_AddCopyOf(const zCExternalValue& a_rValue)
{
    if (a_rValue.GetMetaField() == nullptr) [[unlikely]]
        return nullptr;
    zCExternalValue* pValue = new zCExternalValue();
    pValue->SetMetaField(*a_rValue.GetMetaField());
    if (a_rValue.GetValue().IsConstructed())
        pValue->SetValue(a_rValue.GetValue());
    _AddValue(*pValue);
    return pValue;
}

void zCExternalValueSet::AddParent(zCExternalValueSet& a_rParent)
{
    zASSERT(&a_rParent != this);
    zASSERT(!a_rParent.HasAncestor(*this));
    zASSERT(!HasAncestor(a_rParent));
    if (&a_rParent == this || a_rParent.HasAncestor(*this) || HasAncestor(a_rParent)) [[unlikely]]
        return;
    m_vpParents.AddCopy(&a_rParent);
}

bool zCExternalValueSet::HasAncestor(const zCExternalValueSet& a_rSet) const
{
    for (zUInt uIndex = 0; uIndex < m_vpParents.GetLength(); ++uIndex)
        if (m_vpParents[uIndex] == &a_rSet || m_vpParents[uIndex]->HasAncestor(a_rSet))
            return true;
    return false;
}

void zCExternalValueSet::CollectValuesToApply(zCTVector<const zCExternalValue*>& a_rvpValues) const
{
    _CollectOwnValues(m_vpValues, a_rvpValues);
    for (zUInt uIndex = 0; uIndex < m_vpParents.GetLength(); ++uIndex)
        _CollectOwnValues(m_vpParents[uIndex]->m_vpValues, a_rvpValues);
}

void zCExternalValueSet::ApplyValuesTo(void* a_pObject) const
{
    zCTVector<const zCExternalValue*> vpValues;
    CollectValuesToApply(vpValues);
    for (zUInt uIndex = 0; uIndex < vpValues.GetLength(); ++uIndex)
        vpValues[uIndex]->ApplyTo(a_pObject);
}

void zCExternalValueSet::CollectFieldsWithoutValue(zCTVector<const zIMetaField*>& a_rvpFields) const
{
    if (m_uTargetMetaClassId == 0)
        return;
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().FindMetaClass(m_uTargetMetaClassId);
    if (pClass == nullptr) [[unlikely]]
        return;
    zCTVector<const zIMetaField*> vpFields;
    pClass->GetFields(vpFields, false);
    for (zUInt uIndex = 0; uIndex < vpFields.GetLength(); ++uIndex)
        if (!HasValueInThis(vpFields[uIndex]->GetId()))
            a_rvpFields.AddCopy(vpFields[uIndex]);
}

void zCExternalValueSet::ClearValues()
{
    for (zUInt uIndex = 0; uIndex < m_vpValues.GetLength(); ++uIndex)
        delete m_vpValues[uIndex];
    m_vpValues.Clear();
}

void zCExternalValueSet::Clear()
{
    m_uTargetMetaClassId = 0;
    ClearValues();
}

zCExternalValueSet& zCExternalValueSet::operator=(const zCExternalValueSet& a_rSrc)
{
    if (this != &a_rSrc)
    {
        ClearValues();
        m_uTargetMetaClassId = a_rSrc.m_uTargetMetaClassId;
        m_vpParents = a_rSrc.m_vpParents;
        for (zUInt uIndex = 0; uIndex < a_rSrc.m_vpValues.GetLength(); ++uIndex)
            _AddCopyOf(*a_rSrc.m_vpValues[uIndex]);
    }
    return *this;
}

zCStatus zCExternalValueSet::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    // The vector's loader forgets the pointers it held: the values go first.
    if (a_rSerializer.IsLoading())
        ClearValues();
    if (a_rSerializer.Serialize(m_uTargetMetaClassId, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    const zCStatus oStatus = a_rSerializer.SerializeValue(m_vpValues, "");
    // Loaded in part or from bad data, the values are each held once.
    if (a_rSerializer.IsLoading())
        _zDropNullAndRepeatedPointers(m_vpValues);
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
