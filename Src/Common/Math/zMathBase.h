#pragma once

#include <cmath>

// The math core's scalar conventions: relative tolerances and the exponential
// approach shared by the vector types. Units are metres, radians and
// seconds; the tolerances live in zCt. The math types carry no reflection or
// serialization code: both are declared from outside, by their reflection
// registration.

#include "Kernel/zCast.h"
#include "Kernel/zEnumStruct.h"
#include "Kernel/zMathHelpers.h"
#include "Kernel/zMemory.h"
#include "Kernel/zCColor.h"

#include <bit>

// The power of two at or below the magnitude divided by 2^14, plus one unit in the
// last place; works on the exponent bits only. 0 gives the smallest positive float.
inline float zComputeRelativeEpsilon(float a_fMagnitude)
{
    const zInt iExponent = zInt((std::bit_cast<zUInt32>(a_fMagnitude) >> 23) & 0xFF) - 14;
    const zUInt32 uExponent = zUInt32(iExponent < 0 ? 0 : iExponent);
    return std::bit_cast<float>((uExponent << 23) + 1u);
}

// One step of an exponential approach; a rate of 0 jumps to the target.
inline float zSmoothTowards(float a_fCurrent, float a_fTarget, float a_fRate, float a_fDeltaTime, float a_fSnapDistance)
{
    if (a_fRate == 0.0f || a_fSnapDistance > zAbs(a_fCurrent - a_fTarget))
        return a_fTarget;
    const float fStep = a_fRate * a_fDeltaTime;
    return (1.0f - fStep) * a_fCurrent + fStep * a_fTarget;
}

// Returns the smaller of a and b and stores the other; when a < b is false, b is
// returned and a stored.
inline float zMinMax(float a_fA, float a_fB, float& a_rfMax)
{
    if (a_fA < a_fB)
    {
        a_rfMax = a_fB;
        return a_fA;
    }
    a_rfMax = a_fA;
    return a_fB;
}

namespace zMath
{
// The low bound when the value is at or below it, otherwise min(high, value).
inline float ClampLowFirst(float a_fVal, float a_fLow, float a_fHigh)
{
    return a_fVal <= a_fLow ? a_fLow : zMin(a_fHigh, a_fVal);
}

// One axis of a box: moves both bounds by the same offset so that their middle is the centre.
inline void MoveBoundsCenter(float& a_rfMin, float& a_rfMax, float a_fCenter)
{
    const float fOffset = a_fCenter - (a_rfMin + a_rfMax) * 0.5f;
    a_rfMin += fOffset;
    a_rfMax += fOffset;
}

// One axis of a box: keeps the middle and moves each bound by half the size change.
inline void ResizeBoundsAroundCenter(float& a_rfMin, float& a_rfMax, float a_fSize)
{
    const float fHalfChange = (a_fSize - (a_rfMax - a_rfMin)) * 0.5f;
    a_rfMin -= fHalfChange;
    a_rfMax += fHalfChange;
}

// Picks the narrow or the wide spelling of a text form's pattern.
template <class t_Char>
constexpr const t_Char* SelectText(const char* a_szNarrow, const wchar_t* a_szWide)
{
    if constexpr (sizeof(t_Char) == 1)
        return a_szNarrow;
    else
        return a_szWide;
}
} // namespace zMath

#define zMATH_TEXT(t_Char, text) zMath::SelectText<t_Char>(text, L##text)

// Declares the "{}" format function of a math type for both output widths; the
// definition and its instances sit in the type's source file.
#define zMATH_DECLARE_FORMAT(t_Type, pfFormat)                                                                         \
    template <class t_Char>                                                                                            \
    void pfFormat(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);                      \
    template <class t_Char>                                                                                            \
    struct zSTStringFormat<t_Type, t_Char>                                                                             \
    {                                                                                                                  \
        static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &pfFormat<t_Char>;                                    \
    }

#define zMATH_INSTANTIATE_FORMAT(pfFormat)                                                                             \
    template void pfFormat<char>(const void*, zCTString<char>&, zITypeFormatParam&);                                   \
    template void pfFormat<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&)
