#include "Kernel/zCFreeAllocator.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCMutex.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zMemory.h"

#include <cstring>

static_assert(zCFreeAllocator::c_stBlockOverhead == sizeof(zCFreeAllocator::zSBlock) + zAlignMax);

zCFreeAllocator g_aoFreeAllocators[zCFreeAllocator::c_uSharedPoolsCount];
zCMutex g_FreeAllocatorsMutex;
bool g_bFreeAllocatorsAllInitialized = false;
thread_local constinit _zSFreeAllocatorThreadCache g_oFreeAllocatorThreadCache = {};
std::atomic<zUInt32> g_uFreeAllocatorsGeneration{1};
static_assert(sizeof(_zSFreeAllocatorThreadCache::m_aSlots) / sizeof(_zSFreeAllocatorCacheSlot) ==
              zCFreeAllocator::c_uSharedPoolsCount);

namespace
{
// The pools' mutex lives from the start-up statics to the exit.
struct zSFreeAllocatorsMutexLifetime
{
    zSFreeAllocatorsMutexLifetime() { g_FreeAllocatorsMutex.Initialize(false, "FreeAllocators"); }
    ~zSFreeAllocatorsMutexLifetime()
    {
        if (g_FreeAllocatorsMutex.IsInitialized())
            g_FreeAllocatorsMutex.Terminate();
    }
} g_oFreeAllocatorsMutexLifetime;

void _InitTermFreeAllocators(bool a_bInit)
{
    if (a_bInit)
        zCFreeAllocator::InitializeAll();
    else
        zCFreeAllocator::TerminateAll();
}

zCGlobalFunction g_oFreeAllocatorsGlobalFunction(&_InitTermFreeAllocators, 10000);

// Every thread cache in use goes out of date: the pools it points into start over.
void _NewGeneration()
{
    zUInt32 uNext = g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed) + 1;
    if (uNext == 0)
        uNext = 1;
    g_uFreeAllocatorsGeneration.store(uNext, std::memory_order_relaxed);
}

// Gives a thread's cached objects back when the thread ends. Made on a thread's
// first refill: threads that never use a shared pool pay nothing.
struct zSThreadCacheFlusher
{
    ~zSThreadCacheFlusher()
    {
        if (m_bArmed)
            zCFreeAllocator::FlushThreadCache();
    }
    bool m_bArmed = false;
};
thread_local zSThreadCacheFlusher g_oThreadCacheFlusher;

_zSFreeAllocatorCacheSlot _MakeCurrentSlot(zUInt32 a_uGeneration, zUInt a_uObjectSize)
{
    g_oThreadCacheFlusher.m_bArmed = true;
    return _zSFreeAllocatorCacheSlot{nullptr, 0, a_uGeneration, zCFreeAllocator::GetThreadCacheLimit(a_uObjectSize)};
}
} // namespace

zCFreeAllocator::~zCFreeAllocator()
{
    _ReleaseBlocks();
}

zCFreeAllocator& zCFreeAllocator::GetOrRequest(zUInt a_uObjectSize)
{
    zASSERT(g_bFreeAllocatorsAllInitialized);
    if (!g_bFreeAllocatorsAllInitialized) [[unlikely]]
        return _zGetNullRefT<zCFreeAllocator>();
    const zCMutexLock oLock(g_FreeAllocatorsMutex);
    for (zCFreeAllocator& rAllocator : g_aoFreeAllocators)
    {
        if (rAllocator.m_uObjectSize == a_uObjectSize)
            return rAllocator;
        if (!rAllocator.IsRequested())
        {
            rAllocator.Request(a_uObjectSize);
            return rAllocator;
        }
    }
    // Every shared pool serves another size.
    return _zGetNullRefT<zCFreeAllocator>();
}

void zCFreeAllocator::InitializeAll()
{
    zASSERT(g_bFreeAllocatorsAllInitialized == false);
    if (g_bFreeAllocatorsAllInitialized) [[unlikely]]
        return;
    const zCMutexLock oLock(g_FreeAllocatorsMutex);
    for (zCFreeAllocator& rAllocator : g_aoFreeAllocators)
        rAllocator.Initialize(true);
    _NewGeneration();
    g_bFreeAllocatorsAllInitialized = true;
}

void zCFreeAllocator::TerminateAll()
{
    zASSERT(g_bFreeAllocatorsAllInitialized);
    const zCMutexLock oLock(g_FreeAllocatorsMutex);
    _NewGeneration();
    for (zCFreeAllocator& rAllocator : g_aoFreeAllocators)
        rAllocator.Terminate();
    g_bFreeAllocatorsAllInitialized = false;
}

bool zCFreeAllocator::AllInitialized()
{
    return g_bFreeAllocatorsAllInitialized;
}

