#pragma once

// The kernel's small scalar functions: magnitude, minimum and maximum, clamping,
// dead zones, asymptotic steps, easing, angle wrapping and alignment. Misuse is
// reported through assertions; every function returns a value all the same.

#include "Kernel/zAssert.h"
#include "Kernel/zMemory.h"

#include <cmath>

template <class T>
constexpr T zAbs(T a_tVal)
{
    return a_tVal < T(0) ? -a_tVal : a_tVal;
}

// Of two values; on ties the second argument is returned.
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

// Of three and four values, folded pairwise from the left.
constexpr float zMin(float a_fVal1, float a_fVal2, float a_fVal3)
{
    return zMin(zMin(a_fVal1, a_fVal2), a_fVal3);
}
constexpr float zMax(float a_fVal1, float a_fVal2, float a_fVal3)
{
    return zMax(zMax(a_fVal1, a_fVal2), a_fVal3);
}
constexpr float zMin(float a_fVal1, float a_fVal2, float a_fVal3, float a_fVal4)
{
    return zMin(zMin(a_fVal1, a_fVal2), zMin(a_fVal3, a_fVal4));
}
constexpr float zMax(float a_fVal1, float a_fVal2, float a_fVal3, float a_fVal4)
{
    return zMax(zMax(a_fVal1, a_fVal2), zMax(a_fVal3, a_fVal4));
}
constexpr zUInt8 zMin(zUInt8 a_uVal1, zUInt8 a_uVal2, zUInt8 a_uVal3, zUInt8 a_uVal4)
{
    return zMin(zMin(a_uVal1, a_uVal2), zMin(a_uVal3, a_uVal4));
}
constexpr zUInt8 zMax(zUInt8 a_uVal1, zUInt8 a_uVal2, zUInt8 a_uVal3, zUInt8 a_uVal4)
{
    return zMax(zMax(a_uVal1, a_uVal2), zMax(a_uVal3, a_uVal4));
}

// The indices (0 to 2) of the smallest and of the largest of three values; ties
// keep the lower index.
constexpr void zMinMaxIndex(float a_fVal0, float a_fVal1, float a_fVal2, zInt& a_riMinIndex, zInt& a_riMaxIndex)
{
    const float afVals[3] = {a_fVal0, a_fVal1, a_fVal2};
    a_riMinIndex = 0;
    a_riMaxIndex = 0;
    for (zInt iIndex = 1; iIndex < 3; ++iIndex)
    {
        if (afVals[iIndex] < afVals[a_riMinIndex])
            a_riMinIndex = iIndex;
        if (afVals[iIndex] > afVals[a_riMaxIndex])
            a_riMaxIndex = iIndex;
    }
}

// The lower bound below it, the upper bound above it, else the value.
template <class T>
constexpr T zClamp(T a_tVal, T a_tMin, T a_tMax)
{
    return a_tVal < a_tMin ? a_tMin : (a_tVal > a_tMax ? a_tMax : a_tVal);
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

// Neither NaN nor infinite.
inline bool zFloatIsValid(float a_fVal)
{
    return std::isfinite(a_fVal);
}

// The value clamped to [-max, max].
inline float zClampAround0(float a_fVal, float a_fMax)
{
    zASSERT(a_fMax >= 0.0f);
    return a_fVal <= -a_fMax ? -a_fMax : zMin(a_fMax, a_fVal);
}

// 0 when the radius reaches the value's magnitude, else the value unchanged.
inline float zDeadZone0(float a_fVal, float a_fRadius)
{
    zASSERT(a_fRadius >= 0.0f);
    return zAbs(a_fVal) <= a_fRadius ? 0.0f : a_fVal;
}

// Smooth in and out over [0, 1]: 0 at 0, 1/2 at 1/2, 1 at 1, flat at both ends.
inline float zEaseInOutValue01(float a_fVal)
{
    zASSERT(zIsClamped01(a_fVal));
    return zClamp((std::cos((a_fVal - 1.0f) * zCt::fPi) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

// The value rounded up to a power-of-two alignment.
template <class T>
constexpr T zAlignUp(T a_tVal, T a_tAlign)
{
    return (a_tVal + a_tAlign - 1) & (T(0) - a_tAlign);
}

// Zero-fills a record of fixed size and returns it.
template <class T>
T& zMemZeroT(T& a_rtRecord)
{
    zMemZero(&a_rtRecord, sizeof(T));
    return a_rtRecord;
}

namespace zMath
{
// One step covering power / (power + 1) of the remaining distance: power 0 never
// moves, 1 halves the distance, large powers almost reach the target.
inline float IterativeAsymptote(float a_fVal, float a_fTarget, float a_fPower)
{
    zASSERT(a_fPower >= 0.0f);
    return a_fVal + (a_fTarget - a_fVal) * a_fPower / (a_fPower + 1.0f);
}

// Brings an angle into [-pi, pi) by whole turns (pi itself becomes -pi).
inline float WrapAngle(float a_fAngle)
{
    // Far from the range a step of 2 pi no longer changes the float: reduce with a
    // remainder first so that the loops below end (NaN and infinities pass through).
    if (!(std::fabs(a_fAngle) < 64.0f * zCt::f2Pi))
    {
        if (!std::isfinite(a_fAngle))
            return a_fAngle;
        a_fAngle = std::fmod(a_fAngle, zCt::f2Pi);
    }
    if (a_fAngle >= zCt::fPi)
    {
        while (a_fAngle >= zCt::fPi)
            a_fAngle -= zCt::f2Pi;
    }
    else
    {
        while (a_fAngle < -zCt::fPi)
            a_fAngle += zCt::f2Pi;
    }
    return a_fAngle;
}
} // namespace zMath
