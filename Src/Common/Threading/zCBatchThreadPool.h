#pragma once

// Runs a batch of independent tasks to completion, on the calling thread alone or
// with one worker per logical processor taking the next threadable task in turn
// (tasks that are not threadable stay on the calling thread), and collects which
// succeeded and which failed. A pool serves one batch: its task index, failures
// and stop request are never reset.

#include "Kernel/zCMutex.h"
#include "Kernel/zCSemaphore.h"
#include "Kernel/zIThread.h"
#include "Kernel/zStringFormat.h"
#include "Threading/zIBatchTask.h"

class zCBatchThreadPool;

class zCBatchThread : public zIThread
{
public:
    // Takes tasks until none is left or a stop is required.
    void Run() override;

    zCBatchThreadPool* m_pPool = nullptr;
};

class zCBatchThreadPool
{
public:
    zCBatchThreadPool();
    ~zCBatchThreadPool();
    zCBatchThreadPool(const zCBatchThreadPool&) = delete;
    zCBatchThreadPool& operator=(const zCBatchThreadPool&) = delete;

    void AddTask(zIBatchTask& a_rTask);
    // True when no task failed.
    bool ExecuteTasks(bool a_bThreaded, bool a_bStopOnFailure);
    // The next threadable task, or null once all were handed out or a stop was required.
    zIBatchTask* StealNextThreadableTask();
    void TaskExecuted(zIBatchTask& a_rTask, bool a_bSucceeded);
    void RequireStop();

    zUInt GetThreadCount() const { return m_vThreads.GetLength(); }
    const zCTVector<zIBatchTask*>& GetSucceededTasks() const { return m_vpSucceededTasks; }
    const zCTVector<zIBatchTask*>& GetFailedTasks() const { return m_vpFailedTasks; }
    bool IsStopRequired();

private:
    zCTVector<zCBatchThread> m_vThreads;
    zCTVector<zIBatchTask*> m_vpMainThreadTasks;
    zCTVector<zIBatchTask*> m_vpThreadableTasks;
    zUInt32 m_uNextThreadableIndex = 0;
    zCMutex m_oStealMutex;
    bool m_bStopOnFailure = false;
    zCTVector<zIBatchTask*> m_vpSucceededTasks;
    zCTVector<zIBatchTask*> m_vpFailedTasks;
    zCMutex m_oResultsMutex;
    bool m_bRunning = false;
    bool m_bStopRequired = false;
    // One unit per worker that has its own log context: a new thread copies the
    // calling thread's outputters, which must not include a task running there.
    zCSemaphore m_oWorkersReady;

    friend class zCBatchThread;
};

// Runs the tasks in a pool of their own after setting each task's batch flag;
// true when none failed.
bool zExecuteBatchTasks(const zCTVector<zIBatchTask*>& a_rvpTasks, bool a_bTaskFlag, bool a_bStopOnFailure,
                        bool a_bThreaded);
// Deletes every task of the array and releases it.
void zDeleteBatchTasks(zCTVector<zIBatchTask*>& a_rvpTasks);

// Writes the tasks grouped by the highest level they captured (Error, Warn, Info,
// then Debug with the tasks that captured nothing): a second-level title
// "Warn (2/10)" per non-empty group, then per task a third-level title with its
// name and its lines. Any document writer with the titles, blocks and Text will do.
template <class t_DocWriter>
void zWriteBatchTaskReport(const zCTVector<zIBatchTask*>& a_rvpTasks, t_DocWriter& a_rWriter)
{
    const zSLogLevel::EType aeLevels[] = {zSLogLevel::Error, zSLogLevel::Warn, zSLogLevel::Info, zSLogLevel::Debug};
    for (zSLogLevel::EType eLevel : aeLevels)
    {
        const auto bSelected = [eLevel](const zIBatchTask& a_rTask)
        {
            return eLevel == zSLogLevel::Debug ? a_rTask.GetHighestLevel() <= zInt32(eLevel)
                                               : a_rTask.GetHighestLevel() == zInt32(eLevel);
        };
        zUInt uSelected = 0;
        for (zUInt uTask = 0; uTask < a_rvpTasks.GetLength(); ++uTask)
            uSelected += bSelected(*a_rvpTasks[uTask]) ? 1 : 0;
        if (uSelected == 0)
            continue;
        zCTString<char> sTitle;
        zStringFormat(sTitle, "{} ({}/{})", zSLogLevel::GetName(eLevel), uSelected, a_rvpTasks.GetLength());
        a_rWriter.Title2(sTitle);
        a_rWriter.BeginBlock(true);
        for (zUInt uTask = 0; uTask < a_rvpTasks.GetLength(); ++uTask)
        {
            const zIBatchTask& rTask = *a_rvpTasks[uTask];
            if (!bSelected(rTask))
                continue;
            a_rWriter.Title3(rTask.GetName());
            a_rWriter.BeginBlock(true);
            for (zUInt uLine = 0; uLine < rTask.GetLines().GetLength(); ++uLine)
                a_rWriter.Text(rTask.GetLines()[uLine], nullptr);
            a_rWriter.EndBlock();
        }
        a_rWriter.EndBlock();
    }
}
