#pragma once

// Raw memory primitives: checked copies, moves, comparisons and fills of byte
// blocks, bit-range copies, the alignment test, the machine's physical memory
// and the allocation failure handler. None of them allocates.

#include "Kernel/zCTStr.h"
#include "Kernel/zTypes.h"

// The largest alignment any allocation or alignment test may ask for.
constexpr zSizeT zAlignMax = 32;
// The smallest alignment of an object handed out by the fixed-size pools.
constexpr zSizeT zAlignMin = 4;

#define zAlignOf(Type) alignof(Type)

// Bit n of a buffer is bit n % 8 (0 = least significant) of byte n / 8.
inline bool zGetBit(const void* a_pBuffer, zUInt a_uBitIndex)
{
    return ((static_cast<const zUInt8*>(a_pBuffer)[a_uBitIndex >> 3] >> (a_uBitIndex & 7)) & 1) != 0;
}

// Copies a_sSrcSize bytes; a destination too small (or a null pointer) copies
// nothing and clears the destination.
void zMemCopy(void* a_pDst, zSizeT a_sDstSize, const void* a_pSrc, zSizeT a_sSrcSize);
// The blocks may overlap.
void zMemMove(void* a_pDst, const void* a_pSrc, zSizeT a_stSize);
bool zMemEq(const void* a_pSrc1, const void* a_pSrc2, zSizeT a_stSize);
void zMemSet(void* a_pDst, zSizeT a_stSize, zUInt8 a_u8Value);
void zMemZero(void* a_pDst, zSizeT a_stSize);
bool zIsAligned(const void* a_pPtr, zSizeT a_stAlign);

// Typed comparison of a_uCount elements.
template <class T>
bool zMemEqT(const T* a_ptSrc1, const T* a_ptSrc2, zUInt a_uCount)
{
    return zMemEq(a_ptSrc1, a_ptSrc2, zSizeT(a_uCount) * sizeof(T));
}

// Copies a_uBitsCount bits of the source byte from its bit a_uSrcFirstBitIndex
// into the destination byte from its bit a_uDstFirstBitIndex; the other bits of
// the destination are kept.
void zMemCopyBits(zUInt a_uBitsCount, zUInt8& a_ru8Dst, zUInt a_uDstFirstBitIndex, zUInt8 a_u8Src,
                  zUInt a_uSrcFirstBitIndex);
// Copies the source's bits [first, first + count) into the destination from its bit 0.
void zMemCopyBits(void* a_pDst, const void* a_pSrc, zUInt32 a_uSrcFirstBitIndex, zUInt32 a_uSrcBitsCount);
// Copies the source's bits [0, count) into the destination from its bit a_uDstFirstBitIndex.
void zMemCopyBits(void* a_pDst, zUInt32 a_uDstFirstBitIndex, const void* a_pSrc, zUInt32 a_uSrcBitsCount);

namespace zMemory
{
// Total physical memory of the machine in bytes (0 when the system does not tell).
zUInt64 GetSystemTotalMemory();
} // namespace zMemory

// The allocator categories.
struct zEAllocator
{
    enum Type : zInt32
    {
        Allocator,
        Basic,
        Stack,
        _Count
    };
    static const zCTStr<char>& GetName(Type a_eVal);
};

// Names of the memory users; any value past the table is "String".
struct zEMemoryCategory
{
    enum Type : zInt32
    {
        Vector,
        Map,
        FreeList,
        String
    };
    static const zCTStr<char>& GetName(zInt32 a_eVal);
};

// Logs the failed allocation with the run time's errno and stops the program
// with a breakpoint trap; never returns. Installed as the new-handler, so a
// failed operator new ends here as well.
[[noreturn]] void _zAllocFailureHandler(zSizeT a_stSize);
