#pragma once

// A growable bit stream: values of 1 to 32 bits appended one after another, with
// no gap or alignment, and read back by bit position. Bit i is bit i % 8 (0 the
// least significant) of byte i / 8. The block grows from 8 bytes by doubling and
// shrinks only when at most half of it stays in use; bits of the last byte beyond
// the bit count are unspecified.
//
// Saving and loading (bit count and bytes) belong to the serialization module,
// which reads and sizes the vector through GetBitsCount, GetBytes and SetBitsCount.

#include "Kernel/zAssert.h"

class zCBitsVector
{
public:
    zCBitsVector() = default;
    zCBitsVector(const zCBitsVector& a_rVal) { *this = a_rVal; }
    zCBitsVector(zCBitsVector&& a_rVal) { *this = static_cast<zCBitsVector&&>(a_rVal); }
    ~zCBitsVector();

    zCBitsVector& operator=(const zCBitsVector& a_rVal);
    zCBitsVector& operator=(zCBitsVector&& a_rVal);

    // Appends the value's low a_uBitsCount bits; the value must fit in them.
    template <class t_Type>
    void AddT(const t_Type& a_rtVal, zUInt a_uBitsCount)
    {
        zASSERT_LE(a_uBitsCount, sizeof(t_Type) * 8);
        if (a_uBitsCount == 0 || a_uBitsCount > sizeof(t_Type) * 8) [[unlikely]]
            return;
        zASSERT_LE(a_rtVal, (t_Type(t_Type(-1) >> (sizeof(t_Type) * 8 - a_uBitsCount))));
        const t_Type tVal = t_Type(a_rtVal & t_Type(t_Type(-1) >> (sizeof(t_Type) * 8 - a_uBitsCount)));
        Add(&tVal, a_uBitsCount);
    }

    // The bits [first, first + count) as the value's low bits.
    template <class t_Type>
    t_Type GetT(zUInt a_uFirstBitIndex, zUInt a_uBitsCount) const
    {
        zASSERT_LE(a_uBitsCount, sizeof(t_Type) * 8);
        t_Type tVal = 0;
        if (a_uBitsCount <= sizeof(t_Type) * 8) [[likely]]
            Get(&tVal, a_uFirstBitIndex, a_uBitsCount);
        return tVal;
    }

    // Appends the source's first a_uBitsCount bits (bit 0 of its byte 0 first).
    void Add(const void* a_pSrc, zUInt a_uBitsCount);
    // Copies the bits [first, first + count) to the output from its bit 0; the
    // output's other bits in its last touched byte are kept.
    void Get(void* a_pOut, zUInt a_uFirstBitIndex, zUInt a_uBitsCount) const;
    void GetLastBits(void* a_pOut, zUInt a_uBitsCount) const;
    bool GetBit(zUInt a_uBitIndex) const;

    // New bits are not cleared.
    void SetBitsCount(zUInt a_uBitsCount);
    zUInt GetBitsCount() const { return m_uBitsCount; }
    zUInt GetAllocBytesCount() const { return m_uAllocBytesCount; }
    const zUInt8* GetBytes() const { return m_pu8Bytes; }
    zUInt8* GrabBytes() { return m_pu8Bytes; }

    void _Grow(zUInt a_uNewRequiredAllocBytesCount);
    void _Shrink(zUInt a_uNewRequiredAllocBytesCount);

private:
    static zUInt _GetBytesCount(zUInt a_uBitsCount) { return zUInt((zUInt64(a_uBitsCount) + 7) / 8); }
    void _Free();

    zUInt8* m_pu8Bytes = nullptr;
    zUInt32 m_uAllocBytesCount = 0;
    zUInt32 m_uBitsCount = 0;
};
