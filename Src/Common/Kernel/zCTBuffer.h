#pragma once

// A view of a run of elements: a count and a pointer, owning nothing. Functions
// that only read or overwrite elements take one, so that a vector, part of a
// vector or any fixed run of memory can be passed alike. Indexing is not tested:
// the caller keeps indices below the length.

#include "Kernel/zAssert.h"
#include "Kernel/zDichotomy.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

// Assertion texts name the buffer as rThis.
#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

template <class t_Object>
class zCTBuffer
{
public:
    constexpr zCTBuffer() : m_uLength(0), m_atBuff(nullptr) {}
    constexpr zCTBuffer(t_Object* a_atBuff, zUInt a_uLength) : m_uLength(a_uLength), m_atBuff(a_atBuff) {}

    // Any buffer is also a buffer of const elements.
    template <class t_Other>
    requires std::is_same_v<const t_Other, t_Object> &&
        (!std::is_same_v<t_Other, t_Object>)constexpr zCTBuffer(const zCTBuffer<t_Other>& a_rVal)
        : m_uLength(a_rVal.m_uLength), m_atBuff(a_rVal.m_atBuff)
    {
    }

    zUInt GetLength() const { return m_uLength; }
    t_Object* GetBuffer() const { return m_atBuff; }
    bool IsEmpty() const { return m_uLength == 0; }
    bool IsNotEmpty() const { return m_uLength != 0; }

    t_Object& operator[](zUInt a_uIndex) { return m_atBuff[a_uIndex]; }
    const t_Object& operator[](zUInt a_uIndex) const { return m_atBuff[a_uIndex]; }

    t_Object& GetLast() { return m_atBuff[m_uLength - 1]; }
    const t_Object& GetLast() const { return m_atBuff[m_uLength - 1]; }

    zUInt GetIndex(const t_Object* a_ptObject) const { return zUInt(a_ptObject - m_atBuff); }

    bool Contains(const t_Object& a_rtValue) const { return Find(a_rtValue); }

    // The first equal element from index 0; *a_puIndex is left untouched when none is.
    bool Find(const t_Object& a_rtValue, zUInt* a_puIndex = nullptr) const
    {
        for (zUInt uIndex = 0; uIndex < m_uLength; ++uIndex)
        {
            if (m_atBuff[uIndex] == a_rtValue)
            {
                if (a_puIndex != nullptr)
                    *a_puIndex = uIndex;
                return true;
            }
        }
        return false;
    }

    // No two elements compare equal. Pointers and integers beyond a few elements
    // are checked on a sorted copy, so that the test stays n log n.
    bool AreAllUnique() const
    {
        using zTObject = std::remove_const_t<t_Object>;
        constexpr zUInt c_uPlainCheckMax = 16;
        if constexpr (std::is_pointer_v<zTObject> || std::is_integral_v<zTObject>)
        {
            if (m_uLength > c_uPlainCheckMax)
            {
                std::vector<zTObject> vtSorted(m_atBuff, m_atBuff + m_uLength);
                std::sort(vtSorted.begin(), vtSorted.end(), std::less<zTObject>());
                return std::adjacent_find(vtSorted.begin(), vtSorted.end()) == vtSorted.end();
            }
        }
        for (zUInt uIndex = 0; uIndex < m_uLength; ++uIndex)
            for (zUInt uOther = uIndex + 1; uOther < m_uLength; ++uOther)
                if (m_atBuff[uIndex] == m_atBuff[uOther])
                    return false;
        return true;
    }

    // Overwrites every element with the one at the same index in a_atVal.
    template <class t_Other>
    void AssignAllRange(const zCTBuffer<t_Other>& a_atVal)
    {
        if (m_uLength != a_atVal.GetLength()) [[unlikely]]
        {
            zAssertion::TestUIntEq((*this).m_uLength, a_atVal.GetLength(), true, "(*this).m_uLength",
                                   "a_atVal.GetLength()", zCODE_REF);
            return;
        }
        for (zUInt uIndex = 0; uIndex < m_uLength; ++uIndex)
            m_atBuff[uIndex] = a_atVal[uIndex];
    }

    // Where the value goes to keep the sorted buffer sorted: after every element
    // equal to it. The whole buffer is tested for order first, at every call.
    template <zTIsLessFunc<std::remove_const_t<t_Object>> t_pfIsLess>
    zUInt FindSortedInsertIndexT(const t_Object& a_rtValue) const
    {
        using zTObject = std::remove_const_t<t_Object>;
        if (m_uLength >= 2)
            zASSERT((zSTSort<zTObject, t_pfIsLess>::AreSorted(rThis.m_atBuff, rThis.m_uLength)));
        if (m_uLength == 0 || t_pfIsLess(a_rtValue, m_atBuff[0]))
            return 0;
        const zUInt uLEqIndex =
            zSTDichotomicSearch<zTObject, t_pfIsLess>::FindNearestLEq(a_rtValue, m_atBuff, m_uLength);
        zASSERT(uLEqIndex < rThis.m_uLength);
        return uLEqIndex + 1;
    }

    // The index of the last element not greater than the value (the first index
    // when all are greater); the buffer must not be empty.
    zUInt FindDichoNearestLEq(const t_Object&a_rtValue) const requires std::is_same_v < std::remove_const_t<t_Object>,
    float >
    {
        if (m_uLength == 0) [[unlikely]]
        {
            zAssertion::TestUIntEq((*this).m_uLength, 0, false, "(*this).m_uLength", "0", zCODE_REF);
            return 0;
        }
        return zSTDichotomicSearch<float, &zSTTypeLess<float>::IsLess>::FindNearestLEq(a_rtValue, m_atBuff, m_uLength);
    }

    zUInt m_uLength;
    t_Object* m_atBuff;
};

#pragma pop_macro("rThis")
