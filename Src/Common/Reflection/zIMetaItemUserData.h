#pragma once

// One keyed entry of a meta item's user data: a value that another subsystem
// attaches to a reflected type or member under a fixed 32-bit key, without the
// reflection core knowing what it means. The meta item owns its entries.
// Entries come from the basic allocator.

#include "Kernel/zCBasicAllocator.h"

class zIMetaItemUserData
{
public:
    explicit zIMetaItemUserData(zUInt32 a_uId) : m_uId(a_uId) {}
    virtual ~zIMetaItemUserData() = default;
    zIMetaItemUserData(const zIMetaItemUserData&) = delete;
    zIMetaItemUserData& operator=(const zIMetaItemUserData&) = delete;

    // Called on every entry just before its item deletes it.
    virtual void OnRelease() {}

    zUInt32 GetId() const { return m_uId; }

    static void* operator new(zSizeT a_stSize) { return zCBasicAllocator::Allocate(a_stSize, 8); }
    static void operator delete(void* a_pBlock) { zCBasicAllocator::Free(a_pBlock); }

    const zUInt32 m_uId;
};

// The render side's icon access, installed during start-up; null until then.
class zIIconMetaItemUserDataApi;
extern zIIconMetaItemUserDataApi* g_pIconMetaItemUserDataApi;
