#pragma once

// Conversions between normalised floats ([0, 1] or [-1, 1]) and 8- and 16-bit
// integers, as stored in vertex colours, packed normals and quantized values.
// Results past a bound give the bound exactly.

#include "Kernel/zMathHelpers.h"

#include <bit>

namespace _zNormalized
{
// Into [0, 1], NaN giving 0, so that the integer conversion stays defined.
inline float Clamp01(float a_fValue)
{
    return a_fValue > 0.0f ? (a_fValue < 1.0f ? a_fValue : 1.0f) : 0.0f;
}
} // namespace _zNormalized

// Truncated toward zero; the value must lie in [0, 1].
inline zUInt8 zUnsignedNormalizedToUInt8(float a_fValue)
{
    zASSERT(zIsClamped(0.0f, a_fValue, 1.0f));
    return zUInt8(_zNormalized::Clamp01(a_fValue) * 255.0f);
}
inline zUInt16 zUnsignedNormalizedToUInt16(float a_fValue)
{
    zASSERT(zIsClamped(0.0f, a_fValue, 1.0f));
    return zUInt16(_zNormalized::Clamp01(a_fValue) * 65535.0f);
}
// Any value: truncated, then clamped to 0..255.
inline zUInt8 zUnsignedNormalizedToUInt8Clamped(float a_fValue)
{
    return zUInt8(_zNormalized::Clamp01(a_fValue) * 255.0f);
}

inline float zUInt8ToUnsignedNormalized(zUInt8 a_uValue)
{
    return float(a_uValue) / 255.0f;
}
inline float zInt8ToSignedNormalized(zInt8 a_iValue)
{
    return zClamp(float(a_iValue) * 2.0f / 255.0f, -1.0f, 1.0f);
}
inline float zUInt8ToSignedNormalized(zUInt8 a_uValue)
{
    return zClamp(float(a_uValue) * 2.0f / 255.0f - 1.0f, -1.0f, 1.0f);
}
inline float zUInt16ToUnsignedNormalized(zUInt16 a_uValue)
{
    return float(a_uValue) / 65535.0f;
}
inline float zUInt16ToSignedNormalized(zUInt16 a_uValue)
{
    return zClamp(float(a_uValue) * 2.0f / 65535.0f - 1.0f, -1.0f, 1.0f);
}
inline float zInt16ToSignedNormalized(zInt16 a_iValue)
{
    return zClamp((float(a_iValue) + 32768.0f) * 2.0f / 65535.0f - 1.0f, -1.0f, 1.0f);
}

inline float zBoolToUnsignedNormalized(bool a_bValue)
{
    return a_bValue ? 1.0f : 0.0f;
}
inline float zBoolToSignedNormalized(bool a_bValue)
{
    return a_bValue ? 1.0f : -1.0f;
}

// The 32 bits of a float and back.
inline zUInt32 zFloatAsUInt(float a_fValue)
{
    return std::bit_cast<zUInt32>(a_fValue);
}
inline float zUIntAsFloat(zUInt32 a_uValue)
{
    return std::bit_cast<float>(a_uValue);
}
