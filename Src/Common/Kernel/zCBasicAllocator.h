#pragma once

// The engine's heap: aligned blocks that never come back null (an allocation
// failure stops the program through the allocation failure handler). A block
// from here goes back here (Free or Reallocate), never to the plain C heap.

#include "Kernel/zMemory.h"
#include "Kernel/zTypes.h"

#include <cstddef>
#include <cstdlib>

class zCBasicAllocator
{
public:
    // An alignment is a power of two of at most zAlignMax; any other is reported
    // and gives null. A size of 0 gives a valid minimal block.
    static void* Allocate(zSizeT a_stSize, zSizeT a_stAlign = 8)
    {
        // An alignment known here that the plain heap keeps by itself takes the
        // heap's own fast path, without a call in between; anything else, and a
        // failure, the full path.
        if (__builtin_constant_p(a_stAlign) && a_stAlign != 0 && (a_stAlign & (a_stAlign - 1)) == 0 &&
            a_stAlign <= alignof(std::max_align_t))
        {
            void* const pBytes = std::malloc(a_stSize != 0 ? a_stSize : 1);
            if (pBytes != nullptr) [[likely]]
                return pBytes;
        }
        return _Allocate(a_stSize, a_stAlign);
    }
    // Keeps the contents up to the smaller size and may move the block; a null
    // block allocates. A new size of 0 keeps a valid minimal block.
    static void* Reallocate(void* a_pOldBuff, zSizeT a_stNewSize, zSizeT a_stAlign);
    // The same; the old size is only reported when the reallocation fails.
    static void* Reallocate(void* a_pOldBuff, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlign);
    // A null block is ignored.
    static void Free(void* a_pBlock) { std::free(a_pBlock); }

private:
    static void* _Allocate(zSizeT a_stSize, zSizeT a_stAlign);
};

// One block of the basic allocator, released when the record dies.
struct zSBasicAllocation
{
    zSBasicAllocation() = default;
    zSBasicAllocation(zSizeT a_stSize, zSizeT a_stAlign)
        : m_pAddress(zCBasicAllocator::Allocate(a_stSize, a_stAlign)), m_stSize(a_stSize), m_stAlign(a_stAlign)
    {
    }
    ~zSBasicAllocation() { zCBasicAllocator::Free(m_pAddress); }
    zSBasicAllocation(const zSBasicAllocation&) = delete;
    zSBasicAllocation& operator=(const zSBasicAllocation&) = delete;

    void* m_pAddress = nullptr;
    zSizeT m_stSize = 0;
    zSizeT m_stAlign = 0;
};
