#pragma once

// A fixed array of t_uLength elements held inline, laid out exactly like a C
// array (no length field). Every indexed access is tested, in every build: these
// tables are small and an out-of-range index is always a bug of the caller.
//
// Serialization is not done here: the serialization module specialises
// zSTSerialize for zCTArrayBase and goes through the tested index operator.

#include "Kernel/zAssert.h"
#include "Kernel/zCTBuffer.h"

template <class t_Object, zUInt t_uLength>
class zCTArrayBase
{
    static_assert(t_uLength >= 1, "a fixed array holds at least one element");

public:
    zCTArrayBase() = default;
    zCTArrayBase(const zCTArrayBase& a_rVal) { *this = a_rVal; }

    zCTArrayBase& operator=(const zCTArrayBase& a_rVal)
    {
        for (zUInt uIndex = 0; uIndex < t_uLength; ++uIndex)
            m_atObjects[uIndex] = a_rVal[uIndex];
        return *this;
    }

    t_Object& operator[](zUInt a_uIndex)
    {
        if (a_uIndex >= t_uLength) [[unlikely]]
        {
            zAssertion::TestUIntGt(t_uLength, a_uIndex, "t_uLength", "a_uIndex", zCODE_REF);
            return m_atObjects[t_uLength - 1]; // stay inside the array
        }
        return m_atObjects[a_uIndex];
    }

    const t_Object& operator[](zUInt a_uIndex) const
    {
        if (a_uIndex >= t_uLength) [[unlikely]]
        {
            zAssertion::TestUIntGt(t_uLength, a_uIndex, "t_uLength", "a_uIndex", zCODE_REF);
            return m_atObjects[t_uLength - 1]; // stay inside the array
        }
        return m_atObjects[a_uIndex];
    }

    // The value is read again for every element: it may be one of them.
    void Fill(const t_Object& a_rtValue)
    {
        for (zUInt uIndex = 0; uIndex < t_uLength; ++uIndex)
            m_atObjects[uIndex] = a_rtValue;
    }

    bool AreAllEqual() const
    {
        for (zUInt uIndex = 0; uIndex < t_uLength; ++uIndex)
            for (zUInt uOther = uIndex + 1; uOther < t_uLength; ++uOther)
                if (!(m_atObjects[uIndex] == m_atObjects[uOther]))
                    return false;
        return true;
    }

    // The first equal element; *a_puIndex is left untouched when none is found.
    bool Find(const t_Object& a_rtValue, zUInt* a_puIndex = nullptr) const
    {
        return zCTBuffer<const t_Object>(m_atObjects, t_uLength).Find(a_rtValue, a_puIndex);
    }

    t_Object m_atObjects[t_uLength];
};
