#pragma once

// A fixed set of worker threads and a pipe of pending ranges. AddTaskSetToPipe
// cuts a task set into about N squared ranges for N workers, so that fast threads
// take more of them; the submitter then waits while helping (it runs queued ranges
// itself until its set is done) or polls the set and collects it later. Ranges are
// taken newest first. RunTaskSet queues a set and waits for it in one call, and
// runs a set whose work is shorter than waking the workers on the calling thread.
// Two schedulers serve the process: the main one, one worker per processor for
// frame-bound work, and the long-term one, one worker fewer at lower priority for
// work that may span frames.

#include "Kernel/zCMutex.h"
#include "Kernel/zCSemaphore.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zITaskSet.h"
#include "Kernel/zIThread.h"

#include <atomic>
#include <typeinfo>

class zCTaskScheduler;

// One queued range of a task set.
struct _zCSubTaskSet
{
    // Runs the range, then counts it done; the set may be gone right after.
    void Execute(zUInt32 a_uThreadIndex);

    // The low bit of the set's address marks a range that RunTaskSet lent from
    // its own block: the thread that runs it does not free it.
    static constexpr zSizeT c_stLentMark = 1;
    zITaskSet& GetTaskSet() const
    {
        return *reinterpret_cast<zITaskSet*>(reinterpret_cast<zSizeT>(m_pTaskSet) & ~c_stLentMark);
    }
    bool IsLent() const { return (reinterpret_cast<zSizeT>(m_pTaskSet) & c_stLentMark) != 0; }

    zITaskSet* m_pTaskSet;
    zCTaskSetPartition m_oPartition;
};
static_assert(sizeof(_zCSubTaskSet) == 16);

class zCTaskSchedulerThread : public zIThread
{
public:
    void Run() override;

    zCTaskScheduler* m_pScheduler = nullptr;
    zUInt32 m_uIndex = zCt::u32Max; // 1 to N once assigned; 0 is the helping thread's
};

// What the items of one class of task set took lately, in picoseconds per item
// (0 while unknown), and how many of them run here without reading the clock
// (0 while unknown). Sets of one class do the same kind of work, so the last
// measure predicts the next set. A small table shared by every thread and both
// schedulers: a class that meets another one's entry takes it over and learns
// again; the fields are hints, read and written without order.
struct _zSTaskSetCost
{
    std::atomic<const std::type_info*> m_pClass{nullptr};
    std::atomic<zUInt32> m_uPicosPerItem{0};
    std::atomic<zUInt32> m_uUntimedItems{0};
    std::atomic<zUInt32> m_uCalls{0};
    // Sets of fewer items stay here: the workers were last seen to take longer
    // over about that many than this thread would have (0 while not seen).
    std::atomic<zUInt32> m_uWorkersFromItems{0};
};

class zCTaskScheduler
{
public:
    static constexpr zInt32 c_iSemaphoreMaxCount = 1048576;

    zCTaskScheduler();
    ~zCTaskScheduler();
    zCTaskScheduler(const zCTaskScheduler&) = delete;
    zCTaskScheduler& operator=(const zCTaskScheduler&) = delete;

    // Starts one worker per record, with the per-thread functions on.
    void Initialize(const zCTBuffer<const zCThreadStart>& a_rStarts);
    // Starts max(processors - 1, 1) workers from copies of one record.
    void Initialize(const zCThreadStart& a_rStart);
    bool IsInitialized() const { return m_vWorkers.GetLength() != 0; }

