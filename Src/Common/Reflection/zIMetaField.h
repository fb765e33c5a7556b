#pragma once

// The base of the members that stand for a value of an object: attributes
// (stored data members) and properties (getter and setter). A field sits in its
// class's field list, newest first, and is edited through the class's default
// aspect unless told otherwise. Its value access comes with the members layer.

#include "Kernel/zCTTinyNodeList.h"
#include "Reflection/zIMetaMember.h"

class zIMetaAspect;
class zIMetaAdapter;

class zIMetaField : public zIMetaMember, public zCTTinyNode<zIMetaField, 0>
{
public:
    // Fields set the first construction flag; the second is the kind's.
    explicit zIMetaField(bool a_bConstructionFlag2) : zIMetaMember(true, a_bConstructionFlag2) {}

    zIMetaAspect* GetAspect() const { return m_pAspect; }
    void SetAspect(zIMetaAspect* a_pAspect) { m_pAspect = a_pAspect; }
    bool IsReadOnly() const { return _GetFlag(eFlagReadOnly); }

    // The field owns the adapter from now on, keyed by the id of the adapter's
    // access class (one adapter per access kind); the adapter must not have an
    // aspect yet and takes the given one.
    void AddAdapter(zIMetaAdapter& a_rAdapter, zIMetaAspect* a_pAspect = nullptr);

protected:
    zIMetaAspect* m_pAspect = nullptr;
};
