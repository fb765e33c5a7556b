#pragma once

// An owned, ordered list of run-time objects, kept in line with a settings group
// by zIRsSettingsGroup::SyncRuntimePool. Derived pools hear every object that
// joins or leaves (to attach it to a scene node or a render layer). Pools are not
// copied.

#include "Basis/zIRsRuntime.h"
#include "Kernel/zCTVector.h"

// Visits run-time objects: true to go on, false to stop.
class zIRsRuntimeTraverser
{
public:
    virtual ~zIRsRuntimeTraverser() = default;
    virtual bool Traverse(zIRsRuntime& a_rRuntime) = 0;
};

class zCRsRuntimePool
{
public:
    zCRsRuntimePool() = default;
    zCRsRuntimePool(const zCRsRuntimePool&) = delete;
    zCRsRuntimePool& operator=(const zCRsRuntimePool&) = delete;
    // Clear.
    virtual ~zCRsRuntimePool();

    // Takes ownership; an object the pool already holds fails an assertion and is
    // not added again.
    void Add(zIRsRuntime& a_rVal);
    // Each object in order: RuntimeRemove, unbound from its settings, destroyed.
    void Clear();
    // False as soon as the traverser says stop; true when every object was visited.
    bool Traverse(zIRsRuntimeTraverser& a_rTraverser);
    zUInt GetLength() const { return m_vpObjects.GetLength(); }

    zCTVector<zIRsRuntime*> m_vpObjects;

protected:
    // Just before an object joins, and for each object that leaves.
    virtual void RuntimeAdd(zIRsRuntime& a_rVal);
    virtual void RuntimeRemove(zIRsRuntime& a_rVal);
};

// A pool of run-time objects of one interface T.
template <class T>
class zCTRsRuntimePool : public zCRsRuntimePool
{
public:
    T& Get(zUInt a_uIndex) const { return static_cast<T&>(*m_vpObjects[a_uIndex]); }
};
