#include "Threading/zCBatchThreadPool.h"

#include "Kernel/zThread.h"

void zIBatchTask::Log(const zCLogData& a_rData, zUInt)
{
    if (zInt32(a_rData.GetLevel()) > m_i32HighestLevel)
        m_i32HighestLevel = zInt32(a_rData.GetLevel());
    _BuildLine(a_rData, 0, false, true, m_vsLines.AddDefault());
}

bool zIBatchTask::Execute()
{
    zLog::RegisterOutputter(*this);
    const bool bResult = _Execute();
    zLog::UnregisterOutputter(*this);
    return bResult;
}

void zCBatchThread::Run()
{
    m_pPool->m_oWorkersReady.Release();
    while (!IsStopRequired())
    {
        zIBatchTask* pTask = m_pPool->StealNextThreadableTask();
        if (pTask == nullptr)
            return;
        m_pPool->TaskExecuted(*pTask, pTask->Execute());
    }
}

zCBatchThreadPool::zCBatchThreadPool()
{
    m_oStealMutex.Initialize();
    m_oResultsMutex.Initialize();
    m_vThreads.Resize(zThread::GetProcessorCount());
    for (zUInt uIndex = 0; uIndex < m_vThreads.GetLength(); ++uIndex)
        m_vThreads[uIndex].m_pPool = this;
}

zCBatchThreadPool::~zCBatchThreadPool()
{
    zASSERT(m_bRunning == false);
    m_oStealMutex.Terminate();
    m_oResultsMutex.Terminate();
}

void zCBatchThreadPool::AddTask(zIBatchTask& a_rTask)
{
    zASSERT(m_bRunning == false);
    if (m_bRunning) [[unlikely]]
        return;
    if (a_rTask.IsThreadable())
        m_vpThreadableTasks.AddCopy(&a_rTask);
    else
        m_vpMainThreadTasks.AddCopy(&a_rTask);
}

bool zCBatchThreadPool::ExecuteTasks(bool a_bThreaded, bool a_bStopOnFailure)
{
    zASSERT(m_bRunning == false);
    if (m_bRunning) [[unlikely]]
        return false;
    m_vpSucceededTasks.Clear();
    m_bStopOnFailure = a_bStopOnFailure;
    m_bRunning = true;
    if (a_bThreaded)
    {
        zCThreadStart oStart(zCTStrLiteral<char>("zCBatchThreadPool"));
        oStart.m_u64StackSize = 65536;
        oStart.m_ePriority = zThreadPriority::Normal;
        oStart.m_bInvokeThreadFunctions = true; // each worker logs into its own context
        {
            // A failing worker asks the others to stop: let it see them all started.
            const zCMutexLock oLock(m_oResultsMutex);
            for (zUInt uIndex = 0; uIndex < m_vThreads.GetLength(); ++uIndex)
                m_vThreads[uIndex].Start(oStart);
        }
        for (zUInt uIndex = 0; uIndex < m_vThreads.GetLength(); ++uIndex)
            m_oWorkersReady.Acquire();
        for (zUInt uIndex = 0; uIndex < m_vpMainThreadTasks.GetLength() && !IsStopRequired(); ++uIndex)
            TaskExecuted(*m_vpMainThreadTasks[uIndex], m_vpMainThreadTasks[uIndex]->Execute());
        for (zUInt uIndex = 0; uIndex < m_vThreads.GetLength(); ++uIndex)
            m_vThreads[uIndex].Join();
    }
    else
    {
        while (zIBatchTask* pTask = StealNextThreadableTask())
            TaskExecuted(*pTask, pTask->Execute());
        for (zUInt uIndex = 0; uIndex < m_vpMainThreadTasks.GetLength() && !IsStopRequired(); ++uIndex)
            TaskExecuted(*m_vpMainThreadTasks[uIndex], m_vpMainThreadTasks[uIndex]->Execute());
    }
    m_bRunning = false;
    const zCMutexLock oLock(m_oResultsMutex);
    return m_vpFailedTasks.IsEmpty();
}

zIBatchTask* zCBatchThreadPool::StealNextThreadableTask()
{
    zASSERT(m_bRunning);
    // A stopped batch hands out nothing more, also to a worker started after the request.
    if (!m_bRunning || IsStopRequired())
        return nullptr;
    const zCMutexLock oLock(m_oStealMutex);
    if (m_uNextThreadableIndex >= m_vpThreadableTasks.GetLength())
        return nullptr;
    return m_vpThreadableTasks[m_uNextThreadableIndex++];
}

void zCBatchThreadPool::TaskExecuted(zIBatchTask& a_rTask, bool a_bSucceeded)
{
    zASSERT(m_bRunning);
    const zCMutexLock oLock(m_oResultsMutex);
    (a_bSucceeded ? m_vpSucceededTasks : m_vpFailedTasks).AddCopy(&a_rTask);
    if (!a_bSucceeded && m_bStopOnFailure)
        RequireStop();
}

void zCBatchThreadPool::RequireStop()
{
    zASSERT(m_bRunning);
    const zCMutexLock oLock(m_oResultsMutex);
    if (m_bStopRequired)
        return;
    m_bStopRequired = true;
    for (zUInt uIndex = 0; uIndex < m_vThreads.GetLength(); ++uIndex)
        if (m_vThreads[uIndex].IsStarted())
            m_vThreads[uIndex].RequireStop();
}

bool zCBatchThreadPool::IsStopRequired()
{
    const zCMutexLock oLock(m_oResultsMutex);
    return m_bStopRequired;
}

bool zExecuteBatchTasks(const zCTVector<zIBatchTask*>& a_rvpTasks, bool a_bTaskFlag, bool a_bStopOnFailure,
                        bool a_bThreaded)
{
    zCBatchThreadPool oPool;
    for (zUInt uIndex = 0; uIndex < a_rvpTasks.GetLength(); ++uIndex)
    {
        a_rvpTasks[uIndex]->SetBatchFlag(a_bTaskFlag);
        oPool.AddTask(*a_rvpTasks[uIndex]);
    }
    return oPool.ExecuteTasks(a_bThreaded, a_bStopOnFailure);
}

void zDeleteBatchTasks(zCTVector<zIBatchTask*>& a_rvpTasks)
{
    for (zUInt uIndex = 0; uIndex < a_rvpTasks.GetLength(); ++uIndex)
        delete a_rvpTasks[uIndex];
    a_rvpTasks.Clear();
}
