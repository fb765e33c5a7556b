#include "Serialization/zCExternalValue.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

void zCExternalValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 0);
    zMETA_ATTRIBUTE(1877, m_oValue)._SetFlagTrue(zIMetaItem::eFlagReadOnly);
}

void zCExternalValue::SetMetaField(const zIMetaField& a_rField)
{
    m_pMetaField = &a_rField;
    const zIMetaType* pType = a_rField.GetType();
    void* pValue = pType != nullptr ? pType->CreateObject() : nullptr;
    if (pValue != nullptr)
        m_oValue.Set(pValue, pType, true);
    else
        m_oValue.Clear();
}

void zCExternalValue::SetValue(const zCVariant& a_rvValue)
{
    m_oValue.CopyFrom(a_rvValue);
}

bool zCExternalValue::CanBeApplied() const
{
    return m_pMetaField != nullptr && m_oValue.IsConstructed() && &m_oValue.GetType() == m_pMetaField->GetType();
}

void zCExternalValue::ApplyTo(void* a_pObject) const
{
    zASSERT_NOT_NULLPTR(m_pMetaField);
    if (m_pMetaField != nullptr) [[likely]]
        m_pMetaField->SetValue(a_pObject, m_oValue, zIMetaField::mc_uInvalidIndex, 0);
}

zCStatus zCExternalValue::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    zUInt32 uFieldId = 0;
    zUInt32 uClassId = 0;
    if (a_rSerializer.IsSaving())
    {
        // A value without field could not be read back.
        if (m_pMetaField == nullptr || m_pMetaField->GetClass() == nullptr)
            return _zStartError(zCODE_REF, "Cannot save an external value without field");
        uFieldId = m_pMetaField->GetId();
        uClassId = m_pMetaField->GetClass()->GetId();
    }
    if (a_rSerializer.Serialize(uFieldId, "").IsFailure() || a_rSerializer.Serialize(uClassId, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading())
    {
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(uClassId);
        if (pClass == nullptr)
            return _zStartError(zCODE_REF, zCTString<char>("Could not find metaclass with Id {0}", uClassId));
        const zIMetaField* pField = pClass->FindField(uFieldId, true);
        if (pField == nullptr)
            return _zStartError(
                zCODE_REF, zCTString<char>("Could not find field {0} in metaclass {1}", uFieldId, pClass->GetName()));
        m_pMetaField = pField;
    }
    if (a_rSerializer.SerializeValue(m_oValue, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    // A value of another type than its field's would be passed over when applied:
    // the stored data is wrong, and says so now.
    if (a_rSerializer.IsLoading() && m_oValue.IsConstructed() && m_pMetaField->GetType() != nullptr &&
        !CanBeApplied())
    {
        zCTString<char> sHeld;
        zCTString<char> sExpected;
        m_oValue.GetType().AppendName(sHeld);
        m_pMetaField->GetType()->AppendName(sExpected);
        return _zStartError(zCODE_REF,
                            zCTString<char>("External value of field {0} holds a {1} where a {2} is expected",
                                            m_pMetaField->GetName(), sHeld, sExpected));
    }
    return zSuccess;
}

bool IsExternalValueField(const zIMetaField& a_rField)
{
    const zIMetaType* pType = a_rField.GetType();
    return !a_rField.IsIndexed() && pType != nullptr && pType->GetItemType() == zIMetaItem::Class &&
           static_cast<const zIMetaClass*>(pType)->IsNative();
}
