#include "Threading/zCTaskScheduler.h"

#include "Kernel/zAtomic.h"
#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zThread.h"

#include <chrono>
#include <typeinfo>

namespace
{
zCTaskScheduler g_oMainTaskScheduler;
zCTaskScheduler g_oLongTermTaskScheduler;

zCGlobalFunction g_oTaskSchedulersFunction(&zCTaskScheduler::_InitializeAll, 3000);

// How long a worker that ran out of ranges keeps looking before it sleeps on the
// semaphore (some 50 to 100 us): sets that follow each other within a frame then
// find their workers awake, without a system call to wake them.
constexpr zUInt c_uWorkerSpinCount = 2000;
// Every so many looks, a thread that finds no range gives its processor to any
// other thread that is ready to run: the main scheduler's workers and the waiting
// thread are one thread more than there are processors, and a thread that holds
// a range while the processors are taken by lookers would otherwise wait a whole
// time slice.
constexpr zUInt c_uLooksPerYield = 64;

// One look that found nothing: a pause, and now and then a yield.
void _WaitALittle(zUInt a_uLooks)
{
    if (a_uLooks % c_uLooksPerYield != c_uLooksPerYield - 1)
        zSpinPause();
    else
        zThread::LocalSleep(0);
}

void _RunOnMainTaskScheduler(zITaskSet& a_rTaskSet)
{
    g_oMainTaskScheduler.RunTaskSet(a_rTaskSet);
}

// What a set run on the workers costs beyond its share of the work: waking the
// workers, handing out the ranges and gathering them again. Measured on the sets
// run there (an average that follows the last ones), since it changes with what
// else the machine runs; this is the first guess.
constexpr zUInt64 c_u64FirstOverheadNs = 8000;
// What waking the workers costs at least (see _RunOnWorkers).
constexpr zUInt64 c_u64LeastOverheadNs = 2000;
std::atomic<zUInt64> g_u64ParallelOverheadNs{c_u64FirstOverheadNs};

// Work shorter than this runs on the thread that asked for it: the workers would
// end it no sooner, their share of it and the overhead together.
zUInt64 _GetInlineBudgetNs(zUInt a_uThreads,
                           zUInt64 a_u64OverheadNs = g_u64ParallelOverheadNs.load(std::memory_order_relaxed))
{
    return a_uThreads > 1 ? a_u64OverheadNs * a_uThreads / (a_uThreads - 1) : a_u64OverheadNs;
}
// Work expected to be shorter than this runs without reading the clock, but for
// one call in c_uRetimePeriod, which checks the expectation.
constexpr zUInt64 c_u64UntimedNs = 1500;
// Between two reads of the clock, while items run here.
constexpr zUInt64 c_u64TimedChunkNs = 2000;
// A time measured over less than this says little about the items.
constexpr zUInt64 c_u64MeasuredNs = 500;
// A known cost is raised only by a measure at least this long.
constexpr zUInt64 c_u64LearntNs = 2000;

zUInt64 _NowNs()
{
    return zUInt64(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// What reading the clock twice costs, measured once (the least of a few tries).
zUInt64 _GetClockCostNs()
{
    static const zUInt64 s_u64Cost = []
    {
        zUInt64 u64Least = zCt::u64Max;
        for (zUInt uTry = 0; uTry < 16; ++uTry)
        {
            const zUInt64 u64First = _NowNs();
            const zUInt64 u64Cost = _NowNs() - u64First;
            u64Least = u64Cost < u64Least ? u64Cost : u64Least;
        }
        return u64Least;
    }();
    return s_u64Cost;
}

// Records of a name and priority, each otherwise the default record.
zCTVector<zCThreadStart> _MakeStarts(zUInt a_uCount, const zCTStr<char>& a_rsName, zThreadPriority::EType a_ePriority)
{
    zCTVector<zCThreadStart> vStarts;
    vStarts.Resize(a_uCount);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        vStarts[uIndex].m_sName = a_rsName;
        vStarts[uIndex].m_ePriority = a_ePriority;
    }
    return vStarts;
}
} // namespace

_zSTaskSetCost& zCTaskScheduler::_GrabTaskSetCost(const std::type_info& a_rClass)
{
    _zSTaskSetCost& rCost = _GetTaskSetCost(a_rClass);
    if (rCost.m_pClass.load(std::memory_order_relaxed) != &a_rClass) [[unlikely]]
    {
        rCost.m_uPicosPerItem.store(0, std::memory_order_relaxed);
        rCost.m_uUntimedItems.store(0, std::memory_order_relaxed);
        rCost.m_uCalls.store(0, std::memory_order_relaxed);
        rCost.m_uWorkersFromItems.store(0, std::memory_order_relaxed);
        rCost.m_pClass.store(&a_rClass, std::memory_order_relaxed);
    }
    return rCost;
}

void _zCSubTaskSet::Execute(zUInt32 a_uThreadIndex)
{
    zITaskSet& rTaskSet = GetTaskSet();
    rTaskSet.ExecuteRange(m_oPartition, a_uThreadIndex);
    if (rTaskSet.m_i32RunningCount.load(std::memory_order_relaxed) <= 0) [[unlikely]]
    {
        // Counting it down would never reach 0 again.
        zAssertion::_Fail("rTaskSet.m_i32RunningCount > 0", "rTaskSet.m_i32RunningCount > 0", zCODE_REF);
        return;
    }
    rTaskSet.m_i32RunningCount.fetch_sub(1, std::memory_order_acq_rel);
}

void zCTaskSchedulerThread::Run()
{
    zCTaskScheduler& rScheduler = *m_pScheduler;
    while (!IsStopRequired())
    {
        bool bTaken = false;
        for (zUInt uSpin = 0; uSpin < c_uWorkerSpinCount && !bTaken; ++uSpin)
        {
            bTaken = rScheduler.m_oSemaphore.TryAcquire();
            if (!bTaken)
                _WaitALittle(uSpin);
        }
        if (!bTaken)
            rScheduler.m_oSemaphore.Acquire();
        if (IsStopRequired())
            return;
        zCTaskScheduler::_RunRange(rScheduler._TakeLastRange(), m_uIndex);
    }
}

zCTaskScheduler::zCTaskScheduler()
{
    m_oSemaphore.Initialize(c_iSemaphoreMaxCount);
    m_oPipeMutex.Initialize();
}

zCTaskScheduler::~zCTaskScheduler()
{
    // Workers left running would wait on the semaphore for ever.
    if (IsInitialized())
        Terminate();
    _FreeQueuedRanges();
    if (m_oPipeMutex.IsInitialized())
        m_oPipeMutex.Terminate();
    if (m_oSemaphore.IsInitialized())
        m_oSemaphore.Terminate();
}

void zCTaskScheduler::Initialize(const zCTBuffer<const zCThreadStart>& a_rStarts)
{
    zASSERT(IsInitialized() == false);
    if (IsInitialized()) [[unlikely]]
        return;
    // Made in place and never moved again: each started thread runs its object.
    m_vWorkers.Resize(a_rStarts.GetLength());
    for (zUInt uIndex = 0; uIndex < a_rStarts.GetLength(); ++uIndex)
    {
        zCThreadStart oStart = a_rStarts[uIndex];
        oStart.m_bInvokeThreadFunctions = true;
        zCTaskSchedulerThread& rWorker = m_vWorkers[uIndex];
        rWorker.m_pScheduler = this;
        rWorker.m_uIndex = uIndex + 1;
        rWorker.Start(oStart);
    }
}

void zCTaskScheduler::Initialize(const zCThreadStart& a_rStart)
{
    const zUInt uProcessors = zThread::GetProcessorCount();
    const zUInt uCount = uProcessors > 1 ? uProcessors - 1 : 1;
    zCTVector<zCThreadStart> vStarts;
    vStarts.InsertFill(0, uCount, a_rStart);
    Initialize(zCTBuffer<const zCThreadStart>(vStarts.GetBuffer(), vStarts.GetLength()));
}

void zCTaskScheduler::AddTaskSetToPipe(zITaskSet& a_rTaskSet)
{
    zASSERT(IsInitialized());
    _AddRangesToPipe(a_rTaskSet, 0, a_rTaskSet.GetItemCount());
}

zUInt zCTaskScheduler::_GetRangeCount(zUInt32 a_uCount) const
{
    const zUInt uNumThreads = m_vWorkers.GetLength();
    const zUInt64 u64Parts = uNumThreads <= 1 ? 1 : zUInt64(uNumThreads) * uNumThreads - 1;
    const zUInt64 u64RangeSize = a_uCount / u64Parts > 0 ? a_uCount / u64Parts : 1;
    return zUInt((a_uCount + u64RangeSize - 1) / u64RangeSize);
}

void zCTaskScheduler::_AddRangesToPipe(zITaskSet& a_rTaskSet, zUInt32 a_uStart, zUInt32 a_uEnd, _zCSubTaskSet* a_pLent,
                                       zUInt a_uLentCount)
{
    const zUInt uNumThreads = m_vWorkers.GetLength();
    zASSERT(uNumThreads > 0);
    if (uNumThreads == 0) [[unlikely]]
        return;
    const zUInt64 u64Parts = uNumThreads == 1 ? 1 : zUInt64(uNumThreads) * uNumThreads - 1;
    const zUInt64 u64ItemCount = a_uEnd - a_uStart;
    zITaskSet* const pMarkedSet =
        a_pLent != nullptr
            ? reinterpret_cast<zITaskSet*>(reinterpret_cast<zSizeT>(&a_rTaskSet) | _zCSubTaskSet::c_stLentMark)
            : &a_rTaskSet;
    zInt32 i32Ranges = 0;
    {
        const zCMutexLock oLock(m_oPipeMutex);
        const zUInt64 u64RangeSize = u64ItemCount / u64Parts > 0 ? u64ItemCount / u64Parts : 1;
        for (zUInt64 u64Start = 0; u64Start < u64ItemCount; u64Start += u64RangeSize)
        {
            const zUInt64 u64End = u64Start + u64RangeSize < u64ItemCount ? u64Start + u64RangeSize : u64ItemCount;
            zASSERT(u64End > u64Start);
            zASSERT(a_pLent == nullptr || zUInt(i32Ranges) < a_uLentCount);
            _zCSubTaskSet* pRange = a_pLent != nullptr ? &a_pLent[i32Ranges]
                                                       : static_cast<_zCSubTaskSet*>(zCBasicAllocator::Allocate(
                                                             sizeof(_zCSubTaskSet), alignof(_zCSubTaskSet)));
            pRange->m_pTaskSet = pMarkedSet;
            pRange->m_oPartition = zCTaskSetPartition{zUInt32(a_uStart + u64Start), zUInt32(a_uStart + u64End)};
            m_vpPipe.AddCopy(pRange);
            ++i32Ranges;
        }
        // Still under the lock: no range can start before the count is set.
        a_rTaskSet.m_i32RunningCount.store(i32Ranges, std::memory_order_release);
    }
    m_oSemaphore.Release(i32Ranges);
}

void zCTaskScheduler::_RunTaskSet(zITaskSet& a_rTaskSet)
{
    const zUInt32 uCount = a_rTaskSet.GetItemCount();
    if (!IsInitialized() || uCount == 0) [[unlikely]]
    {
        AddTaskSetToPipe(a_rTaskSet); // reports a scheduler without workers; queues nothing for no item
        return;
    }
    _zSTaskSetCost& rCost = _GrabTaskSetCost(typeid(a_rTaskSet));
    const zUInt64 u64Picos = rCost.m_uPicosPerItem.load(std::memory_order_relaxed);
    // Counted without a locked operation: a call lost between threads only moves the next check.
    const zUInt32 uCalls = rCost.m_uCalls.load(std::memory_order_relaxed);
    rCost.m_uCalls.store(uCalls + 1, std::memory_order_relaxed);
    const bool bRetime = uCalls % c_uRetimePeriod == 0;
    const zUInt64 u64ExpectedNs = u64Picos * uCount / 1000;
    const zUInt uThreads = m_vWorkers.GetLength() + 1;
    // Items that are cheap to run but slow to gather from other processors (work
    // bound by memory) may not pay for the workers at any size.
    const bool bWorkersPay = uCount >= rCost.m_uWorkersFromItems.load(std::memory_order_relaxed);
    if (u64Picos != 0 && !bRetime)
    {
        if (u64ExpectedNs < c_u64UntimedNs)
        {
            a_rTaskSet.ExecuteRange(zCTaskSetPartition{0, uCount}, 0);
            return;
        }
        // The overhead is measured only on the workers: a set kept here because it
        // grew goes there now and then, so that a busy spell passes.
        const bool bExplore = uCalls % c_uRetimePeriod == c_uRetimePeriod / 2 &&
                              u64ExpectedNs >= _GetInlineBudgetNs(uThreads, c_u64FirstOverheadNs);
        if (bExplore || (bWorkersPay && u64ExpectedNs >= _GetInlineBudgetNs(uThreads)))
        {
            _RunOnWorkers(a_rTaskSet, 0, u64ExpectedNs, rCost);
            return;
        }
    }
    const zUInt64 u64BudgetNs = _GetInlineBudgetNs(uThreads);

    // Here in pieces, timed: the first of one item while the cost is unknown, else
    // of about c_u64TimedChunkNs, so that short items are not timed a few at a
    // time; the next ones twice the items done, up to about c_u64TimedChunkNs each,
    // until the rest is done or, once the time measured is long enough to tell, the
    // rest is expected to take longer than the workers would.
    const zUInt64 u64ClockNs = _GetClockCostNs();
    const zUInt64 u64Start = _NowNs();
    zUInt64 u64ItemPicos = u64Picos;
    zUInt32 uDone = 0;
    zUInt64 u64Elapsed = 0;
    zUInt64 u64ClockReadsNs = u64ClockNs / 2;
    while (uDone < uCount)
    {
        zUInt64 u64Chunk = uDone != 0 ? zUInt64(uDone) * 2 : (u64ItemPicos != 0 ? zCt::u64Max : 1);
        if (u64ItemPicos != 0 && u64Chunk > c_u64TimedChunkNs * 1000 / u64ItemPicos)
            u64Chunk = c_u64TimedChunkNs * 1000 / u64ItemPicos;
        const zUInt32 uChunk = u64Chunk < 1 ? 1 : (u64Chunk > uCount - uDone ? uCount - uDone : zUInt32(u64Chunk));
        a_rTaskSet.ExecuteRange(zCTaskSetPartition{uDone, uDone + uChunk}, 0);
        uDone += uChunk;
        u64Elapsed = _NowNs() - u64Start;
        // Without the readings of the clock, which would swamp short items.
        u64ClockReadsNs += u64ClockNs / 2;
        u64ItemPicos = (u64Elapsed > u64ClockReadsNs ? u64Elapsed - u64ClockReadsNs : 1) * 1000 / uDone;
        if (u64ItemPicos == 0)
            u64ItemPicos = 1;
        if (bWorkersPay && uDone < uCount && u64Elapsed >= c_u64MeasuredNs &&
            u64Elapsed + u64ItemPicos * (uCount - uDone) / 1000 >= u64BudgetNs)
            break;
    }
    // A short measure is mostly the readings of the clock and the calls into the
    // set, which would make every item look slower the fewer items a set has: it
    // may lower a known cost, but only a measure of c_u64LearntNs or more raises
    // it. A thread that lost its processor meanwhile measured too long: a measure
    // above twice the one before is kept at that and checked again at the next
    // call, so that a real change takes a few calls and a passing one none.
    zUInt64 u64Kept = u64ItemPicos;
    if (u64Picos != 0 && u64ItemPicos > u64Picos && u64Elapsed < c_u64LearntNs)
        u64Kept = u64Picos;
    else if (u64Picos != 0 && u64ItemPicos > 2 * u64Picos)
    {
        u64Kept = 2 * u64Picos;
        rCost.m_uCalls.store(0, std::memory_order_relaxed);
    }
    rCost.m_uPicosPerItem.store(u64Kept < zCt::u32Max ? zUInt32(u64Kept) : zCt::u32Max, std::memory_order_relaxed);
    // The most items expected to end within c_u64UntimedNs, for RunTaskSet's own test.
    rCost.m_uUntimedItems.store(zUInt32((c_u64UntimedNs * 1000 - 1) / (u64Kept != 0 ? u64Kept : 1)),
                                std::memory_order_relaxed);
    if (uDone < uCount)
        _RunOnWorkers(a_rTaskSet, uDone, u64ItemPicos * (uCount - uDone) / 1000, rCost);
}

void zCTaskScheduler::_RunOnWorkers(zITaskSet& a_rTaskSet, zUInt32 a_uStart, zUInt64 a_u64ExpectedNs,
                                    _zSTaskSetCost& a_rCost)
{
    // The set's ranges are lent from one block, which outlives them since this
    // thread waits for the set: no block a range, taken and freed on any thread.
    const zUInt uRanges = _GetRangeCount(a_rTaskSet.GetItemCount() - a_uStart);
    _zCSubTaskSet aLocalRanges[c_uLocalRangesCount];
    _zCSubTaskSet* pRanges = aLocalRanges;
    if (uRanges > c_uLocalRangesCount)
        pRanges = static_cast<_zCSubTaskSet*>(
            zCBasicAllocator::Allocate(uRanges * sizeof(_zCSubTaskSet), alignof(_zCSubTaskSet)));
    const zUInt64 u64Start = _NowNs();
    _AddRangesToPipe(a_rTaskSet, a_uStart, a_rTaskSet.GetItemCount(), pRanges, uRanges);
    _WaitTaskSet(a_rTaskSet);
    // What the run took beyond the threads' share of the work as expected.
    const zUInt64 u64Elapsed = _NowNs() - u64Start;
    const zUInt64 u64ShareNs = a_u64ExpectedNs / (m_vWorkers.GetLength() + 1);
    // An average that follows the last runs, where a run much longer than it (a
    // thread that lost its processor) counts as twice the average. Waking the
    // workers never costs less than c_u64LeastOverheadNs: an average brought down
    // by work that was expected too long would otherwise stay at nothing, and send
    // every set to the workers.
    const zUInt64 u64Average = g_u64ParallelOverheadNs.load(std::memory_order_relaxed);
    zUInt64 u64Overhead = u64Elapsed > u64ShareNs ? u64Elapsed - u64ShareNs : 0;
    if (u64Overhead > 2 * u64Average)
        u64Overhead = 2 * u64Average;
    const zUInt64 u64NewAverage = (u64Average * 7 + u64Overhead) / 8;
    g_u64ParallelOverheadNs.store(u64NewAverage > c_u64LeastOverheadNs ? u64NewAverage : c_u64LeastOverheadNs,
                                  std::memory_order_relaxed);
    // Workers slower than this thread would have been keep sets of up to twice
    // this size here; workers that were clearly faster (by a quarter) let sets of
    // this size go to them again, so that sets near the break-even stay here. (The
    // sets kept here still go to the workers now and then.)
    if (a_u64ExpectedNs != 0)
    {
        const zUInt32 uCount = a_rTaskSet.GetItemCount();
        const zUInt32 uWorkersFrom = a_rCost.m_uWorkersFromItems.load(std::memory_order_relaxed);
        if (u64Elapsed >= a_u64ExpectedNs)
        {
            const zUInt32 uKeepHere = uCount <= zCt::u32Max / 2 ? 2 * uCount : zCt::u32Max;
            if (uKeepHere > uWorkersFrom)
                a_rCost.m_uWorkersFromItems.store(uKeepHere, std::memory_order_relaxed);
        }
        else if (u64Elapsed * 4 < a_u64ExpectedNs * 3 && uCount < uWorkersFrom)
        {
            a_rCost.m_uWorkersFromItems.store(uCount, std::memory_order_relaxed);
        }
    }
    if (pRanges != aLocalRanges)
        zCBasicAllocator::Free(pRanges);
}

void zCTaskScheduler::_WaitTaskSet(zITaskSet& a_rTaskSet)
{
    // Frame-bound work: spin rather than sleep, but yield once the ranges left
    // are all on other threads, one of which may be waiting for a processor.
    zUInt uLooks = 0;
    while (a_rTaskSet.GetRunningCount() != 0)
    {
        if (!m_oSemaphore.TryAcquire())
        {
            _WaitALittle(uLooks++);
            continue;
        }
        uLooks = 0;
        _RunRange(_TakeLastRange(), 0);
    }
}

void zCTaskScheduler::Terminate()
{
    const zUInt uCount = m_vWorkers.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (m_vWorkers[uIndex].IsStarted())
            m_vWorkers[uIndex].RequireStop();
    m_oSemaphore.Release(zInt32(10 * uCount));
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (m_vWorkers[uIndex].IsStarted())
            m_vWorkers[uIndex].Join();
    m_vWorkers.Clear();
    _FreeQueuedRanges();
    // The wake-up units left over would send new workers into an empty pipe.
    m_oSemaphore.Terminate();
    m_oSemaphore.Initialize(c_iSemaphoreMaxCount);
}

zUInt zCTaskScheduler::GetQueuedRangeCount()
{
    const zCMutexLock oLock(m_oPipeMutex);
    return m_vpPipe.GetLength();
}

_zCSubTaskSet* zCTaskScheduler::_TakeLastRange()
{
    const zCMutexLock oLock(m_oPipeMutex);
    const zUInt uLength = m_vpPipe.GetLength();
    if (uLength == 0) [[unlikely]]
        return nullptr;
    _zCSubTaskSet* pRange = m_vpPipe[uLength - 1];
    m_vpPipe.RemoveAt(uLength - 1);
    return pRange;
}

void zCTaskScheduler::_RunRange(_zCSubTaskSet* a_pRange, zUInt32 a_uThreadIndex)
{
    // Every unit taken matches a queued range, so the pipe is not empty here.
    zASSERT_NOT_NULLPTR(a_pRange);
    if (a_pRange == nullptr) [[unlikely]]
        return;
    // A lent range may be gone as soon as its set is done: read first.
    const bool bLent = a_pRange->IsLent();
    a_pRange->Execute(a_uThreadIndex);
    if (!bLent)
        zCBasicAllocator::Free(a_pRange);
}

void zCTaskScheduler::_FreeQueuedRanges()
{
    if (!m_oPipeMutex.IsInitialized())
        return;
    const zCMutexLock oLock(m_oPipeMutex);
    for (zUInt uIndex = 0; uIndex < m_vpPipe.GetLength(); ++uIndex)
        if (!m_vpPipe[uIndex]->IsLent())
            zCBasicAllocator::Free(m_vpPipe[uIndex]);
    m_vpPipe.Clear();
}

zCTaskScheduler& zCTaskScheduler::GetMain()
{
    return g_oMainTaskScheduler;
}

zCTaskScheduler& zCTaskScheduler::GetLongTerm()
{
    return g_oLongTermTaskScheduler;
}

void zCTaskScheduler::_InitializeAll(bool a_bInit)
{
    if (a_bInit)
    {
        const zUInt uProcessors = zThread::GetProcessorCount();
        const zCTVector<zCThreadStart> vMainStarts =
            _MakeStarts(uProcessors, zCTStrLiteral<char>("zMainTaskScheduler"), zThreadPriority::Highest);
        const zCTVector<zCThreadStart> vLongTermStarts =
            _MakeStarts(uProcessors - 1, zCTStrLiteral<char>("zLongTermTaskScheduler"), zThreadPriority::BelowNormal);
        g_oMainTaskScheduler.Initialize(
            zCTBuffer<const zCThreadStart>(vMainStarts.GetBuffer(), vMainStarts.GetLength()));
        // With one processor the long-term scheduler gets no worker and stays uninitialised.
        if (vLongTermStarts.IsNotEmpty())
            g_oLongTermTaskScheduler.Initialize(
                zCTBuffer<const zCThreadStart>(vLongTermStarts.GetBuffer(), vLongTermStarts.GetLength()));
        zSetMainTaskSetRunner(zTTaskSetRunner::FromFunction(&_RunOnMainTaskScheduler));
        return;
    }
    zSetMainTaskSetRunner(zTTaskSetRunner());
    if (g_oLongTermTaskScheduler.IsInitialized())
        g_oLongTermTaskScheduler.Terminate();
    if (g_oMainTaskScheduler.IsInitialized())
        g_oMainTaskScheduler.Terminate();
}
