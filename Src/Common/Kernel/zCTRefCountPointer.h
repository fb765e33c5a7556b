#pragma once

// A counting pointer to an object whose class t_Base carries the zCRefCountObject
// base: each non-null pointer holds one reference.

#include "Kernel/zCRefCountObject.h"

template <class t_Object, class t_Base = t_Object>
class zCTRefCountPointer : public zIRefCountPointer
{
public:
    zCTRefCountPointer() = default;
    zCTRefCountPointer(t_Object* a_ptObject) : m_ptObject(a_ptObject)
    {
        if (m_ptObject != nullptr)
            _AddRef();
    }
    zCTRefCountPointer(const zCTRefCountPointer& a_rVal) : zCTRefCountPointer(a_rVal.m_ptObject) {}
    ~zCTRefCountPointer() { Reset(); }

    // The new object gains its reference before the held one loses its own, so
    // that assigning the held object again never lets its count reach zero.
    zCTRefCountPointer& operator=(t_Object* a_ptObject)
    {
        if (a_ptObject != nullptr)
            _Counted(a_ptObject).AddRef();
        if (m_ptObject != nullptr)
            _RemoveRef();
        m_ptObject = a_ptObject;
        return *this;
    }
    zCTRefCountPointer& operator=(const zCTRefCountPointer& a_rVal) { return *this = a_rVal.m_ptObject; }

    void Reset()
    {
        if (m_ptObject != nullptr)
            _RemoveRef();
        m_ptObject = nullptr;
    }

    t_Object* Get() const { return m_ptObject; }
    t_Object* operator->() const { return m_ptObject; }
    t_Object& operator*() const { return *m_ptObject; }
    bool IsNull() const { return m_ptObject == nullptr; }
    bool operator==(const zCTRefCountPointer& a_rVal) const { return m_ptObject == a_rVal.m_ptObject; }

    void _AddRef() const
    {
        zASSERT_NOT_NULL(m_ptObject);
        if (m_ptObject != nullptr) [[likely]]
            _Counted(m_ptObject).AddRef();
    }
    void _RemoveRef() const
    {
        zASSERT_NOT_NULL(m_ptObject);
        if (m_ptObject != nullptr) [[likely]]
            _Counted(m_ptObject).Release(*this);
    }

private:
    static zCRefCountObject& _Counted(t_Object* a_ptObject)
    {
        return static_cast<zCRefCountObject&>(static_cast<t_Base&>(*a_ptObject));
    }

    t_Object* m_ptObject = nullptr;
};
