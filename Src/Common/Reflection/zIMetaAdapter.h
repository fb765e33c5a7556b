#pragma once

// A member that hands out one access interface (drawing, picking, listing the
// elements of a value...). It belongs to one aspect of its class and sits in the
// class's adapter list, newest first, or in a field's user data. An adapter
// answers which access interface it hands out by the interface's meta-class, and
// hands out the interface itself as an object of exactly that class.

#include "Kernel/zCTNodeListNode.h"
#include "Reflection/zIMetaMember.h"

class zIMetaAspect;

class zIMetaAdapter : public zIMetaMember, public zCTNodeListNode<zIMetaAdapter, 0>
{
public:
    zIMetaAdapter() : zIMetaMember(true, false) {}

    zUInt GetItemType() const override { return Adapter; }
    void Clear() override
    {
        zIMetaMember::Clear();
        m_pAspect = nullptr;
    }

    // The meta-class of the access interface type the adapter hands out.
    virtual const zIMetaClass* GetAccessClass() const = 0;
    // The access interface, an object of the access class.
    virtual void* GetAccess() const = 0;
    template <class T>
    T* GetAccessAs() const
    {
        return static_cast<T*>(GetAccess());
    }

    zIMetaAspect* GetAspect() const { return m_pAspect; }
    bool HasAspect() const { return m_pAspect != nullptr; }
    void SetAspect(zIMetaAspect* a_pAspect) { m_pAspect = a_pAspect; }

protected:
    zIMetaAspect* m_pAspect = nullptr;
};
