#pragma once

// Fixed-width scalar names used across the engine. Widths are the ones the data
// formats and the code rely on, whatever the host's `long` or `wchar_t`.

#include <cstddef>
#include <cstdint>

using zInt8 = std::int8_t;
using zUInt8 = std::uint8_t;
using zInt16 = std::int16_t;
using zUInt16 = std::uint16_t;
using zInt32 = std::int32_t;
using zUInt32 = std::uint32_t;
using zInt64 = std::int64_t;
using zUInt64 = std::uint64_t;

using zInt = zInt32;
using zUInt = zUInt32;
using zSizeT = std::size_t;
using zPtrInt = std::intptr_t;
using zFloat = float;
using zDouble = double;

// Limits and markers shared by the whole code base.
struct zCt
{
    static constexpr zUInt uMax = 0xFFFFFFFFu; // "none" for unsigned indexes and positions
    static constexpr zUInt32 u32Max = 0xFFFFFFFFu;
    static constexpr zUInt16 u16Max = 0xFFFFu;
    static constexpr zUInt8 u8Max = 0xFFu;
    static constexpr zInt iMax = 0x7FFFFFFF;
    static constexpr zInt iMin = -0x7FFFFFFF - 1;
    static constexpr zInt32 i32Max = 0x7FFFFFFF;
    static constexpr zInt64 i64Max = 0x7FFFFFFFFFFFFFFFll;
    static constexpr zUInt64 u64Max = 0xFFFFFFFFFFFFFFFFull;
    static constexpr zSizeT st1GB = zSizeT(1) << 30;

    // Float tolerances and angles; the comments give the bit patterns.
    static constexpr zFloat fInvEpsilon = 1e-7f;                // 0x33D6BF95: smallest divisor or squared distance
    static constexpr zFloat fNormalizableFloatEpsilon = 1e-6f;  // 0x358637BD: smallest scalar divided by
    static constexpr zFloat fNormalizable3FloatEpsilon = 3e-6f; // 0x3649539C: squared length of a normalisable 3-vector
    static constexpr zFloat fPi = 3.14159265358979323846f;      // 0x40490FDB
    static constexpr zFloat f2Pi = 6.28318530717958647692f;     // 0x40C90FDB
    static constexpr zFloat fPi_2 = 1.57079632679489661923f;    // 0x3FC90FDB
    static constexpr zFloat fMin = -3.40282346638528859812e38f; // 0xFF7FFFFF: lowest finite float, "not set"
};

// The pointer with all bits set: "not in any container" for intrusive links.
#define zInvalidPtr(Type) reinterpret_cast<Type*>(~((zSizeT)0))

template <class T, zSizeT N>
constexpr zUInt zArrayLength(const T (&)[N])
{
    return zUInt(N);
}
