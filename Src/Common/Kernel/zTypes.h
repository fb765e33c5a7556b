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
};

template <class T, zSizeT N>
constexpr zUInt zArrayLength(const T (&)[N])
{
    return zUInt(N);
}
