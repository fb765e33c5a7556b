#include "Kernel/zIMemoryManager.h"

#include "Kernel/zCBasicAllocator.h"

namespace
{
zCBasicMemoryManager g_oBasicMemoryManager;
}

void _zIMemoryManager::FreeEx(void* a_pBlock, zSizeT, zSizeT)
{
    Free(a_pBlock);
}

void _zIMemoryManager::FreeSized(void* a_pBlock, zSizeT)
{
    Free(a_pBlock);
}

void* zCBasicMemoryManager::Allocate(zSizeT a_stSize, zSizeT a_stAlign)
{
    return zCBasicAllocator::Allocate(a_stSize, a_stAlign);
}

void* zCBasicMemoryManager::Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlign)
{
    return zCBasicAllocator::Reallocate(a_pBlock, a_stOldSize, a_stNewSize, a_stAlign);
}

void zCBasicMemoryManager::FreeEx(void* a_pBlock, zSizeT, zSizeT)
{
    zCBasicAllocator::Free(a_pBlock);
}

void zCBasicMemoryManager::FreeSized(void* a_pBlock, zSizeT)
{
    zCBasicAllocator::Free(a_pBlock);
}

void zCBasicMemoryManager::Free(void* a_pBlock)
{
    zCBasicAllocator::Free(a_pBlock);
}

zCBasicMemoryManager& zCBasicMemoryManager::GetInstance()
{
    return g_oBasicMemoryManager;
}
