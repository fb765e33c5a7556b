#pragma once

// Aligns blocks of the plain heap itself behind a small header and counts the
// bytes it hands out and takes back (atomically: every thread is counted).

#include "Kernel/zTypes.h"

// Kept immediately before every block of zCRealignAllocator.
struct alignas(8) _zSAllocateAlignedHeader
{
    zUInt64 m_u64Size;  // the block's size in bytes
    void* m_pHeapBlock; // what the plain heap really handed out
};

class zCRealignAllocator
{
public:
    static void* Allocate(zSizeT a_stSize, zSizeT a_stAlign);
    // Keeps the first min(old, new) bytes; a null block allocates.
    static void* Reallocate(void* a_pBlock, zSizeT a_stNewSize, zSizeT a_stAlign);
    // A null block is ignored.
    static void Free(void* a_pBlock);

    // Bytes handed out by every allocation and reallocation (the new size), and
    // taken back by every free and reallocation (the old size).
    static zUInt64 GetAllocatedBytes();
    static zUInt64 GetFreedBytes();
};

// The plain C heap, without any check.
void* zHeapMalloc(zSizeT a_stSize);
void zHeapFree(void* a_pBlock);
