#pragma once

// In-place exchanges of 1, 4 and 8 bytes, for fields swapped one by one (node
// colours, the words of a string record). The 4- and 8-byte forms want their
// natural alignment.

#include "Kernel/zAssert.h"
#include "Kernel/zMemory.h"

#include <cstring>

namespace _zSwap
{
template <zSizeT t_stSize>
void SwapBytes(void* a_pVal1, void* a_pVal2)
{
    unsigned char acTemp[t_stSize];
    std::memcpy(acTemp, a_pVal1, t_stSize);
    std::memmove(a_pVal1, a_pVal2, t_stSize);
    std::memcpy(a_pVal2, acTemp, t_stSize);
}
} // namespace _zSwap

inline void zSwap8(void* a_pVal1, void* a_pVal2)
{
    zASSERT_NOT_NULL(a_pVal1);
    zASSERT_NOT_NULL(a_pVal2);
    if (a_pVal1 == nullptr || a_pVal2 == nullptr) [[unlikely]]
        return;
    _zSwap::SwapBytes<1>(a_pVal1, a_pVal2);
}

inline void zSwap32(void* a_pVal1, void* a_pVal2)
{
    zASSERT_NOT_NULL(a_pVal1);
    zASSERT_NOT_NULL(a_pVal2);
    if (a_pVal1 == nullptr || a_pVal2 == nullptr) [[unlikely]]
        return;
    zASSERT(zIsAligned(a_pVal1, 4));
    zASSERT(zIsAligned(a_pVal2, 4));
    _zSwap::SwapBytes<4>(a_pVal1, a_pVal2);
}

inline void zSwap64(void* a_pVal1, void* a_pVal2)
{
    zASSERT_NOT_NULL(a_pVal1);
    zASSERT_NOT_NULL(a_pVal2);
    if (a_pVal1 == nullptr || a_pVal2 == nullptr) [[unlikely]]
        return;
    zASSERT(zIsAligned(a_pVal1, 8));
    zASSERT(zIsAligned(a_pVal2, 8));
    _zSwap::SwapBytes<8>(a_pVal1, a_pVal2);
}
