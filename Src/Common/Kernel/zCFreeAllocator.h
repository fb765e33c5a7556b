#pragma once

// Pools of fixed-size objects. A pool serves one object size, takes memory from
// the basic allocator in blocks of many objects and keeps its free objects in a
// list threaded through the objects themselves: an object in use carries nothing
// of the pool. Blocks are given back only when the pool terminates.
//
// The engine keeps 64 shared pools; GetOrRequest hands out the pool of a size,
// claiming the first unused one on the first request, so all code using objects
// of one size shares one pool. Every thread keeps a small cache of free objects in
// front of each shared pool: taking and giving back an object touches only the
// thread's cache, which is refilled from the pool and flushed back to it in
// batches under the one mutex of the shared pools, and given back whole when the
// thread ends. A pool can also be an object's own (private, unlocked) pool.

#include "Kernel/zCMutex.h"
#include "Kernel/zTypes.h"

#include <atomic>
#include <cstring>

// The mutex of every thread-safe pool, and whether the shared pools are usable.
extern zCMutex g_FreeAllocatorsMutex;
extern bool g_bFreeAllocatorsAllInitialized;

// One thread's free objects of one shared pool: a list threaded through the
// objects, as the pool's own. Valid only while its generation is the pools'
// current one: terminating the pools drops every thread's cache at once.
struct _zSFreeAllocatorCacheSlot
{
    void* m_pFirst;
    zUInt32 m_uCount;
    zUInt32 m_uGeneration;
    // Flushed back to the pool when it would hold more; refilled by half of it.
    zUInt32 m_uLimit;
};
struct _zSFreeAllocatorThreadCache
{
    _zSFreeAllocatorCacheSlot m_aSlots[64];
};
extern thread_local constinit _zSFreeAllocatorThreadCache g_oFreeAllocatorThreadCache;
// Changes when the shared pools start or end; 0 is never current.
extern std::atomic<zUInt32> g_uFreeAllocatorsGeneration;

class zCFreeAllocator
{
public:
    // One heap block: its objects are packed from m_pcBufferHead, the first
    // multiple of zAlignMax inside m_acBuffer.
    struct zSBlock
    {
        zSBlock* m_pNext;
        char* m_pcBufferHead;
        char m_acBuffer[1];
    };
    // A free object: its first 8 bytes hold the next free object.
    struct zSObject
    {
        zSObject* m_pNext;
    };

    static constexpr zUInt c_uSharedPoolsCount = 64;
    // What a block takes from the heap beyond its objects.
    static constexpr zSizeT c_stBlockOverhead = sizeof(zSBlock) + 32;

    constexpr zCFreeAllocator() = default;
    ~zCFreeAllocator();
    zCFreeAllocator(const zCFreeAllocator&) = delete;
    zCFreeAllocator& operator=(const zCFreeAllocator&) = delete;

    // The shared pool of the size (at least 8 and a multiple of 4).
    static zCFreeAllocator& GetOrRequest(zUInt a_uObjectSize);
    static void InitializeAll();
    static void TerminateAll();
    static bool AllInitialized();

    void Initialize(bool a_bThreadSafe);
    void Request(zUInt a_uObjectSize);
    // The object holds whatever its previous user left.
    void* Allocate()
    {
        if (_zSFreeAllocatorCacheSlot* pSlot = _GetCacheSlot()) [[likely]]
        {
            if (pSlot->m_uCount != 0 &&
                pSlot->m_uGeneration == g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed)) [[likely]]
            {
                void* const pObject = pSlot->m_pFirst;
                pSlot->m_pFirst = _GetNext(pObject);
                --pSlot->m_uCount;
                return pObject;
            }
            return _AllocateToCache(*pSlot);
        }
        if (m_bThreadSafe)
            g_FreeAllocatorsMutex.Lock();
        zSObject* const pObject = m_pFirstFreeObject;
        void* pResult;
        if (_IsConsistent() && pObject != nullptr) [[likely]]
        {
            m_pFirstFreeObject = _GetNext(pObject);
            --m_uFreeObjectCount;
            pResult = pObject;
        }
        else
        {
            pResult = _AllocateSlow();
        }
        if (m_bThreadSafe)
            g_FreeAllocatorsMutex.Unlock();
        return pResult;
    }
    void Deallocate(void* a_pObj)
    {
        if (_zSFreeAllocatorCacheSlot* pSlot = _GetCacheSlot()) [[likely]]
        {
            if (pSlot->m_uCount < pSlot->m_uLimit && a_pObj != nullptr &&
                pSlot->m_uGeneration == g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed)) [[likely]]
            {
                _SetNext(a_pObj, static_cast<zSObject*>(pSlot->m_pFirst));
                pSlot->m_pFirst = a_pObj;
                ++pSlot->m_uCount;
                return;
            }
            _DeallocateToCache(*pSlot, a_pObj);
            return;
        }
        if (m_bThreadSafe)
            g_FreeAllocatorsMutex.Lock();
        if (_IsConsistent() && m_uObjectCount != 0 && a_pObj != nullptr) [[likely]]
        {
            _SetNext(a_pObj, m_pFirstFreeObject);
            m_pFirstFreeObject = static_cast<zSObject*>(a_pObj);
            ++m_uFreeObjectCount;
        }
        else
        {
            _DeallocateSlow(a_pObj);
        }
        if (m_bThreadSafe)
            g_FreeAllocatorsMutex.Unlock();
    }
    // Releases every block; objects still in use become invalid.
    void Terminate();

    bool IsRequested() const { return m_uObjectSize != 0; }
    bool IsThreadSafe() const { return m_bThreadSafe; }
    zUInt GetObjectSize() const { return m_uObjectSize; }
    zUInt GetObjectCount() const { return m_uObjectCount; }
    // The objects on the pool's list and, for a shared pool, in the calling
    // thread's cache; other threads' caches are not counted.
    zUInt GetFreeObjectCount() const;
    zUInt GetBlocCount() const { return m_uBlocCount; }

    // The most objects a thread's cache of a shared pool of the size holds.
    static zUInt GetThreadCacheLimit(zUInt a_uObjectSize);
    // Gives the calling thread's cached objects of every shared pool back to
    // their pools (as at the end of the thread).
    static void FlushThreadCache();

