#pragma once

// The engine's heap: aligned blocks that never come back null (an allocation
// failure stops the program through the allocation failure handler).

#include "Kernel/zTypes.h"

class zCBasicAllocator
{
public:
    static void* Allocate(zSizeT a_stSize, zSizeT a_stAlignment = 8);
    static void* Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlignment = 8);
    static void Free(void* a_pBlock);
};

// Logs the failed allocation and stops the process; never returns.
[[noreturn]] void _zAllocFailureHandler(zSizeT a_stSize);
