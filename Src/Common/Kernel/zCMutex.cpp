#include "Kernel/zCMutex.h"

#include "Kernel/zAtomic.h"
#include "Kernel/zThread.h"

#include <chrono>

namespace
{
// Short sections of other threads usually end within this many pauses; past
// them the waiter sleeps.
constexpr zUInt c_uSpinCount = 100;
constexpr zInt64 c_i64TimedLockPollUs = 5000;
} // namespace

void zCMutex::Initialize(bool, const char*)
{
    zASSERT(m_bInitialized == false);
    if (m_bInitialized) [[unlikely]]
        return;
    m_uState.store(c_uFree, std::memory_order_relaxed);
    m_uRecursion = 0;
    m_pOwner.store(nullptr, std::memory_order_relaxed);
    m_bInitialized = true;
}

void zCMutex::Terminate()
{
    zASSERT(m_bInitialized);
    m_bInitialized = false;
}

void zCMutex::Lock(zCMutexLock& a_rLock)
{
    if (a_rLock.m_pLockedMutex != nullptr) [[unlikely]]
    {
        const zSizeT stLocked = zSizeT(a_rLock.m_pLockedMutex);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zSizeT(a_rLock.m_pLockedMutex)", stLocked)};
        zAssertion::_FailWithOperands("a_rLock.m_pLockedMutex == nullptr", "a_rLock.m_pLockedMutex == nullptr",
                                      zCODE_REF, aOperands, 1);
        return;
    }
    Lock();
    a_rLock.m_pLockedMutex = this;
}

bool zCMutex::_TryLockFrom(const void* a_pSelf)
{
    zUInt32 uFree = c_uFree;
    if (m_uState.compare_exchange_strong(uFree, c_uLocked, std::memory_order_acquire, std::memory_order_relaxed))
    {
        m_pOwner.store(a_pSelf, std::memory_order_relaxed);
        m_uRecursion = 1;
        return true;
    }
    // Only this thread ever stores its own address here.
    if (m_pOwner.load(std::memory_order_relaxed) == a_pSelf)
    {
        ++m_uRecursion;
        return true;
    }
    return false;
}

bool zCMutex::TryLock()
{
    zASSERT(m_bInitialized);
    return _TryLockFrom(_GetLocalOwner());
}

void zCMutex::_LockSlow(const void* a_pSelf)
{
    if (m_pOwner.load(std::memory_order_relaxed) == a_pSelf)
    {
        ++m_uRecursion;
        return;
    }
    for (zUInt uSpin = 0; uSpin < c_uSpinCount; ++uSpin)
    {
        zSpinPause();
        zUInt32 uFree = c_uFree;
        if (m_uState.load(std::memory_order_relaxed) == c_uFree &&
            m_uState.compare_exchange_weak(uFree, c_uLocked, std::memory_order_acquire, std::memory_order_relaxed))
        {
            m_pOwner.store(a_pSelf, std::memory_order_relaxed);
            m_uRecursion = 1;
            return;
        }
    }
    // Mark the lock contended so that the owner's unlock wakes a sleeper; whoever
    // takes it this way keeps the mark, as other sleepers may remain.
    while (m_uState.exchange(c_uContended, std::memory_order_acquire) != c_uFree)
        m_uState.wait(c_uContended, std::memory_order_relaxed);
    m_pOwner.store(a_pSelf, std::memory_order_relaxed);
    m_uRecursion = 1;
}

void zCMutex::_Wake()
{
    m_uState.notify_one();
}

bool zCMutex::TimedLock(zInt64 a_i64TimeOutUs)
{
    zASSERT(m_bInitialized);
    const void* const pSelf = _GetLocalOwner();
    const auto oStart = std::chrono::steady_clock::now();
    while (!_TryLockFrom(pSelf))
    {
        zThread::LocalSleep(c_i64TimedLockPollUs);
        const zInt64 i64ElapsedUs =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - oStart).count();
        if (i64ElapsedUs >= a_i64TimeOutUs)
            return false;
    }
    return true;
}
