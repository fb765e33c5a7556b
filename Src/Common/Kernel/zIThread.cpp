#include "Kernel/zIThread.h"

#include "Kernel/zAssert.h"

zIThread::~zIThread()
{
    zASSERT(m_hThread == 0);
    zASSERT(m_uThreadId == 0);
    // A thread left running would outlive its object.
    if (m_hThread != nullptr) [[unlikely]]
    {
        RequireStop();
        Join();
    }
}

void zIThread::_RunThread(void* a_pThis)
{
    static_cast<zIThread*>(a_pThis)->Run();
}

void zIThread::Start(const zCThreadStart& a_rStart)
{
    zASSERT(m_hThread == 0);
    zASSERT(m_uThreadId == 0);
    if (m_hThread != nullptr || m_uThreadId != 0) [[unlikely]]
        return;
    m_oStart = a_rStart;
    m_oStart.m_pfProc = &_RunThread;
    m_oStart.m_pUserData = this;
    m_bStopRequired.store(false, std::memory_order_relaxed);
    m_hThread = zThread::Start(m_oStart, &m_uThreadId);
    zASSERT(m_hThread != 0);
    zASSERT(m_uThreadId != 0);
}

void zIThread::RequireStop()
{
    zASSERT(IsStarted());
    m_bStopRequired.store(true, std::memory_order_relaxed);
}

bool zIThread::_Joined(bool a_bEnded)
{
    if (a_bEnded)
    {
        m_hThread = nullptr;
        m_uThreadId = 0;
    }
    return a_bEnded;
}

void zIThread::Join()
{
    zThread::Join(m_hThread);
    m_hThread = nullptr;
    m_uThreadId = 0;
}

bool zIThread::TryJoin()
{
    return _Joined(zThread::_TimedJoin(m_hThread, 0));
}

bool zIThread::TimedJoin(zInt64 a_i64WaitDuration)
{
    zASSERT(a_i64WaitDuration >= 0);
    if (a_i64WaitDuration < 0) [[unlikely]]
        return false;
    return _Joined(zThread::_TimedJoin(m_hThread, a_i64WaitDuration / 1000 + 1));
}

void zCProcThread::Run()
{
    zASSERT_NOT_NULL(m_pfProc);
    if (m_pfProc != nullptr)
        m_pfProc(m_pUserData);
}
