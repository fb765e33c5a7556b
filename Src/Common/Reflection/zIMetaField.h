#pragma once

// The base of the members that stand for a value of an object: attributes
// (stored data members) and properties (getter and setter). Values are read and
// written through variants, the whole value (element index mc_uInvalidIndex) or
// one element of an indexed field. A field owns its constraints, run on a copy of
// every value before it is written, and its adapters (in its user data, keyed by
// the access class they hand out). It sits in its class's field list, newest
// first, and is edited through the class's default aspect.

#include "Kernel/zCTTinyNodeList.h"
#include "Kernel/zCUnitConvert.h"
#include "Reflection/zIMetaConstraint.h"
#include "Reflection/zIMetaMember.h"

class zIMetaAspect;
class zIMetaAdapter;
class zCVariant;
class zCRecSubject;

class zIMetaField : public zIMetaMember, public zCTTinyNode<zIMetaField, 0>
{
public:
    static constexpr zUInt32 mc_uInvalidIndex = 0xFFFFFFFFu;
    // Bit of m_uFlags: the field is written by the reflection-driven serializer.
    static constexpr zUInt eFlagSerialized = 4;

    // Fields set the first construction flag; the second is the kind's.
    zIMetaField(bool a_bConstructionFlag2, bool a_bSerialized);
    ~zIMetaField() override;

    // Also deletes the constraints.
    void Clear() override;

    virtual bool IsIndexed() const { return false; }
    // The number of elements in that object; no limit in the base.
    virtual zUInt32 _GetIndexMax(const void* /*a_pObject*/) const { return mc_uInvalidIndex; }
    virtual void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                           zUInt32 a_uAspectIndex) const = 0;
    virtual void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                           zUInt32 a_uAspectIndex) const = 0;
    virtual bool _CanSetValue() const { return true; }

    void GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex = mc_uInvalidIndex,
                  zUInt32 a_uAspectIndex = 0) const;
    // The constraints run on a copy: the caller's variant is never changed.
    void SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex = mc_uInvalidIndex,
                  zUInt32 a_uAspectIndex = 0) const;
    // Whether the field holds the value in the object of every subject's parent
    // (an editor selection); subjects without a parent or object are skipped.
    bool AreAllValuesEqualTo(const zCTBuffer<zCRecSubject>& a_rvSubjects, const zCVariant& a_rValue) const;
    bool CanSetValue() const { return !_GetFlag(eFlagReadOnly) && _CanSetValue(); }
    zUInt32 GetIndexMax(const void* a_pObject) const { return _GetIndexMax(a_pObject); }

    zIMetaAspect* GetAspect() const { return m_pAspect; }
    void SetAspect(zIMetaAspect* a_pAspect) { m_pAspect = a_pAspect; }
    bool IsReadOnly() const { return _GetFlag(eFlagReadOnly); }

    // The field owns the adapter from now on, keyed by the id of the adapter's
    // access class (one adapter per access kind); the adapter must not have an
    // aspect yet and takes the default aspect of the field's value type.
    void AddAdapter(zIMetaAdapter& a_rAdapter, zIMetaAspect* a_pAspect = nullptr);
    // The adapter for that access class when it sits in a default aspect; null otherwise.
    zIMetaAdapter* GetAdapter(zUInt32 a_uAccessClassId) const;
    // The access of the first adapter under that access class id when it sits in
    // the given aspect (the default aspect when none is given); null otherwise.
    void* GetAccess(zUInt32 a_uAccessClassId, const zIMetaAspect* a_pAspect = nullptr) const;

    // The unit values are computed in; shown in its dimension's default unit when
    // that is another one.
    void SetUnit(const zCUnit& a_rUnit) { m_oUnitConvert.SetComputeUnit(a_rUnit); }
    const zCUnitConvert& GetUnitConvert() const { return m_oUnitConvert; }

    // The field owns the constraint; returns the field for chaining at registration.
    zIMetaField& AddConstraint(zIMetaConstraint& a_rConstraint);
    const zCTVector<zIMetaConstraint*>& GetConstraints() const { return m_vpConstraints; }
    // Each constraint in turn clamps the value in place; none refuses it.
    void Constrain(zCVariant& a_rValue) const;

protected:
    void _DeleteConstraints();

    zIMetaAspect* m_pAspect = nullptr;
    zCUnitConvert m_oUnitConvert;
    zCTVector<zIMetaConstraint*> m_vpConstraints;
};
