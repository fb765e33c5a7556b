#include "Kernel/zCBasicAllocator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr zSizeT c_stMallocAlignment = alignof(std::max_align_t);
}

void* zCBasicAllocator::Allocate(zSizeT a_stSize, zSizeT a_stAlignment)
{
    if (a_stSize == 0)
        a_stSize = 1;
    void* pBlock = nullptr;
    if (a_stAlignment <= c_stMallocAlignment)
        pBlock = std::malloc(a_stSize);
    else if (posix_memalign(&pBlock, a_stAlignment, a_stSize) != 0)
        pBlock = nullptr;
    if (pBlock == nullptr) [[unlikely]]
        _zAllocFailureHandler(a_stSize);
    return pBlock;
}

void* zCBasicAllocator::Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlignment)
{
    if (a_pBlock == nullptr)
        return Allocate(a_stNewSize, a_stAlignment);
    if (a_stNewSize == 0)
        a_stNewSize = 1;
    if (a_stAlignment <= c_stMallocAlignment)
    {
        void* pBlock = std::realloc(a_pBlock, a_stNewSize);
        if (pBlock == nullptr) [[unlikely]]
            _zAllocFailureHandler(a_stNewSize);
        return pBlock;
    }
    void* pBlock = Allocate(a_stNewSize, a_stAlignment);
    std::memcpy(pBlock, a_pBlock, a_stOldSize < a_stNewSize ? a_stOldSize : a_stNewSize);
    std::free(a_pBlock);
    return pBlock;
}

void zCBasicAllocator::Free(void* a_pBlock)
{
    std::free(a_pBlock);
}

void _zAllocFailureHandler(zSizeT a_stSize)
{
    std::fprintf(stderr, "Memory allocation failure (%zu bytes)\n", a_stSize);
    std::fflush(nullptr);
    std::abort();
}
