#include "Kernel/zCSemaphore.h"

#include "Kernel/zAssert.h"

#include <cerrno>
#include <cstring>

zCSemaphore::zCSemaphore()
{
    Initialize(c_iDefaultMaxCount);
}

zCSemaphore::zCSemaphore(zInt32 a_iMaxCount)
{
    Initialize(a_iMaxCount);
}

zCSemaphore::~zCSemaphore()
{
    if (m_bInitialized)
        Terminate();
}

void zCSemaphore::Initialize(zInt32 a_iMaxCount)
{
    zASSERT(m_bInitialized == false);
    if (m_bInitialized) [[unlikely]]
        return;
    // The system refuses a semaphore that could never be released.
    if (a_iMaxCount <= 0) [[unlikely]]
    {
        zAssertion::_Fail("(m_hSema != 0)", std::strerror(EINVAL), zCODE_REF);
        return;
    }
    m_iCount.store(0, std::memory_order_relaxed);
    m_iMaxCount = a_iMaxCount;
    m_bInitialized = true;
}

void zCSemaphore::Terminate()
{
    zASSERT(m_bInitialized);
    m_bInitialized = false;
}

bool zCSemaphore::_TryTake()
{
    zInt32 iCount = m_iCount.load(std::memory_order_relaxed);
    while (iCount > 0)
        if (m_iCount.compare_exchange_weak(iCount, iCount - 1, std::memory_order_acquire, std::memory_order_relaxed))
            return true;
    return false;
}

void zCSemaphore::Acquire()
{
    zASSERT(m_bInitialized);
    if (!m_bInitialized) [[unlikely]]
        return;
    while (!_TryTake())
        m_iCount.wait(0, std::memory_order_relaxed);
}

bool zCSemaphore::TryAcquire(zInt32)
{
    zASSERT(m_bInitialized);
    return m_bInitialized && _TryTake();
}

void zCSemaphore::Release(zInt32 a_iCount)
{
    zASSERT(m_bInitialized);
    if (!m_bInitialized || a_iCount == 0)
        return;
    zInt32 iCount = m_iCount.load(std::memory_order_relaxed);
    bool bSuccess = false;
    while (a_iCount > 0 && iCount <= m_iMaxCount - a_iCount)
    {
        if (m_iCount.compare_exchange_weak(iCount, iCount + a_iCount, std::memory_order_release,
                                           std::memory_order_relaxed))
        {
            bSuccess = true;
            break;
        }
    }
    zASSERT(bSuccess != 0);
    if (!bSuccess)
        return;
    if (a_iCount == 1)
        m_iCount.notify_one();
    else
        m_iCount.notify_all();
}
