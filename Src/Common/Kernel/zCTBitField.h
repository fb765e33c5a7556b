#pragma once

// A fixed set of N flags in one unsigned integer (one byte for 8, one 64-bit word
// for 64); bit i is 1 << i. Serialization of the 64-bit form belongs to the
// serialization module, which reads and writes m_uStore.

#include "Kernel/zAssert.h"

#include <type_traits>

template <zUInt t_uBitsCount>
class zCTBitField
{
public:
    static_assert(t_uBitsCount == 8 || t_uBitsCount == 64);
    using zTStore = std::conditional_t<t_uBitsCount == 8, zUInt8, zUInt64>;

    constexpr zCTBitField() = default;
    constexpr explicit zCTBitField(zTStore a_uStore) : m_uStore(a_uStore) {}

    // An index out of range reads false and changes nothing.
    bool GetBit(zUInt a_uIndex) const
    {
        zASSERT_LT(a_uIndex, t_uBitsCount);
        return a_uIndex < t_uBitsCount && ((m_uStore >> a_uIndex) & 1) != 0;
    }
    void SetBit(zUInt a_uIndex, bool a_bVal)
    {
        zASSERT_LT(a_uIndex, t_uBitsCount);
        if (a_uIndex >= t_uBitsCount) [[unlikely]]
            return;
        const zTStore uBit = zTStore(zTStore(1) << a_uIndex);
        m_uStore = a_bVal ? zTStore(m_uStore | uBit) : zTStore(m_uStore & ~uBit);
    }
    bool IsBitTrue(zUInt a_uIndex) const { return GetBit(a_uIndex); }
    bool IsBitFalse(zUInt a_uIndex) const
    {
        zASSERT_LT(a_uIndex, t_uBitsCount);
        return a_uIndex < t_uBitsCount && ((m_uStore >> a_uIndex) & 1) == 0;
    }

    zTStore GetStore() const { return m_uStore; }
    bool operator==(const zCTBitField&) const = default;

    zTStore m_uStore = 0;
};
