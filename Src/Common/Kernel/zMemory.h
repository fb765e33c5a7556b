#pragma once

// Raw memory helpers. Every container that relocates its elements goes through
// these, so that a null block is reported instead of crashing in the C library.

#include "Kernel/zAssert.h"

#include <cstring>

inline void zMemCopy(void* a_pDst, zSizeT a_sDstSize, const void* a_pSrc, zSizeT a_sSrcSize)
{
    zASSERT_NOT_NULL(a_pDst);
    zASSERT_NOT_NULL(a_pSrc);
    zASSERT(a_sDstSize >= a_sSrcSize);
    if (a_pDst == nullptr || a_pSrc == nullptr || a_sDstSize < a_sSrcSize) [[unlikely]]
        return;
    std::memcpy(a_pDst, a_pSrc, a_sSrcSize);
}

// Overlapping ranges are allowed.
inline void zMemMove(void* a_pDst, const void* a_pSrc, zSizeT a_sSize)
{
    zASSERT_NOT_NULL(a_pDst);
    zASSERT_NOT_NULL(a_pSrc);
    if (a_pDst == nullptr || a_pSrc == nullptr) [[unlikely]]
        return;
    std::memmove(a_pDst, a_pSrc, a_sSize);
}

inline void zMemZero(void* a_pDst, zSizeT a_sSize)
{
    zASSERT_NOT_NULL(a_pDst);
    if (a_pDst == nullptr) [[unlikely]]
        return;
    std::memset(a_pDst, 0, a_sSize);
}

inline bool zMemEq(const void* a_pSrc1, const void* a_pSrc2, zSizeT a_sSize)
{
    zASSERT_NOT_NULL(a_pSrc1);
    zASSERT_NOT_NULL(a_pSrc2);
    if (a_pSrc1 == nullptr || a_pSrc2 == nullptr) [[unlikely]]
        return a_pSrc1 == a_pSrc2;
    return std::memcmp(a_pSrc1, a_pSrc2, a_sSize) == 0;
}

// The typed form: a_sCount elements of T.
template <class T>
bool zMemEqT(const T* a_ptSrc1, const T* a_ptSrc2, zSizeT a_sCount)
{
    return zMemEq(a_ptSrc1, a_ptSrc2, a_sCount * sizeof(T));
}
