#pragma once

// Intrusive reference counting: a counted object knows its owner, which is told
// when the count drops to zero and decides what becomes of the object (a resource
// library collects it for later release). Counts are plain counters: the pointers
// to one object are copied and released on one thread at a time.

#include "Kernel/zAssert.h"

class zCRefCountObject;

// The base of the counting pointers; the releasing pointer is handed to Release.
class zIRefCountPointer
{
};

class zIRefCountOwner
{
public:
    virtual ~zIRefCountOwner() = default;
    // The object is not destroyed by the call.
    virtual void ObjectRefCountReachedZero(zCRefCountObject& a_rObject) = 0;
};

class zCRefCountObject
{
public:
    zCRefCountObject() = default;
    explicit zCRefCountObject(zIRefCountOwner* a_pOwner) : m_pOwner(a_pOwner) {}
    // A copy is a new object: no reference, the same owner.
    zCRefCountObject(const zCRefCountObject& a_rVal) : m_pOwner(a_rVal.m_pOwner) {}
    zCRefCountObject& operator=(const zCRefCountObject&) { return *this; }

    zUInt GetRefCount() const { return m_uRefCount; }
    zIRefCountOwner* GetOwner() const { return m_pOwner; }
    void SetOwner(zIRefCountOwner* a_pOwner) { m_pOwner = a_pOwner; }

    void AddRef() { ++m_uRefCount; }
    // A count already at 0 is reported and left there.
    void Release(const zIRefCountPointer& a_rPointer)
    {
        (void)a_rPointer;
        zASSERT_OP_AS(m_uRefCount, >, 0u, "m_uRefCount", "0");
        if (m_uRefCount == 0) [[unlikely]]
            return;
        if (--m_uRefCount == 0 && m_pOwner != nullptr)
            m_pOwner->ObjectRefCountReachedZero(*this);
    }

    zUInt32 m_uRefCount = 0;
    zIRefCountOwner* m_pOwner = nullptr;
};
