#pragma once

// Single bits of unsigned integers; bit 0 is the least significant. A bit index
// beyond the integer's width is reported and reads false or changes nothing.

#include "Kernel/zAssert.h"

#include <type_traits>

template <class t_Integer>
bool zGetBitT(t_Integer a_tVal, zUInt a_uBitIndex)
{
    static_assert(std::is_unsigned_v<t_Integer>);
    zASSERT(a_uBitIndex < sizeof(t_Integer) * 8);
    if (a_uBitIndex >= sizeof(t_Integer) * 8) [[unlikely]]
        return false;
    return ((a_tVal >> a_uBitIndex) & t_Integer(1)) != 0;
}

template <class t_Integer>
void zSetBitTrueT(t_Integer& a_rtVal, zUInt a_uBitIndex)
{
    static_assert(std::is_unsigned_v<t_Integer>);
    zASSERT(a_uBitIndex < sizeof(t_Integer) * 8);
    if (a_uBitIndex >= sizeof(t_Integer) * 8) [[unlikely]]
        return;
    a_rtVal = t_Integer(a_rtVal | (t_Integer(1) << a_uBitIndex));
}

template <class t_Integer>
void zSetBitFalseT(t_Integer& a_rtVal, zUInt a_uBitIndex)
{
    static_assert(std::is_unsigned_v<t_Integer>);
    zASSERT(a_uBitIndex < sizeof(t_Integer) * 8);
    if (a_uBitIndex >= sizeof(t_Integer) * 8) [[unlikely]]
        return;
    a_rtVal = t_Integer(a_rtVal & ~(t_Integer(1) << a_uBitIndex));
}

template <class t_Integer>
void zSetBitT(t_Integer& a_rtVal, zUInt a_uBitIndex, bool a_bVal)
{
    if (a_bVal)
        zSetBitTrueT(a_rtVal, a_uBitIndex);
    else
        zSetBitFalseT(a_rtVal, a_uBitIndex);
}