    void AddTaskSetToPipe(zITaskSet& a_rTaskSet);
    // Runs queued ranges (of any set) on the calling thread until the set is done.
    void _WaitTaskSet(zITaskSet& a_rTaskSet);
    // AddTaskSetToPipe, then _WaitTaskSet; but the items run on the calling thread
    // (index 0) as long as they are expected to end before waking the workers would
    // pay off, and only the rest is queued. How long the items of a set take is
    // learnt, by the set's class, from the sets run before. A set of one item always
    // runs here, and so does, without further bookkeeping than a plain loop over
    // its items, a set whose items are known to be that short.
    void RunTaskSet(zITaskSet& a_rTaskSet)
    {
        const zUInt32 uCount = a_rTaskSet.GetItemCount();
        if (IsInitialized()) [[likely]]
        {
            if (uCount == 1)
            {
                a_rTaskSet.ExecuteRange(zCTaskSetPartition{0, 1}, 0);
                return;
            }
            const std::type_info& rClass = typeid(a_rTaskSet);
            _zSTaskSetCost& rCost = _GetTaskSetCost(rClass);
            const zUInt32 uCalls = rCost.m_uCalls.load(std::memory_order_relaxed);
            if (rCost.m_pClass.load(std::memory_order_relaxed) == &rClass &&
                uCount - 1 < rCost.m_uUntimedItems.load(std::memory_order_relaxed) && uCalls % c_uRetimePeriod != 0)
            {
                rCost.m_uCalls.store(uCalls + 1, std::memory_order_relaxed);
                a_rTaskSet.ExecuteRange(zCTaskSetPartition{0, uCount}, 0);
                return;
            }
        }
        _RunTaskSet(a_rTaskSet);
    }
    // RunTaskSet for a caller that knows its items: a set of 1 to a_uGrainSize
    // items runs on the calling thread with no lookup of what its class took, as
    // a plain loop would; larger sets take the learnt way above.
    void RunTaskSet(zITaskSet& a_rTaskSet, zUInt32 a_uGrainSize)
    {
        const zUInt32 uCount = a_rTaskSet.GetItemCount();
        if (uCount - 1 < a_uGrainSize && IsInitialized()) [[likely]]
        {
            a_rTaskSet.ExecuteRange(zCTaskSetPartition{0, uCount}, 0);
            return;
        }
        RunTaskSet(a_rTaskSet);
    }
    // Stops and joins every worker; ranges still queued are dropped without running,
    // so their sets stay unfinished: nothing may wait on them any more.
    void Terminate();

    zUInt GetWorkerCount() const { return m_vWorkers.GetLength(); }
    const zCTaskSchedulerThread& GetWorker(zUInt a_uIndex) const { return m_vWorkers[a_uIndex]; }
    zUInt GetQueuedRangeCount();

    static zCTaskScheduler& GetMain();
    static zCTaskScheduler& GetLongTerm();
    // The global function of priority 3000: both schedulers started, and the main
    // one installed as the kernel's task-set runner; on terminate, the reverse.
    static void _InitializeAll(bool a_bInit);

private:
    friend class zCTaskSchedulerThread;

    static constexpr zUInt c_uTaskSetCostsCount = 64;
    static inline _zSTaskSetCost ms_aoTaskSetCosts[c_uTaskSetCostsCount];
    static _zSTaskSetCost& _GetTaskSetCost(const std::type_info& a_rClass)
    {
        return ms_aoTaskSetCosts[(reinterpret_cast<zSizeT>(&a_rClass) >> 4) % c_uTaskSetCostsCount];
    }
    // The class's entry, claimed for it when another class held it.
    static _zSTaskSetCost& _GrabTaskSetCost(const std::type_info& a_rClass);
    // One call in this many of a class checks, timed, what its items take.
    static constexpr zUInt32 c_uRetimePeriod = 64;

    void _RunTaskSet(zITaskSet& a_rTaskSet);
    // Queues items a_uStart to the end of the set and waits for them while helping;
    // a_u64ExpectedNs, what they would take on one thread, measures the overhead.
    // The run also tells a_rCost whether the workers beat the calling thread.
    void _RunOnWorkers(zITaskSet& a_rTaskSet, zUInt32 a_uStart, zUInt64 a_u64ExpectedNs, _zSTaskSetCost& a_rCost);
    // Ranges RunTaskSet lends from the stack; more come from one heap block.
    static constexpr zUInt c_uLocalRangesCount = 64;
    // Items a_uStart to a_uEnd cut and queued as AddTaskSetToPipe cuts a whole set.
    // Each range is a block of its own, or, with a_pLent, one of the a_uLentCount
    // ranges there, which the caller frees once the set is done.
    void _AddRangesToPipe(zITaskSet& a_rTaskSet, zUInt32 a_uStart, zUInt32 a_uEnd, _zCSubTaskSet* a_pLent = nullptr,
                          zUInt a_uLentCount = 0);
    // How many ranges _AddRangesToPipe cuts a_uCount items into.
    zUInt _GetRangeCount(zUInt32 a_uCount) const;
    // The newest range, or null when the pipe is empty.
    _zCSubTaskSet* _TakeLastRange();
    static void _RunRange(_zCSubTaskSet* a_pRange, zUInt32 a_uThreadIndex);
    void _FreeQueuedRanges();

    // Each on a cache line of its own: threads polling the semaphore or spinning on
    // the mutex do not slow down the thread that holds the pipe.
    static constexpr zSizeT c_stCacheLineSize = 64;

    zCTVector<zCTaskSchedulerThread> m_vWorkers;
    alignas(c_stCacheLineSize) zCSemaphore m_oSemaphore{zCSemaphore::zSUninitialized()};
    alignas(c_stCacheLineSize) zCMutex m_oPipeMutex;
    alignas(c_stCacheLineSize) zCTVector<_zCSubTaskSet*> m_vpPipe;
};