bool zCFreeAllocator::_AssertEmpty() const
{
    zASSERT(m_pFirstBlock == nullptr);
    zASSERT(m_pFirstFreeObject == nullptr);
    zASSERT_OP_AS(m_uFreeObjectCount, ==, 0u, "m_uFreeObjectCount", "0");
    zASSERT_OP_AS(m_uObjectCount, ==, 0u, "m_uObjectCount", "0");
    zASSERT_OP_AS(m_uBlocCount, ==, 0u, "m_uBlocCount", "0");
    return m_pFirstBlock == nullptr && m_pFirstFreeObject == nullptr && m_uFreeObjectCount == 0 &&
           m_uObjectCount == 0 && m_uBlocCount == 0;
}

void zCFreeAllocator::Initialize(bool a_bThreadSafe)
{
    const bool bEmpty = _AssertEmpty();
    zASSERT_OP_AS(m_uObjectSize, ==, 0u, "m_uObjectSize", "0");
    if (!bEmpty || m_uObjectSize != 0) [[unlikely]]
        return;
    m_bThreadSafe = a_bThreadSafe;
}

void zCFreeAllocator::Request(zUInt a_uObjectSize)
{
    zASSERT(AllInitialized());
    // A pool that holds objects cannot change its size.
    if (!_AssertEmpty()) [[unlikely]]
        return;
    m_uObjectSize = a_uObjectSize;
}

zUInt zCFreeAllocator::_GetBlocObjectsCount() const
{
    zASSERT(IsRequested());
    zASSERT_OP_AS(m_uObjectSize, >=, 4u, "m_uObjectSize", "4");
    if (m_uObjectSize < 4) [[unlikely]]
        return 0;
    const zUInt uCount = 1024 / m_uObjectSize;
    return uCount < 16 ? 16 : (uCount > 256 ? 256 : uCount);
}

char* zCFreeAllocator::_GetBlockObject(zSBlock* a_pBlock, zUInt a_uIndex) const
{
    zASSERT(IsRequested());
    zASSERT_OP_AS(m_uObjectSize, >, 0u, "m_uObjectSize", "0");
    zASSERT_NOT_NULLPTR(a_pBlock);
    zASSERT(zIsAligned(a_pBlock->m_pcBufferHead, zAlignMax));
    char* const pcObj = a_pBlock->m_pcBufferHead + zSizeT(a_uIndex) * m_uObjectSize;
    zASSERT(zIsAligned(pcObj, zAlignMin));
    return pcObj;
}

void zCFreeAllocator::_CreateBlock()
{
    zASSERT_OP_AS(m_uObjectSize, >, 0u, "m_uObjectSize", "0");
    const zUInt uCount = _GetBlocObjectsCount();
    if (uCount == 0) [[unlikely]]
        return;
    zSBlock* const pNewBlock =
        static_cast<zSBlock*>(zCBasicAllocator::Allocate(zSizeT(uCount) * m_uObjectSize + c_stBlockOverhead, 4));
    void* const pBlockAlloc = pNewBlock;
    zASSERT_NOT_NULLPTR(pBlockAlloc);
    if (pNewBlock == nullptr) [[unlikely]]
        return;

    pNewBlock->m_pNext = m_pFirstBlock;
    m_pFirstBlock = pNewBlock;

    char* pcBuffHead = pNewBlock->m_acBuffer;
    while (!zIsAligned(pcBuffHead, zAlignMax))
        ++pcBuffHead;
    zASSERT(zUInt(pcBuffHead - pNewBlock->m_acBuffer) < zAlignMax);
    pNewBlock->m_pcBufferHead = pcBuffHead;

    // Pushed in order: the list starts with the block's last object.
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        char* const pcObj = _GetBlockObject(pNewBlock, uIndex);
        _SetNext(pcObj, m_pFirstFreeObject);
        m_pFirstFreeObject = reinterpret_cast<zSObject*>(pcObj);
    }
    m_uFreeObjectCount += uCount;
    m_uObjectCount += uCount;
    ++m_uBlocCount;
}

void* zCFreeAllocator::_AllocateSlow()
{
    zASSERT(g_bFreeAllocatorsAllInitialized);
    zASSERT(IsRequested());
    zASSERT((m_uBlocCount == 0) == (m_pFirstBlock == 0));
    zASSERT((m_uFreeObjectCount == 0) == (m_pFirstFreeObject == 0));
    if (!IsRequested()) [[unlikely]]
        return nullptr;
    if (m_pFirstFreeObject == nullptr)
    {
        _CreateBlock();
        zASSERT(m_uFreeObjectCount == _GetBlocObjectsCount());
        zASSERT_NOT_NULL(m_pFirstFreeObject);
        if (m_pFirstFreeObject == nullptr) [[unlikely]]
            return nullptr;
    }
    zSObject* const pObject = m_pFirstFreeObject;
    m_pFirstFreeObject = _GetNext(pObject);
    --m_uFreeObjectCount;
    return pObject;
}

