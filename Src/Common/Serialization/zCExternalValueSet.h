#pragma once

// External values for one target class, with parent sets whose values apply
// where the set has none of its own. The set owns its values; parents are
// neither owned nor saved (their owner links them again after loading).

#include "Kernel/zCTVector.h"
#include "Serialization/zCExternalValue.h"

class zCExternalValueSet : public zISerializable
{
    zMETA_CLASS(zCExternalValueSet, zISerializable, 1869) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCExternalValueSet() = default;
    // A set is not copy-constructed: its values have one owner.
    zCExternalValueSet(const zCExternalValueSet&) = delete;
    // What reflection writes into a set: its own values are deleted, the target
    // class id is copied, the parents (not owned) are shared, and each value with
    // a field is copied into a value of this set's own.
    zCExternalValueSet& operator=(const zCExternalValueSet& a_rSrc);
    // Deletes no value: the owner empties the set with Clear first.
    ~zCExternalValueSet() override = default;

    // Only while the set has neither values nor parents.
    void SetTargetMetaClassId(zUInt32 a_uId);
    zUInt32 GetTargetMetaClassId() const { return m_uTargetMetaClassId; }
    // The class, or one of its super classes, is the target class.
    bool CanApplyToMetaClass(const zIMetaClass& a_rMetaClass) const;

    // The set takes the value; one value per field.
    void _AddValue(zCExternalValue& a_rValue);
    bool HasValueInThis(zUInt32 a_uFieldId) const { return FindValueInThis(a_uFieldId) != nullptr; }
    zCExternalValue* FindValueInThis(zUInt32 a_uFieldId) const;
    // Each parent in order, its own values and then its parents: the first found.
    zCExternalValue* FindValueInParents(zUInt32 a_uFieldId) const;
    zCExternalValue* FindValue(zUInt32 a_uFieldId) const;
    bool ContainsValue(const zCExternalValue* a_pValue) const
    {
        return m_vpValues.Contains(const_cast<zCExternalValue*>(a_pValue));
    }
    // An own copy of the inherited value of the field, which must have one; null
    // otherwise.
    zCExternalValue* CopyValueFromParent(zUInt32 a_uFieldId);
    const zCTVector<zCExternalValue*>& GetValues() const { return m_vpValues; }

    // The parent must not make a cycle.
    void AddParent(zCExternalValueSet& a_rParent);
    bool HasParent(const zCExternalValueSet* a_pParent) const
    {
        return m_vpParents.Contains(const_cast<zCExternalValueSet*>(a_pParent));
    }
    bool HasAncestor(const zCExternalValueSet& a_rSet) const;
    void ClearParents() { m_vpParents.Clear(); }
    const zCTVector<zCExternalValueSet*>& GetParents() const { return m_vpParents; }

    // The values to write, nearest definition of each field first: the own values,
    // then those of the direct parents in order. Values that cannot be applied are
    // passed over.
    void CollectValuesToApply(zCTVector<const zCExternalValue*>& a_rvpValues) const;
    // The object must be of the target class or derived from it.
    void ApplyValuesTo(void* a_pObject) const;
    // The target class's own fields that have no own value, in registration order.
    void CollectFieldsWithoutValue(zCTVector<const zIMetaField*>& a_rvpFields) const;

    void ClearValues();
    // Parents stay.
    void Clear();

    zCStatus Serialize(zISerializer& a_rSerializer) override;

private:
    // The set takes a new value of the same field holding a copy of the value's;
    // null when the value has no field.
    zCExternalValue* _AddCopyOf(const zCExternalValue& a_rValue);

    zUInt32 m_uTargetMetaClassId = 0;
    zCTVector<zCExternalValueSet*> m_vpParents;
    zCTVector<zCExternalValue*> m_vpValues;
};
