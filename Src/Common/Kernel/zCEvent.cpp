#include "Kernel/zCEvent.h"

#include "Kernel/zAssert.h"

#include <chrono>

zCEvent::zCEvent()
{
    Initialize();
}

zCEvent::~zCEvent()
{
    Terminate();
}

void zCEvent::Initialize()
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    m_bEvent = true;
    m_bSignaled = false;
    m_iWaitersCount.store(0);
}

void zCEvent::Terminate()
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    m_bEvent = false;
    m_bSignaled = false;
}

void zCEvent::Signal()
{
    std::unique_lock<std::mutex> oLock(m_oMutex);
    const bool bSet = m_bEvent;
    if (!bSet) [[unlikely]]
    {
        oLock.unlock();
        zASSERT(bSet != 0);
        return;
    }
    m_bSignaled = true;
    m_oCondition.notify_all();
}

void zCEvent::Wait(zInt64 a_i64TimeOutUs)
{
    m_iWaitersCount.fetch_add(1);
    std::unique_lock<std::mutex> oLock(m_oMutex);
    const bool bWaited = m_bEvent;
    if (bWaited)
    {
        const auto IsSignaled = [this] { return m_bSignaled; };
        if (a_i64TimeOutUs == c_i64Infinite)
            m_oCondition.wait(oLock, IsSignaled);
        else
            m_oCondition.wait_for(oLock, std::chrono::milliseconds(a_i64TimeOutUs / 1000), IsSignaled);
    }
    // The last waiter out resets the event.
    if (m_iWaitersCount.fetch_sub(1) == 1)
        m_bSignaled = false;
    oLock.unlock();
    if (!bWaited) [[unlikely]]
    {
        const zUInt32 dwRetval = 0xFFFFFFFFu;
        zASSERT_OP_AS(dwRetval, !=, 0xFFFFFFFFu, "dwRetval", "((DWORD)0xFFFFFFFF)");
    }
}

bool zCEvent::IsSet()
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    return m_bSignaled;
}