void zCFreeAllocator::_DeallocateSlow(void* a_pObj)
{
    zASSERT(g_bFreeAllocatorsAllInitialized);
    zASSERT(IsRequested());
    zASSERT_OP_AS(m_uObjectCount, >, 0u, "m_uObjectCount", "0");
    zASSERT((m_uBlocCount == 0) == (m_pFirstBlock == 0));
    zASSERT((m_uFreeObjectCount == 0) == (m_pFirstFreeObject == 0));
    zASSERT_NOT_NULLPTR(a_pObj);
    if (a_pObj == nullptr || m_uObjectCount == 0) [[unlikely]]
        return;
    _SetNext(a_pObj, m_pFirstFreeObject);
    m_pFirstFreeObject = static_cast<zSObject*>(a_pObj);
    ++m_uFreeObjectCount;
}

zCFreeAllocator::zSBlock* zCFreeAllocator::_FindObjectBlock(const void* a_pObject) const
{
    zASSERT(IsRequested());
    zASSERT_NOT_NULLPTR(a_pObject);
    const zSizeT stBlockBytes = zSizeT(_GetBlocObjectsCount()) * m_uObjectSize;
    for (zSBlock* pBlock = m_pFirstBlock; pBlock != nullptr; pBlock = pBlock->m_pNext)
    {
        const zSizeT stRelPos = zSizeT(static_cast<const char*>(a_pObject) - pBlock->m_pcBufferHead);
        if (stRelPos < stBlockBytes)
        {
            zASSERT_OP_AS(stRelPos % m_uObjectSize, ==, zSizeT(0), "stRelPos % m_uObjectSize", "0");
            zASSERT(zIsAligned(a_pObject, zAlignMin));
            return pBlock;
        }
    }
    return nullptr;
}

void zCFreeAllocator::_ReleaseBlocks()
{
    zSBlock* pBlock = m_pFirstBlock;
    while (pBlock != nullptr)
    {
        zSBlock* const pNext = pBlock->m_pNext;
        zCBasicAllocator::Free(pBlock);
        pBlock = pNext;
    }
    m_pFirstBlock = nullptr;
    m_pFirstFreeObject = nullptr;
    m_uFreeObjectCount = 0;
    m_uObjectCount = 0;
    m_uBlocCount = 0;
    m_uObjectSize = 0;
}

void zCFreeAllocator::Terminate()
{
    // The threads' caches of a shared pool point into the blocks released here.
    if (_GetCacheSlot() != nullptr)
        _NewGeneration();
    _ReleaseBlocks();
    _AssertEmpty();
    zASSERT_OP_AS(m_uObjectSize, ==, 0u, "m_uObjectSize", "0");
    zASSERT(IsRequested() == false);
}

zUInt zCFreeAllocator::GetFreeObjectCount() const
{
    zUInt uCount = m_uFreeObjectCount;
    if (const _zSFreeAllocatorCacheSlot* pSlot = const_cast<zCFreeAllocator*>(this)->_GetCacheSlot())
        if (pSlot->m_uGeneration == g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed))
            uCount += pSlot->m_uCount;
    return uCount;
}

zUInt zCFreeAllocator::GetThreadCacheLimit(zUInt a_uObjectSize)
{
    // About 4 KiB of objects, at least 16 and at most 128 of them.
    const zUInt uCount = 4096 / (a_uObjectSize != 0 ? a_uObjectSize : 1);
    return uCount < 16 ? 16 : (uCount > 128 ? 128 : uCount);
}

void zCFreeAllocator::FlushThreadCache()
{
    if (!g_FreeAllocatorsMutex.IsInitialized()) [[unlikely]]
        return;
    const zCMutexLock oLock(g_FreeAllocatorsMutex);
    const zUInt32 uGeneration = g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed);
    for (zUInt uIndex = 0; uIndex < c_uSharedPoolsCount; ++uIndex)
    {
        _zSFreeAllocatorCacheSlot& rSlot = g_oFreeAllocatorThreadCache.m_aSlots[uIndex];
        if (rSlot.m_uGeneration == uGeneration && rSlot.m_uCount != 0)
            g_aoFreeAllocators[uIndex]._FlushSlot(rSlot, 0);
        rSlot = _zSFreeAllocatorCacheSlot{};
    }
}

