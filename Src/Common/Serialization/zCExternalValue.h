#pragma once

// A value for one reflected field of some class, kept outside any object of that
// class: the field and an owned copy of the value, written into an object on
// demand.

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaField.h"
#include "Serialization/zISerializable.h"

class zCExternalValue : public zISerializable
{
    zMETA_CLASS(zCExternalValue, zISerializable, 1868) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCExternalValue() = default;
    zCExternalValue(const zCExternalValue&) = default;
    zCExternalValue& operator=(const zCExternalValue&) = default;

    // The value becomes a new default value of the field's type.
    void SetMetaField(const zIMetaField& a_rField);
    const zIMetaField* GetMetaField() const { return m_pMetaField; }
    zUInt32 GetMetaFieldId() const { return m_pMetaField != nullptr ? m_pMetaField->GetId() : 0; }
    // An owned copy; the variant must hold a value.
    void SetValue(const zCVariant& a_rvValue);
    const zCVariant& GetValue() const { return m_oValue; }
    // A field is set and the value is of exactly the field's type.
    bool CanBeApplied() const;
    // The whole value, written through the field.
    void ApplyTo(void* a_pObject) const;
    // The field is saved as its id and the id of the class that declares it.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

private:
    const zIMetaField* m_pMetaField = nullptr;
    zCVariant m_oValue;
};

// Whether a field can take an external value: a whole value of a native class.
bool IsExternalValueField(const zIMetaField& a_rField);
