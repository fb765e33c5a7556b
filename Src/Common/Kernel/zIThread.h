#pragma once

// Thread objects: a worker with a virtual Run and a cooperative stop flag. A
// started object must be joined before it is destroyed or started again.

#include "Kernel/zThread.h"

#include <atomic>

class zIThread
{
public:
    zIThread() = default;
    virtual ~zIThread();
    zIThread(const zIThread&) = delete;
    zIThread& operator=(const zIThread&) = delete;

    virtual void Run() = 0;

    // Name, stack size, priority, affinity and the thread-functions flag come from
    // the record; the thread runs this object's Run.
    void Start(const zCThreadStart& a_rStart);
    // Sets the stop flag that Run polls; waking the thread is the owner's business.
    void RequireStop();
    void Join();
    // True when the thread has ended (and is joined); false while it runs.
    bool TryJoin();
    bool TimedJoin(zInt64 a_i64WaitDuration);

    bool IsStarted() const { return m_hThread != nullptr; }
    bool IsStopRequired() const { return m_bStopRequired.load(std::memory_order_relaxed); }
    zTThreadHandle GetHandle() const { return m_hThread; }
    zUInt64 GetId() const { return m_uThreadId; }
    bool IsCurrentThread() const { return zThread::GetLocalId() == m_uThreadId; }

private:
    static void _RunThread(void* a_pThis);
    bool _Joined(bool a_bEnded);

    zTThreadHandle m_hThread = nullptr;
    zUInt64 m_uThreadId = 0;
    std::atomic<bool> m_bStopRequired{false};
    zCThreadStart m_oStart;
};

// The plain thread that runs one function.
class zCProcThread : public zIThread
{
public:
    zCProcThread() = default;
    zCProcThread(zCThreadStart::zTProc a_pfProc, void* a_pUserData) : m_pfProc(a_pfProc), m_pUserData(a_pUserData) {}
    // Takes the other's function and data only: the copy starts unstarted.
    zCProcThread(const zCProcThread& a_rOther)
        : zIThread(), m_pfProc(a_rOther.m_pfProc), m_pUserData(a_rOther.m_pUserData)
    {
    }

    void Run() override;

    zCThreadStart::zTProc m_pfProc = nullptr;
    void* m_pUserData = nullptr;
};
