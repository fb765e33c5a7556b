#pragma once

// Memory managers: allocators handed around at run time as objects. Derived
// managers provide Allocate, Reallocate and Free; the sized and extended frees
// come down to Free unless a manager wants the size.

#include "Kernel/zTypes.h"

class _zIMemoryManager
{
public:
    virtual ~_zIMemoryManager() {}
    virtual void* Allocate(zSizeT a_stSize, zSizeT a_stAlign) = 0;
    virtual void* Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlign) = 0;
    // A free that also receives the block's size and alignment.
    virtual void FreeEx(void* a_pBlock, zSizeT a_stSize, zSizeT a_stAlign);
    virtual void FreeSized(void* a_pBlock, zSizeT a_stSize);
    virtual void Free(void* a_pBlock) = 0;
};

template <class t_Base, zUInt t_uId>
class zCTObjectAllocator : public t_Base
{
};

class zIMemoryManager : public zCTObjectAllocator<_zIMemoryManager, 0>
{
};

// Forwards to zCBasicAllocator.
class zCBasicMemoryManager : public zIMemoryManager
{
public:
    ~zCBasicMemoryManager() override {}
    void* Allocate(zSizeT a_stSize, zSizeT a_stAlign) override;
    void* Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlign) override;
    void FreeEx(void* a_pBlock, zSizeT a_stSize, zSizeT a_stAlign) override;
    void FreeSized(void* a_pBlock, zSizeT a_stSize) override;
    void Free(void* a_pBlock) override;

    // The engine's one instance.
    static zCBasicMemoryManager& GetInstance();
};