void zCFreeAllocator::_FlushSlot(_zSFreeAllocatorCacheSlot& a_rSlot, zUInt a_uKeep)
{
    if (a_rSlot.m_uCount <= a_uKeep)
        return;
    // The most recently freed objects stay; the older ones go back.
    void* pLastKept = nullptr;
    void* pFirstGiven = a_rSlot.m_pFirst;
    for (zUInt uIndex = 0; uIndex < a_uKeep; ++uIndex)
    {
        pLastKept = pFirstGiven;
        pFirstGiven = _GetNext(pFirstGiven);
    }
    void* pLastGiven = pFirstGiven;
    for (zUInt uIndex = a_uKeep + 1; uIndex < a_rSlot.m_uCount; ++uIndex)
        pLastGiven = _GetNext(pLastGiven);
    const zUInt uGiven = a_rSlot.m_uCount - a_uKeep;
    _SetNext(pLastGiven, m_pFirstFreeObject);
    m_pFirstFreeObject = static_cast<zSObject*>(pFirstGiven);
    m_uFreeObjectCount += uGiven;
    if (pLastKept != nullptr)
        _SetNext(pLastKept, nullptr);
    else
        a_rSlot.m_pFirst = nullptr;
    a_rSlot.m_uCount = a_uKeep;
}

void* zCFreeAllocator::_AllocateToCache(_zSFreeAllocatorCacheSlot& a_rSlot)
{
    const zCMutexLock oLock(g_FreeAllocatorsMutex);
    const zUInt32 uGeneration = g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed);
    if (!_IsConsistent()) [[unlikely]]
        return _AllocateSlow(); // reports what is wrong
    if (a_rSlot.m_uGeneration != uGeneration)
    {
        // Objects of an earlier generation belong to blocks that are gone.
        a_rSlot = _MakeCurrentSlot(uGeneration, m_uObjectSize);
    }
    // Half the cache's room, taken in the list's order: the first object the pool
    // would have handed out comes first.
    const zUInt uWanted = a_rSlot.m_uLimit / 2 > 0 ? a_rSlot.m_uLimit / 2 : 1;
    void* pFirst = nullptr;
    void* pLast = nullptr;
    zUInt uTaken = 0;
    while (uTaken < uWanted)
    {
        if (m_pFirstFreeObject == nullptr)
        {
            // A new block only for the caller's object: the pool's footprint stays its peak use.
            if (uTaken != 0)
                break;
            _CreateBlock();
            zASSERT_NOT_NULL(m_pFirstFreeObject);
            if (m_pFirstFreeObject == nullptr) [[unlikely]]
                break;
        }
        // Whole runs of the list at a time: the list's own links join them.
        zSObject* const pRun = m_pFirstFreeObject;
        zSObject* pRunLast = pRun;
        zUInt uRun = 1;
        while (uTaken + uRun < uWanted && _GetNext(pRunLast) != nullptr)
        {
            pRunLast = _GetNext(pRunLast);
            ++uRun;
        }
        m_pFirstFreeObject = _GetNext(pRunLast);
        m_uFreeObjectCount -= uRun;
        _SetNext(pRunLast, nullptr);
        if (pLast != nullptr)
            _SetNext(pLast, pRun);
        else
            pFirst = pRun;
        pLast = pRunLast;
        uTaken += uRun;
    }
    if (uTaken == 0) [[unlikely]]
        return nullptr;
    // The first object is the caller's; the rest join the cache ahead of what it holds.
    _SetNext(pLast, static_cast<zSObject*>(a_rSlot.m_pFirst));
    a_rSlot.m_pFirst = _GetNext(pFirst);
    a_rSlot.m_uCount += uTaken - 1;
    return pFirst;
}

void zCFreeAllocator::_DeallocateToCache(_zSFreeAllocatorCacheSlot& a_rSlot, void* a_pObj)
{
    const zCMutexLock oLock(g_FreeAllocatorsMutex);
    const zUInt32 uGeneration = g_uFreeAllocatorsGeneration.load(std::memory_order_relaxed);
    if (!_IsConsistent() || m_uObjectCount == 0 || a_pObj == nullptr) [[unlikely]]
    {
        _DeallocateSlow(a_pObj); // reports what is wrong
        return;
    }
    if (a_rSlot.m_uGeneration != uGeneration)
    {
        a_rSlot = _MakeCurrentSlot(uGeneration, m_uObjectSize);
    }
    else
    {
        // Full: the older half goes back to the pool.
        _FlushSlot(a_rSlot, a_rSlot.m_uLimit / 2);
    }
    _SetNext(a_pObj, static_cast<zSObject*>(a_rSlot.m_pFirst));
    a_rSlot.m_pFirst = a_pObj;
    ++a_rSlot.m_uCount;
}

void* zCFreeAllocatorHandle::Allocate()
{
    if (m_pAllocator == nullptr)
        m_pAllocator = &zCFreeAllocator::GetOrRequest(m_uObjectSize);
    return m_pAllocator->Allocate();
}

void zCFreeAllocatorHandle::Deallocate(void* a_pObj)
{
    zASSERT_NOT_NULLPTR(m_pAllocator);
    if (m_pAllocator != nullptr)
        m_pAllocator->Deallocate(a_pObj);
}
