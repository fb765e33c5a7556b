#pragma once

// The kernel's lock: recursive for its owning thread, constructed uninitialised
// and initialised explicitly (any use of an uninitialised mutex is an assertion
// failure). An uncontended lock is one compare-exchange (no atomic operation at
// all while the process has a single thread); a contended one spins a little,
// then sleeps in the kernel until the owner leaves.

#include "Kernel/zAssert.h"

#include <sys/single_threaded.h>

#include <atomic>

class zCMutexLock;

class zCMutex
{
public:
    constexpr zCMutex() = default;
    zCMutex(const zCMutex&) = delete;
    zCMutex& operator=(const zCMutex&) = delete;

    // The arguments are accepted and not kept.
    void Initialize(bool a_bUnused = false, const char* a_szName = nullptr);
    void Terminate();
    bool IsInitialized() const { return m_bInitialized; }

    void Lock()
    {
        zASSERT(m_bInitialized);
        const void* const pSelf = _GetLocalOwner();
        if (__libc_single_threaded && m_uState.load(std::memory_order_relaxed) == c_uFree)
        {
            // Nobody else can look: plain stores do.
            m_uState.store(c_uLocked, std::memory_order_relaxed);
            m_pOwner.store(pSelf, std::memory_order_relaxed);
            m_uRecursion = 1;
            return;
        }
        zUInt32 uFree = c_uFree;
        if (m_uState.compare_exchange_strong(uFree, c_uLocked, std::memory_order_acquire, std::memory_order_relaxed))
            [[likely]]
        {
            m_pOwner.store(pSelf, std::memory_order_relaxed);
            m_uRecursion = 1;
            return;
        }
        _LockSlow(pSelf);
    }
    // Locks and records this mutex in the guard, which must hold none yet.
    void Lock(zCMutexLock& a_rLock);
    // True when the mutex could be entered at once.
    bool TryLock();
    // Tries, then polls every 5 ms until the time-out (microseconds) has passed;
    // a time-out of 0 still tries once.
    bool TimedLock(zInt64 a_i64TimeOutUs);

    void Unlock()
    {
        zASSERT(m_bInitialized);
        if (--m_uRecursion != 0)
            return;
        m_pOwner.store(nullptr, std::memory_order_relaxed);
        if (__libc_single_threaded)
            m_uState.store(c_uFree, std::memory_order_relaxed); // no thread can be waiting
        else if (m_uState.exchange(c_uFree, std::memory_order_release) == c_uContended) [[unlikely]]
            _Wake();
    }

private:
    static constexpr zUInt32 c_uFree = 0;
    static constexpr zUInt32 c_uLocked = 1;
    static constexpr zUInt32 c_uContended = 2; // locked, and a thread may sleep on it

    // A per-thread address: who holds the lock.
    static const void* _GetLocalOwner()
    {
        static thread_local char t_cOwnerTag;
        return &t_cOwnerTag;
    }
    void _LockSlow(const void* a_pSelf);
    bool _TryLockFrom(const void* a_pSelf);
    void _Wake();

    std::atomic<zUInt32> m_uState{c_uFree};
    zUInt32 m_uRecursion = 0; // written only by the owner
    std::atomic<const void*> m_pOwner{nullptr};
    bool m_bInitialized = false;
};

// Holds a mutex while it lives.
class zCMutexLock
{
public:
    zCMutexLock() = default;
    explicit zCMutexLock(zCMutex& a_rMutex) : m_pLockedMutex(&a_rMutex) { a_rMutex.Lock(); }
    ~zCMutexLock()
    {
        if (m_pLockedMutex != nullptr)
            m_pLockedMutex->Unlock();
    }
    zCMutexLock(const zCMutexLock&) = delete;
    zCMutexLock& operator=(const zCMutexLock&) = delete;

    zCMutex* m_pLockedMutex = nullptr;
};