private:
    friend struct zSFreeAllocatorTestAccess;

    zUInt _GetBlocObjectsCount() const;
    char* _GetBlockObject(zSBlock* a_pBlock, zUInt a_uIndex) const;
    void _CreateBlock();
    zSBlock* _FindObjectBlock(const void* a_pObject) const;
    bool _AssertEmpty() const;
    bool _IsConsistent() const
    {
        return g_bFreeAllocatorsAllInitialized && IsRequested() && (m_uBlocCount == 0) == (m_pFirstBlock == nullptr) &&
               (m_uFreeObjectCount == 0) == (m_pFirstFreeObject == nullptr);
    }
    // Free objects may sit at any multiple of 4: their link is read and written
    // without assuming the pointer's alignment.
    static zSObject* _GetNext(const void* a_pObject)
    {
        zSObject* pNext;
        std::memcpy(&pNext, a_pObject, sizeof(pNext));
        return pNext;
    }
    static void _SetNext(void* a_pObject, zSObject* a_pNext) { std::memcpy(a_pObject, &a_pNext, sizeof(a_pNext)); }
    // The calling thread's cache slot when this is a thread-safe shared pool.
    _zSFreeAllocatorCacheSlot* _GetCacheSlot();
    // The checks and the new block, out of the way of the fast paths.
    [[gnu::noinline]] void* _AllocateSlow();
    [[gnu::cold, gnu::noinline]] void _DeallocateSlow(void* a_pObj);
    // Under the mutex: the slot made current, refilled (or flushed), then served.
    [[gnu::noinline]] void* _AllocateToCache(_zSFreeAllocatorCacheSlot& a_rSlot);
    [[gnu::noinline]] void _DeallocateToCache(_zSFreeAllocatorCacheSlot& a_rSlot, void* a_pObj);
    // Under the mutex: the slot's objects from a_uKeep on go back to the list.
    void _FlushSlot(_zSFreeAllocatorCacheSlot& a_rSlot, zUInt a_uKeep);
    void _ReleaseBlocks();

    zSBlock* m_pFirstBlock = nullptr;
    zSObject* m_pFirstFreeObject = nullptr;
    zUInt m_uFreeObjectCount = 0;
    zUInt m_uObjectCount = 0;
    zUInt m_uBlocCount = 0;
    zUInt m_uObjectSize = 0;
    bool m_bThreadSafe = true;
};

extern zCFreeAllocator g_aoFreeAllocators[zCFreeAllocator::c_uSharedPoolsCount];

inline _zSFreeAllocatorCacheSlot* zCFreeAllocator::_GetCacheSlot()
{
    // One unsigned comparison tells a pool of the table from any other.
    const zSizeT stIndex =
        (reinterpret_cast<zSizeT>(this) - reinterpret_cast<zSizeT>(g_aoFreeAllocators)) / sizeof(zCFreeAllocator);
    if (stIndex >= c_uSharedPoolsCount || !m_bThreadSafe) [[unlikely]]
        return nullptr;
    return &g_oFreeAllocatorThreadCache.m_aSlots[stIndex];
}

// How code embeds its pool: resolved from the size on first use, then kept.
class zCFreeAllocatorHandle
{
public:
    explicit constexpr zCFreeAllocatorHandle(zUInt a_uObjectSize) : m_uObjectSize(a_uObjectSize) {}
    explicit zCFreeAllocatorHandle(zCFreeAllocator& a_rAllocator)
        : m_pAllocator(&a_rAllocator), m_uObjectSize(a_rAllocator.GetObjectSize())
    {
    }

    void* Allocate();
    void Deallocate(void* a_pObj);

    zCFreeAllocator* GetAllocator() const { return m_pAllocator; }
    zUInt GetObjectSize() const { return m_uObjectSize; }

private:
    zCFreeAllocator* m_pAllocator = nullptr;
    zUInt m_uObjectSize;
};
