#pragma once

// A vector kept in order under a predicate: elements are inserted after every
// element equal to them, so equal elements stay in insertion order. Read access
// goes through m_vObjects. The two integer parameters are part of the type's name
// only; they select nothing.

#include "Kernel/zCTVector.h"

#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

template <class t_Object, class t_Allocator = zCBasicAllocator, zInt t_iN1 = 0, zInt t_iN2 = 0,
          zTIsLessFunc<t_Object> t_pfIsLess = &zSTTypeLess<t_Object>::IsLess>
class zCTSortedVector
{
public:
    t_Object& AddCopy(const t_Object& a_rtValue)
    {
        return m_vObjects.InsertCopy(m_vObjects.template FindSortedInsertIndexT<t_pfIsLess>(a_rtValue), a_rtValue);
    }

    // The vector's own check, then the order.
    void SelfCheck() const
    {
        m_vObjects.SelfCheck();
        zASSERT((zSTSort<t_Object, t_pfIsLess>::AreSorted(rThis.m_vObjects.GetBuffer(), rThis.m_vObjects.GetLength())));
    }

    zUInt GetLength() const { return m_vObjects.GetLength(); }
    bool IsEmpty() const { return m_vObjects.IsEmpty(); }
    bool IsNotEmpty() const { return m_vObjects.IsNotEmpty(); }
    const t_Object* GetBuffer() const { return m_vObjects.GetBuffer(); }
    const t_Object& operator[](zUInt a_uIndex) const { return m_vObjects[a_uIndex]; }
    void RemoveAt(zUInt a_uIndex) { m_vObjects.RemoveAt(a_uIndex); }
    void Clear() { m_vObjects.Clear(); }

    zCTVector<t_Object, t_Allocator> m_vObjects;
};

#pragma pop_macro("rThis")
