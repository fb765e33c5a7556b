#include "Kernel/zCRealignAllocator.h"

#include "Kernel/zAssert.h"
#include "Kernel/zMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace
{
std::atomic<zUInt64> g_u64AllocatedBytes{0};
std::atomic<zUInt64> g_u64FreedBytes{0};

constexpr zSizeT c_stHeaderRoom = 15;

// The plain heap is asked for the size plus the alignment plus this room, so the
// aligned block always ends inside it and has at least 16 bytes before it.
zSizeT _HeapSize(zSizeT a_stSize, zSizeT a_stAlign)
{
    return a_stSize + a_stAlign + c_stHeaderRoom;
}

zUInt8* _Align(void* a_pHeapBlock, zSizeT a_stAlign)
{
    const zPtrInt iAligned =
        (reinterpret_cast<zPtrInt>(a_pHeapBlock) + zPtrInt(c_stHeaderRoom + a_stAlign)) & ~(zPtrInt(a_stAlign) - 1);
    return reinterpret_cast<zUInt8*>(iAligned);
}

_zSAllocateAlignedHeader* _Header(void* a_pBlock)
{
    return reinterpret_cast<_zSAllocateAlignedHeader*>(static_cast<zUInt8*>(a_pBlock) -
                                                       sizeof(_zSAllocateAlignedHeader));
}

void* _Place(void* a_pHeapBlock, zSizeT a_stSize, zSizeT a_stAlign)
{
    zUInt8* const pBlock = _Align(a_pHeapBlock, a_stAlign);
    _zSAllocateAlignedHeader* const pHeader = _Header(pBlock);
    zASSERT(zIsAligned(pHeader, zAlignOf(_zSAllocateAlignedHeader)));
    pHeader->m_u64Size = a_stSize;
    pHeader->m_pHeapBlock = a_pHeapBlock;
    return pBlock;
}
} // namespace

void* zCRealignAllocator::Allocate(zSizeT a_stSize, zSizeT a_stAlign)
{
    const zSizeT stHeapSize = _HeapSize(a_stSize, a_stAlign);
    void* const pAlloc = std::malloc(stHeapSize);
    if (pAlloc == nullptr) [[unlikely]]
        _zAllocFailureHandler(stHeapSize);
    g_u64AllocatedBytes.fetch_add(a_stSize, std::memory_order_relaxed);
    return _Place(pAlloc, a_stSize, a_stAlign);
}

void* zCRealignAllocator::Reallocate(void* a_pBlock, zSizeT a_stNewSize, zSizeT a_stAlign)
{
    if (a_pBlock == nullptr)
        return Allocate(a_stNewSize, a_stAlign);
    const _zSAllocateAlignedHeader oOld = *_Header(a_pBlock);
    const zSizeT stOldOffset = zSizeT(static_cast<zUInt8*>(a_pBlock) - static_cast<zUInt8*>(oOld.m_pHeapBlock));
    const zSizeT stKept = oOld.m_u64Size < a_stNewSize ? zSizeT(oOld.m_u64Size) : a_stNewSize;
    // The contents sit at the old offset until moved: the heap block must hold them
    // there too, even when the alignment asked for now is smaller than before.
    zSizeT stHeapSize = _HeapSize(a_stNewSize, a_stAlign);
    if (stHeapSize < stOldOffset + stKept)
        stHeapSize = stOldOffset + stKept;
    void* const pNewAlloc = std::realloc(oOld.m_pHeapBlock, stHeapSize);
    if (pNewAlloc == nullptr) [[unlikely]]
        _zAllocFailureHandler(stHeapSize);

    zUInt8* const pNewBlock = _Align(pNewAlloc, a_stAlign);
    zUInt8* const pContents = static_cast<zUInt8*>(pNewAlloc) + stOldOffset;
    if (pNewBlock != pContents)
        std::memmove(pNewBlock, pContents, stKept);
    _Place(pNewAlloc, a_stNewSize, a_stAlign);

    g_u64FreedBytes.fetch_add(oOld.m_u64Size, std::memory_order_relaxed);
    g_u64AllocatedBytes.fetch_add(a_stNewSize, std::memory_order_relaxed);
    return pNewBlock;
}

void zCRealignAllocator::Free(void* a_pBlock)
{
    if (a_pBlock == nullptr)
        return;
    const _zSAllocateAlignedHeader* const pHeader = _Header(a_pBlock);
    g_u64FreedBytes.fetch_add(pHeader->m_u64Size, std::memory_order_relaxed);
    std::free(pHeader->m_pHeapBlock);
}

zUInt64 zCRealignAllocator::GetAllocatedBytes()
{
    return g_u64AllocatedBytes.load(std::memory_order_relaxed);
}

zUInt64 zCRealignAllocator::GetFreedBytes()
{
    return g_u64FreedBytes.load(std::memory_order_relaxed);
}

void* zHeapMalloc(zSizeT a_stSize)
{
    return std::malloc(a_stSize);
}

void zHeapFree(void* a_pBlock)
{
    std::free(a_pBlock);
}
