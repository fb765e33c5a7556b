#pragma once

// Pools of fixed-size objects. A pool serves one object size, takes memory from
// the basic allocator in blocks of many objects and keeps its free objects in a
// list threaded through the objects themselves: an object in use carries nothing
// of the pool. Blocks are given back only when the pool terminates.
//
// The engine keeps 64 shared pools; GetOrRequest hands out the pool of a size,
// claiming the first unused one on the first request, so all code using objects
// of one size shares one pool. Shared pools lock one mutex for each operation.
// A pool can also be an object's own (private, unlocked) pool.

#include "Kernel/zCMutex.h"
#include "Kernel/zTypes.h"

#include <cstring>

// The mutex of every thread-safe pool, and whether the shared pools are usable.
extern zCMutex g_FreeAllocatorsMutex;
extern bool g_bFreeAllocatorsAllInitialized;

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
    zUInt GetFreeObjectCount() const { return m_uFreeObjectCount; }
    zUInt GetBlocCount() const { return m_uBlocCount; }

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
    // The checks and the new block, out of the way of the fast paths.
    [[gnu::noinline]] void* _AllocateSlow();
    [[gnu::cold, gnu::noinline]] void _DeallocateSlow(void* a_pObj);
    void _ReleaseBlocks();

    zSBlock* m_pFirstBlock = nullptr;
    zSObject* m_pFirstFreeObject = nullptr;
    zUInt m_uFreeObjectCount = 0;
    zUInt m_uObjectCount = 0;
    zUInt m_uBlocCount = 0;
    zUInt m_uObjectSize = 0;
    bool m_bThreadSafe = true;
};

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
