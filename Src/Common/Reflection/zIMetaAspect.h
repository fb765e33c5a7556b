#pragma once

// A named group of adapters: one editable view of a value. Every root class owns
// one aspect, its default aspect, created when the class is initialised. An
// aspect may stand for several instances of its adapters on one value (the ends
// of an arc, the nodes of a graph) and list child values with their own aspects.

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaMember.h"

class zIMetaField;
class zIMetaAspect;
class zCSubject;
class zCMetaClass;

// A child value of an aspect's instance: the value, its aspect and its instance index.
struct zSAdapterChild
{
    zCVariant m_vAdapted;
    const zIMetaAspect* m_pAspect = nullptr;
    zUInt32 m_uAspectIndex = 0;
};

class zIMetaAspect : public zIMetaMember
{
public:
    zIMetaAspect() : zIMetaMember(false, false) {}

    zUInt GetItemType() const override { return Aspect; }

    // One instance and no children unless the aspect says otherwise.
    virtual zUInt GetAdaptersCount(const zCVariant& /*a_rvAdapted*/) const { return 1; }
    virtual void CollectAdapterChildren(const zCSubject& /*a_rSubject*/,
                                        zCTVector<zSAdapterChild>& /*a_rvChildren*/) const
    {
    }
    virtual bool UsesField(const zIMetaField& /*a_rField*/) const { return false; }
    // Told by the class that adds it; an aspect with adapters registers them there.
    virtual void SetClass(zCMetaClass* /*a_pClass*/) {}

    // The children as subjects, appended to a_rvSubjects; each child must hold a
    // value and name an instance its aspect has.
    void GetAdapterChildren(const zCSubject& a_rSubject, zCTVector<zCSubject>& a_rvSubjects) const;

    bool IsDefault() const { return m_bIsDefault; }
    void SetDefault(bool a_bVal) { m_bIsDefault = a_bVal; }

    // What a type without a default aspect answers, after the "Null reference
    // required" report: a plain aspect that belongs to no class.
    static zIMetaAspect& _GetNullAspect();

protected:
    bool m_bIsDefault = false;
};
