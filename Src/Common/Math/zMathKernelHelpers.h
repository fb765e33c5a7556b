#pragma once

// Kernel helpers the math code needs before the kernel offers them. Each keeps the
// kernel's name and contract, so that it can be deleted here once its kernel twin
// lands and the includes point there instead.

#include "Kernel/zAssert.h"
#include "Kernel/zCColor.h"
#include "Kernel/zTypes.h"

#include <cstring>

inline float zAbs(float a_fVal)
{
    return a_fVal < 0.0f ? -a_fVal : a_fVal;
}

// On ties the second argument is returned.
template <class T>
constexpr const T& zMin(const T& a_rtVal1, const T& a_rtVal2)
{
    return a_rtVal1 < a_rtVal2 ? a_rtVal1 : a_rtVal2;
}
template <class T>
constexpr const T& zMax(const T& a_rtVal1, const T& a_rtVal2)
{
    return a_rtVal1 > a_rtVal2 ? a_rtVal1 : a_rtVal2;
}

template <class T>
constexpr bool zIsClamped(const T& a_rtMin, const T& a_rtVal, const T& a_rtMax)
{
    return a_rtMin <= a_rtVal && a_rtVal <= a_rtMax;
}

template <class T>
constexpr bool zIsClamped01(const T& a_rtVal)
{
    return T(0) <= a_rtVal && a_rtVal <= T(1);
}

inline bool zIsAligned(const void* a_pVal, zSizeT a_stAlignment)
{
    return (reinterpret_cast<zPtrInt>(a_pVal) & zPtrInt(a_stAlignment - 1)) == 0;
}

// Byte comparison: a float -0 differs from +0.
inline bool zMemEq(const void* a_pSrc1, const void* a_pSrc2, zUInt64 a_u64Size)
{
    zASSERT_NOT_NULL(a_pSrc1);
    zASSERT_NOT_NULL(a_pSrc2);
    if (a_pSrc1 == nullptr || a_pSrc2 == nullptr)
        return a_pSrc1 == a_pSrc2;
    return std::memcmp(a_pSrc1, a_pSrc2, zSizeT(a_u64Size)) == 0;
}

// 0 inside the radius, the value unchanged outside it.
inline float zDeadZone0(float a_fVal, float a_fRadius)
{
    zASSERT(a_fRadius >= 0.0f);
    return zAbs(a_fVal) <= a_fRadius ? 0.0f : a_fVal;
}

// -max at or below -max, else the smaller of max and the value.
inline float zClampAround0(float a_fVal, float a_fMax)
{
    zASSERT(a_fMax >= 0.0f);
    return a_fVal <= -a_fMax ? -a_fMax : zMin(a_fMax, a_fVal);
}

namespace zMath
{
// One step covering power / (power + 1) of the remaining distance; never overshoots.
inline float IterativeAsymptote(float a_fVal, float a_fTarget, float a_fPower)
{
    zASSERT(a_fPower >= 0.0f);
    return a_fVal + (a_fTarget - a_fVal) * a_fPower / (a_fPower + 1.0f);
}
} // namespace zMath

template <class t_EnumStruct, class T>
typename t_EnumStruct::EType zEnumStructCast(T a_tVal)
{
    zAssertion::TestIntGt(zInt(a_tVal), -1, "zInt(a_tVal)", "-1", zCODE_REF);
    zAssertion::TestIntGt(zInt(t_EnumStruct::_Count), zInt(a_tVal), "zInt(t_EnumStruct::_Count)", "zInt(a_tVal)",
                          zCODE_REF);
    return typename t_EnumStruct::EType(a_tVal);
}

// A range-checked row of a table indexed by an enumeration value; an out-of-range
// value reads the first row.
template <class t_EnumStruct, class T, zSizeT N>
const T& zEnumStructArray(zUInt a_uVal, const T (&a_atTable)[N])
{
    static_assert(N == zSizeT(t_EnumStruct::_Count), "one row per value");
    zASSERT_OP_AS(a_uVal, <, zUInt(t_EnumStruct::_Count), "a_uVal", "zUInt(t_EnumStruct::_Count)");
    return a_atTable[a_uVal < N ? a_uVal : 0];
}

// Minimum then maximum; the setters keep min <= max checked.
template <class T>
class zCTInterval
{
public:
    void SetMin(const T& a_tMin)
    {
        zASSERT_LE(a_tMin, m_tMax);
        m_tMin = a_tMin;
    }
    void SetMax(const T& a_tMax)
    {
        zASSERT_LE(m_tMin, a_tMax);
        m_tMax = a_tMax;
    }
    void SetMinAndMax(const T& a_tMin, const T& a_tMax)
    {
        zASSERT_LE(a_tMin, a_tMax);
        m_tMin = a_tMin;
        m_tMax = a_tMax;
    }
    const T& GetMin() const { return m_tMin; }
    const T& GetMax() const { return m_tMax; }

    T m_tMin{};
    T m_tMax{};
};
