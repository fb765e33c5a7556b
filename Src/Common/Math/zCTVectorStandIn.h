#pragma once

// A growable array with the names of the kernel's zCTVector, for the polylines
// and height maps until that container lands; then this header goes and the
// users switch to zCTVector. Only what they call is here.

#include "Kernel/zAssert.h"

#include <vector>

template <class T>
class zCTVectorStandIn
{
public:
    zUInt GetLength() const { return zUInt(m_vtItems.size()); }
    bool IsEmpty() const { return m_vtItems.empty(); }
    bool IsNotEmpty() const { return !m_vtItems.empty(); }

    T& operator[](zUInt a_uIndex)
    {
        zASSERT_LT(a_uIndex, GetLength());
        return m_vtItems[a_uIndex];
    }
    const T& operator[](zUInt a_uIndex) const
    {
        zASSERT_LT(a_uIndex, GetLength());
        return m_vtItems[a_uIndex];
    }
    T* GetData() { return m_vtItems.data(); }
    const T* GetData() const { return m_vtItems.data(); }
    T& GetLast()
    {
        zASSERT(IsNotEmpty());
        return m_vtItems.back();
    }
    const T& GetLast() const
    {
        zASSERT(IsNotEmpty());
        return m_vtItems.back();
    }

    T& Add(const T& a_rtVal)
    {
        m_vtItems.push_back(a_rtVal);
        return m_vtItems.back();
    }
    // Before the index; the length appends.
    T& InsertAt(zUInt a_uIndex, const T& a_rtVal)
    {
        zASSERT_LE(a_uIndex, GetLength());
        if (a_uIndex > GetLength())
            a_uIndex = GetLength();
        return *m_vtItems.insert(m_vtItems.begin() + a_uIndex, a_rtVal);
    }
    void RemoveAt(zUInt a_uIndex)
    {
        zASSERT_LT(a_uIndex, GetLength());
        if (a_uIndex < GetLength())
            m_vtItems.erase(m_vtItems.begin() + a_uIndex);
    }
    // New elements are value-initialised (zero for plain values).
    void Resize(zUInt a_uLength) { m_vtItems.resize(a_uLength); }
    void Assign(const T* a_ptVals, zUInt a_uCount) { m_vtItems.assign(a_ptVals, a_ptVals + a_uCount); }
    // Releases the storage.
    void Free() { std::vector<T>().swap(m_vtItems); }

private:
    std::vector<T> m_vtItems;
};
