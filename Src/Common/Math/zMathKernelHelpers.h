#pragma once

// Kernel helpers the math code needs before the kernel offers them. Each keeps the
// kernel's name and contract, so that it can be deleted here once its kernel twin
// lands and the includes point there instead.

#include "Kernel/zAssert.h"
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

// Classes the kernel will own sit in this namespace and are brought in by name:
// once the kernel's twin is included too, the two names collide at compile time
// instead of meeting silently at link time.
namespace zMathStandIn
{
// A colour of four float channels; opaque white by default.
class zCColor
{
public:
    constexpr zCColor() = default;
    constexpr zCColor(float a_fR, float a_fG, float a_fB, float a_fA) : m_fR(a_fR), m_fG(a_fG), m_fB(a_fB), m_fA(a_fA)
    {
    }

    bool operator==(const zCColor& a_rVal) const
    {
        return m_fR == a_rVal.m_fR && m_fG == a_rVal.m_fG && m_fB == a_rVal.m_fB && m_fA == a_rVal.m_fA;
    }
    bool operator!=(const zCColor& a_rVal) const { return !(*this == a_rVal); }

    // Channel-wise (1 - t) a + t b, unclamped.
    static zCColor Lerp(const zCColor& a_rA, const zCColor& a_rB, float a_fT)
    {
        const float fS = 1.0f - a_fT;
        return zCColor(fS * a_rA.m_fR + a_fT * a_rB.m_fR, fS * a_rA.m_fG + a_fT * a_rB.m_fG,
                       fS * a_rA.m_fB + a_fT * a_rB.m_fB, fS * a_rA.m_fA + a_fT * a_rB.m_fA);
    }

    float m_fR = 1.0f;
    float m_fG = 1.0f;
    float m_fB = 1.0f;
    float m_fA = 1.0f;
};
} // namespace zMathStandIn

using zMathStandIn::zCColor;
