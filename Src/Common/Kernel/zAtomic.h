#pragma once

// Interlocked operations on plain integers of 16, 32 and 64 bits (and pointers),
// all sequentially consistent, and the processor's spin-wait hint.

#include "Kernel/zTypes.h"

#include <type_traits>

template <class T>
concept zCAtomicInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && (sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);

// Adds 1; returns the new value.
template <zCAtomicInteger T>
inline T zAtomicIncrement(volatile T* a_ptDst)
{
    return __atomic_add_fetch(a_ptDst, T(1), __ATOMIC_SEQ_CST);
}

// Subtracts 1; returns the new value.
template <zCAtomicInteger T>
inline T zAtomicDecrement(volatile T* a_ptDst)
{
    return __atomic_sub_fetch(a_ptDst, T(1), __ATOMIC_SEQ_CST);
}

// Adds the amount, wrapping in the width; returns the new value.
template <zCAtomicInteger T>
inline T zAtomicAdd(volatile T* a_ptDst, std::type_identity_t<T> a_tAmount)
{
    return __atomic_add_fetch(a_ptDst, a_tAmount, __ATOMIC_SEQ_CST);
}

// Stores the new value when the destination holds the expected one; returns the
// value found.
template <zCAtomicInteger T>
inline T zAtomicCompareExchange(volatile T* a_ptDst, std::type_identity_t<T> a_tNew,
                                std::type_identity_t<T> a_tExpected)
{
    __atomic_compare_exchange_n(a_ptDst, &a_tExpected, a_tNew, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return a_tExpected;
}

template <class T>
inline T* zAtomicCompareExchange(T* volatile* a_pptDst, std::type_identity_t<T>* a_ptNew,
                                 std::type_identity_t<T>* a_ptExpected)
{
    __atomic_compare_exchange_n(a_pptDst, &a_ptExpected, a_ptNew, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return a_ptExpected;
}

// One aligned access, no lock and no fence.
inline zInt16 zAtomicLoad(const volatile zInt16* a_pi16Src)
{
    return *a_pi16Src;
}

inline void zAtomicStore(volatile zInt16* a_pi16Dst, zInt16 a_i16Value)
{
    *a_pi16Dst = a_i16Value;
}

// For busy-wait loops.
inline void zSpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
}
