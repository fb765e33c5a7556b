#include "Kernel/zAtomic.h"
#include "Kernel/zCTArrayScheduleStep.h"
#include "Kernel/zThread.h"
#include "Support/zTestAssert.h"
#include "Threading/zCTaskScheduler.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using zTRanges = std::vector<std::pair<zUInt32, zUInt32>>;

// A scheduler of its own, started with a number of workers and stopped at the end.
class zCLocalScheduler
{
public:
    explicit zCLocalScheduler(zUInt a_uWorkers, const char* a_szName = "zTestScheduler")
    {
        std::vector<zCThreadStart> vStarts(a_uWorkers, zCThreadStart(zCTStr<char>(a_szName)));
        m_oScheduler.Initialize(zCTBuffer<const zCThreadStart>(vStarts.data(), a_uWorkers));
    }
    ~zCLocalScheduler() { m_oScheduler.Terminate(); }
    zCTaskScheduler* operator->() { return &m_oScheduler; }
    zCTaskScheduler& operator*() { return m_oScheduler; }

private:
    zCTaskScheduler m_oScheduler;
};

// Records every range it runs and counts each item.
class zCRecordingSet : public zITaskSet
{
public:
    explicit zCRecordingSet(zUInt32 a_uCount) : zITaskSet(a_uCount), m_vItemRuns(a_uCount) {}
    void ExecuteRange(zCTaskSetPartition a_oPartition, zUInt32 a_uThreadIndex) override
    {
        for (zUInt32 uItem = a_oPartition.m_u32Start; uItem < a_oPartition.m_u32End; ++uItem)
            m_vItemRuns[uItem].fetch_add(1, std::memory_order_relaxed);
        const std::lock_guard<std::mutex> oLock(m_oMutex);
        m_vRanges.emplace_back(a_oPartition.m_u32Start, a_oPartition.m_u32End);
        m_sThreads.insert(a_uThreadIndex);
    }
    zTRanges SortedRanges()
    {
        zTRanges vRanges = m_vRanges;
        std::sort(vRanges.begin(), vRanges.end());
        return vRanges;
    }

    std::vector<std::atomic<zUInt>> m_vItemRuns;
    std::mutex m_oMutex;
    zTRanges m_vRanges;
    std::set<zUInt32> m_sThreads;
};

// Holds its first ranges until as many distinct threads have entered one: proves
// that every worker and the helping thread took part. Gives up after a generous
// bound so that a missing participant fails instead of hanging.
class zCGatheringSet : public zITaskSet
{
public:
    zCGatheringSet(zUInt32 a_uCount, zUInt a_uParticipants) : zITaskSet(a_uCount), m_uParticipants(a_uParticipants) {}
    void ExecuteRange(zCTaskSetPartition a_oPartition, zUInt32 a_uThreadIndex) override
    {
        {
            const std::lock_guard<std::mutex> oLock(m_oMutex);
            m_sThreads.insert(a_uThreadIndex);
            m_uItems += a_oPartition.m_u32End - a_oPartition.m_u32Start;
        }
        if (m_uArrived.fetch_add(1) < m_uParticipants)
        {
            const auto oDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (m_uArrived.load() < m_uParticipants && std::chrono::steady_clock::now() < oDeadline)
                zSpinPause();
        }
    }

    const zUInt m_uParticipants;
    std::atomic<zUInt> m_uArrived{0};
    std::mutex m_oMutex;
    std::set<zUInt32> m_sThreads;
    zUInt m_uItems = 0;
};

// Its one range waits until released (or until its worker is asked to stop).
class zCBlockingSet : public zITaskSet
{
public:
    zCBlockingSet() : zITaskSet(1) {}
    void ExecuteRange(zCTaskSetPartition, zUInt32 a_uThreadIndex) override
    {
        m_uThread = a_uThreadIndex;
        m_bEntered = true;
        while (!m_bRelease.load() && (m_pWorker == nullptr || !m_pWorker->IsStopRequired()))
            zSpinPause();
    }
    std::atomic<bool> m_bEntered{false};
    std::atomic<bool> m_bRelease{false};
    const zIThread* m_pWorker = nullptr;
    zUInt32 m_uThread = zCt::u32Max;
};

class zCOrderSet : public zITaskSet
{
public:
    zCOrderSet(std::vector<std::string>& a_rvLog, std::string a_sName) : m_rvLog(a_rvLog), m_sName(std::move(a_sName))
    {
    }
    void ExecuteRange(zCTaskSetPartition, zUInt32 a_uThreadIndex) override
    {
        m_rvLog.push_back(m_sName + "@" + std::to_string(a_uThreadIndex));
    }
    std::vector<std::string>& m_rvLog;
    std::string m_sName;
};

// Items that take a while, each at least a_uMicros, and that can wait for
// others: with a_uGather set, the first items stay until that many distinct
// threads have entered one (or a generous bound has passed).
class zCSlowSet : public zCRecordingSet
{
public:
    zCSlowSet(zUInt32 a_uCount, zUInt a_uMicros, zUInt a_uGather = 0)
        : zCRecordingSet(a_uCount), m_uMicros(a_uMicros), m_uGather(a_uGather)
    {
    }
    void ExecuteRange(zCTaskSetPartition a_oPartition, zUInt32 a_uThreadIndex) override
    {
        std::this_thread::sleep_for(
            std::chrono::microseconds(m_uMicros * (a_oPartition.m_u32End - a_oPartition.m_u32Start)));
        zCRecordingSet::ExecuteRange(a_oPartition, a_uThreadIndex);
        if (m_uGather == 0)
            return;
        const auto oDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_uGathered.load() < m_uGather && std::chrono::steady_clock::now() < oDeadline)
        {
            {
                const std::lock_guard<std::mutex> oLock(m_oMutex);
                m_uGathered = m_sThreads.size();
            }
            zSpinPause();
        }
    }
    zUInt m_uMicros;
    zUInt m_uGather;
    std::atomic<zUInt> m_uGathered{0};
};

// The ranges of one run tile the set: sorted, each starts where the previous ended.
void ExpectRangesTile(const zTRanges& a_rvRanges, zUInt32 a_uCount)
{
    zUInt32 uNext = 0;
    for (const auto& [uStart, uEnd] : a_rvRanges)
    {
        EXPECT_EQ(uStart, uNext);
        EXPECT_GT(uEnd, uStart);
        uNext = uEnd;
    }
    EXPECT_EQ(uNext, a_uCount);
}

void WaitUntil(const std::atomic<bool>& a_rbFlag)
{
    while (!a_rbFlag.load())
        zSpinPause();
}
} // namespace

TEST(TaskScheduler, SplitsIntoAboutTheSquareOfTheWorkerCount)
{
    struct zSCase
    {
        zUInt m_uWorkers;
        zUInt32 m_uItems;
        zUInt m_uRanges;
        zUInt32 m_uSize; // every range but the last
    };
    const zSCase aCases[] = {
        {1, 1000, 1, 1000}, {2, 10, 4, 3}, {8, 1000, 67, 15}, {8, 10, 10, 1},
        {3, 7, 7, 1},       {2, 3, 3, 1},  {4, 15, 15, 1},    {4, 100000, 16, 6666},
    };
    for (const zSCase& rCase : aCases)
    {
        zCLocalScheduler oScheduler(rCase.m_uWorkers);
        zCRecordingSet oSet(rCase.m_uItems);
        oScheduler->AddTaskSetToPipe(oSet);
        EXPECT_LE(oSet.GetRunningCount(), zInt32(rCase.m_uRanges));
        oScheduler->_WaitTaskSet(oSet);
        const zTRanges vRanges = oSet.SortedRanges();
        ASSERT_EQ(vRanges.size(), rCase.m_uRanges) << rCase.m_uWorkers << " workers, " << rCase.m_uItems << " items";
        zUInt32 uNext = 0;
        for (zUInt uRange = 0; uRange < vRanges.size(); ++uRange)
        {
            EXPECT_EQ(vRanges[uRange].first, uNext);
            if (uRange + 1 < vRanges.size())
            {
                EXPECT_EQ(vRanges[uRange].second - vRanges[uRange].first, rCase.m_uSize);
            }
            uNext = vRanges[uRange].second;
        }
        EXPECT_EQ(uNext, rCase.m_uItems);
        EXPECT_EQ(oSet.GetRunningCount(), 0);
    }
}

TEST(TaskScheduler, EveryItemRunsExactlyOnceUnderRepetition)
{
    for (zUInt uWorkers : {1u, 2u, 5u})
    {
        zCLocalScheduler oScheduler(uWorkers);
        const zUInt32 auCounts[] = {1, 2, 7, 24, 25, 1000, 4099};
        for (zUInt32 uCount : auCounts)
        {
            zCRecordingSet oSet(uCount);
            const zUInt uRepetitions = uCount > 1000 ? 100 : 400;
            const zUInt uParts = uWorkers == 1 ? 1 : uWorkers * uWorkers - 1;
            const zUInt uSize = std::max(uCount / uParts, 1u);
            const zUInt uRangesPerRun = (uCount + uSize - 1) / uSize;
            for (zUInt uRepetition = 0; uRepetition < uRepetitions; ++uRepetition)
            {
                oScheduler->AddTaskSetToPipe(oSet);
                oScheduler->_WaitTaskSet(oSet);
                ASSERT_TRUE(oSet.IsDone());
            }
            for (zUInt32 uItem = 0; uItem < uCount; ++uItem)
                ASSERT_EQ(oSet.m_vItemRuns[uItem].load(), uRepetitions) << uWorkers << "/" << uCount << "/" << uItem;
            EXPECT_EQ(oSet.m_vRanges.size(), uRangesPerRun * uRepetitions);
        }
        EXPECT_EQ(oScheduler->GetQueuedRangeCount(), 0u);
    }
}

TEST(TaskScheduler, RunsOnEveryWorkerAndOnTheWaitingThread)
{
    for (zUInt uWorkers : {2u, 4u, 8u})
    {
        zCLocalScheduler oScheduler(uWorkers);
        const zUInt32 uItems = uWorkers * uWorkers * 3;
        zCGatheringSet oSet(uItems, uWorkers + 1);
        oScheduler->AddTaskSetToPipe(oSet);
        oScheduler->_WaitTaskSet(oSet);
        std::set<zUInt32> sExpected;
        for (zUInt32 uIndex = 0; uIndex <= uWorkers; ++uIndex)
            sExpected.insert(uIndex);
        EXPECT_EQ(oSet.m_sThreads, sExpected) << uWorkers << " workers";
        EXPECT_EQ(oSet.m_uItems, uItems);
    }
}

TEST(TaskScheduler, ManySubmittersShareOneScheduler)
{
    zCLocalScheduler oScheduler(3);
    std::vector<std::thread> vSubmitters;
    std::atomic<zUInt> uFailures{0};
    for (zUInt uSubmitter = 0; uSubmitter < 4; ++uSubmitter)
        vSubmitters.emplace_back(
            [&, uSubmitter]
            {
                for (zUInt uRepetition = 0; uRepetition < 300; ++uRepetition)
                {
                    zCRecordingSet oSet(1 + (uRepetition * 7 + uSubmitter) % 50);
                    oScheduler->AddTaskSetToPipe(oSet);
                    oScheduler->_WaitTaskSet(oSet);
                    for (const std::atomic<zUInt>& rRuns : oSet.m_vItemRuns)
                        if (rRuns.load() != 1)
                            ++uFailures;
                }
            });
    for (std::thread& rSubmitter : vSubmitters)
        rSubmitter.join();
    EXPECT_EQ(uFailures.load(), 0u);
    EXPECT_EQ(oScheduler->GetQueuedRangeCount(), 0u);
}

// Whether the items run here or on the workers, and whatever was learnt of their
// class before, every item runs once per run and the ranges of a run tile the set.
TEST(TaskScheduler, RunTaskSetRunsEveryItemExactlyOnce)
{
    // Nine workers cut a set into more ranges than the caller keeps on its stack.
    for (zUInt uWorkers : {1u, 3u, 8u, 9u})
    {
        zCLocalScheduler oScheduler(uWorkers);
        for (zUInt32 uCount : {1u, 2u, 9u, 64u, 1000u, 100000u})
        {
            const zUInt uRepetitions = uCount > 1000 ? 5 : 70; // past one check of the learnt cost
            zCRecordingSet oSet(uCount);
            for (zUInt uRepetition = 0; uRepetition < uRepetitions; ++uRepetition)
            {
                oSet.m_vRanges.clear();
                oScheduler->RunTaskSet(oSet);
                ASSERT_TRUE(oSet.IsDone());
                ExpectRangesTile(oSet.SortedRanges(), uCount);
            }
            for (zUInt32 uItem = 0; uItem < uCount; ++uItem)
                ASSERT_EQ(oSet.m_vItemRuns[uItem].load(), uRepetitions) << uWorkers << "/" << uCount << "/" << uItem;
        }
        // Slow items, then fast ones of the same class, then slow again.
        for (zUInt uMicros : {300u, 0u, 0u, 300u})
        {
            zCSlowSet oSet(40, uMicros);
            oScheduler->RunTaskSet(oSet);
            ASSERT_TRUE(oSet.IsDone());
            ExpectRangesTile(oSet.SortedRanges(), 40);
        }
        EXPECT_EQ(oScheduler->GetQueuedRangeCount(), 0u);
    }
}

TEST(TaskScheduler, RunTaskSetRunsOneItemHereAndLongWorkOnTheWorkers)
{
    zCLocalScheduler oScheduler(4);
    zCRecordingSet oOne(1);
    oScheduler->RunTaskSet(oOne);
    EXPECT_EQ(oOne.m_sThreads, std::set<zUInt32>{0});
    EXPECT_EQ(oOne.m_vRanges, (zTRanges{{0, 1}}));

    // Once the class is known for items of a millisecond or more, its sets go to
    // the workers at once: the items wait until three threads have taken part. A
    // class of its own, which no other test taught.
    struct zCLongSet : zCSlowSet
    {
        using zCSlowSet::zCSlowSet;
    };
    zCLongSet oLearn(8, 1000);
    oScheduler->RunTaskSet(oLearn);
    zCLongSet oGather(24, 1000, 3);
    oScheduler->RunTaskSet(oGather);
    EXPECT_GE(oGather.m_sThreads.size(), 3u);
    ExpectRangesTile(oGather.SortedRanges(), 24);

    // Nine workers cut 160 items into 80 ranges, more than the caller keeps on
    // its stack: they come from one block, given back after the set.
    zCLocalScheduler oNine(9);
    zCLongSet oMany(160, 20);
    oNine->RunTaskSet(oMany);
    EXPECT_EQ(oMany.m_vRanges.size(), 80u);
    ExpectRangesTile(oMany.SortedRanges(), 160);
    EXPECT_EQ(oNine->GetQueuedRangeCount(), 0u);
}

// Sets of a class whose items are known to be short run on the calling thread
// straight away; that shortcut still runs nothing for no item, and nothing on a
// scheduler without workers, and hands every item to the set exactly once.
TEST(TaskScheduler, RunTaskSetOfAClassKnownToBeShort)
{
    struct zCShortSet : zCRecordingSet
    {
        using zCRecordingSet::zCRecordingSet;
    };
    zCLocalScheduler oScheduler(3);
    for (zUInt uRepetition = 0; uRepetition < 3 * 64; ++uRepetition)
    {
        const zUInt32 uCount = 2 + zUInt32(uRepetition % 7) * 5;
        zCShortSet oSet(uCount);
        oScheduler->RunTaskSet(oSet);
        ASSERT_TRUE(oSet.IsDone());
        ExpectRangesTile(oSet.SortedRanges(), uCount);
        for (zUInt32 uItem = 0; uItem < uCount; ++uItem)
            ASSERT_EQ(oSet.m_vItemRuns[uItem].load(), 1u) << uRepetition << "/" << uItem;
    }

    zCShortSet oEmpty(0);
    oScheduler->RunTaskSet(oEmpty);
    EXPECT_TRUE(oEmpty.m_vRanges.empty());
    EXPECT_TRUE(oEmpty.IsDone());

    zCTaskScheduler oIdle;
    zCExpectAssertions oExpect;
    for (zUInt32 uCount : {1u, 2u, 10u})
    {
        zCShortSet oSet(uCount);
        oIdle.RunTaskSet(oSet);
        EXPECT_TRUE(oSet.m_vRanges.empty()) << uCount;
        EXPECT_TRUE(oSet.IsDone());
    }
    EXPECT_TRUE(oExpect.Has("IsInitialized()"));
}

// A caller's grain size keeps sets up to that many items on its own thread, in
// one range; larger sets take the learnt way, and every item runs once.
TEST(TaskScheduler, RunTaskSetWithAGrainSize)
{
    zCLocalScheduler oScheduler(3);
    for (zUInt32 uCount : {1u, 7u, 16u})
    {
        zCRecordingSet oSet(uCount);
        oScheduler->RunTaskSet(oSet, 16);
        EXPECT_EQ(oSet.m_vRanges, (zTRanges{{0, uCount}})) << uCount;
        EXPECT_EQ(oSet.m_sThreads, std::set<zUInt32>{0}) << uCount;
        EXPECT_TRUE(oSet.IsDone());
    }
    for (zUInt32 uCount : {17u, 1000u})
    {
        zCRecordingSet oSet(uCount);
        oScheduler->RunTaskSet(oSet, 16);
        ExpectRangesTile(oSet.SortedRanges(), uCount);
        for (zUInt32 uItem = 0; uItem < uCount; ++uItem)
            ASSERT_EQ(oSet.m_vItemRuns[uItem].load(), 1u) << uCount << "/" << uItem;
    }

    zCRecordingSet oEmpty(0);
    oScheduler->RunTaskSet(oEmpty, 16);
    EXPECT_TRUE(oEmpty.m_vRanges.empty());
    EXPECT_TRUE(oEmpty.IsDone());

    zCTaskScheduler oIdle;
    zCExpectAssertions oExpect;
    zCRecordingSet oSet(4);
    oIdle.RunTaskSet(oSet, 16);
    EXPECT_TRUE(oSet.m_vRanges.empty());
    EXPECT_TRUE(oExpect.Has("IsInitialized()"));
}

TEST(TaskScheduler, EmptySetQueuesNothing)
{
    zCLocalScheduler oScheduler(2);
    zCRecordingSet oSet(0);
    oScheduler->AddTaskSetToPipe(oSet);
    EXPECT_EQ(oSet.GetRunningCount(), 0);
    EXPECT_EQ(oScheduler->GetQueuedRangeCount(), 0u);
    oScheduler->_WaitTaskSet(oSet);
    oScheduler->RunTaskSet(oSet);
    EXPECT_TRUE(oSet.m_vRanges.empty());
}

TEST(TaskScheduler, WaitingThreadServesNewerSetsFirst)
{
    zCLocalScheduler oScheduler(1);
    zCBlockingSet oBlocker;
    oScheduler->AddTaskSetToPipe(oBlocker);
    WaitUntil(oBlocker.m_bEntered); // the only worker is busy
    EXPECT_EQ(oBlocker.m_uThread, 1u);

    std::vector<std::string> vLog;
    zCOrderSet oOwn(vLog, "own");
    zCOrderSet oOther(vLog, "other");
    oScheduler->AddTaskSetToPipe(oOwn);
    oScheduler->AddTaskSetToPipe(oOther); // queued later: taken first
    oScheduler->_WaitTaskSet(oOwn);
    EXPECT_EQ(vLog, (std::vector<std::string>{"other@0", "own@0"}));
    EXPECT_TRUE(oOther.IsDone());

    oBlocker.m_bRelease = true;
    oScheduler->_WaitTaskSet(oBlocker);
}

TEST(TaskScheduler, TerminateDropsQueuedRangesAndEndsEveryWorker)
{
    zCTaskScheduler oScheduler;
    const zCThreadStart aStarts[] = {zCThreadStart(zCTStrLiteral<char>("zTestScheduler"))};
    oScheduler.Initialize(zCTBuffer<const zCThreadStart>(aStarts, 1));
    ASSERT_TRUE(oScheduler.IsInitialized());
    zCBlockingSet oBlocker;
    oBlocker.m_pWorker = &oScheduler.GetWorker(0);
    oScheduler.AddTaskSetToPipe(oBlocker);
    WaitUntil(oBlocker.m_bEntered);

    auto pQueued = std::make_unique<zCRecordingSet>(5);
    oScheduler.AddTaskSetToPipe(*pQueued);
    EXPECT_EQ(oScheduler.GetQueuedRangeCount(), 1u);
    oScheduler.Terminate(); // the blocker ends when its worker is asked to stop
    EXPECT_FALSE(oScheduler.IsInitialized());
    EXPECT_EQ(oScheduler.GetWorkerCount(), 0u);
    EXPECT_EQ(oScheduler.GetQueuedRangeCount(), 0u);
    EXPECT_TRUE(oBlocker.IsDone());
    EXPECT_EQ(pQueued->GetRunningCount(), 1);
    EXPECT_TRUE(pQueued->m_vRanges.empty());

    {
        zCExpectAssertions oExpect;
        pQueued.reset(); // its range was queued and never ran
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_i32RunningCount == 0");
    }
    {
        zCExpectAssertions oExpect;
        zCRecordingSet oSet(3);
        oScheduler.AddTaskSetToPipe(oSet);
        EXPECT_TRUE(oExpect.Has("IsInitialized()"));
        EXPECT_TRUE(oExpect.Has("uNumThreads > 0"));
        EXPECT_TRUE(oSet.IsDone());
    }

    // Started again, it serves as before.
    oScheduler.Initialize(zCTBuffer<const zCThreadStart>(aStarts, 1));
    zCRecordingSet oSet(40);
    oScheduler.AddTaskSetToPipe(oSet);
    oScheduler._WaitTaskSet(oSet);
    EXPECT_EQ(oSet.m_vRanges.size(), 1u);
    oScheduler.Terminate();
}

namespace
{
// Names the thread each item ran on.
class zCNamingSet : public zITaskSet
{
public:
    explicit zCNamingSet(zUInt32 a_uCount) : zITaskSet(a_uCount) {}
    void ExecuteRange(zCTaskSetPartition, zUInt32 a_uThreadIndex) override
    {
        if (a_uThreadIndex == 0)
            return;
        char acName[32] = {};
        pthread_getname_np(pthread_self(), acName, sizeof(acName));
        const std::lock_guard<std::mutex> oLock(m_oMutex);
        m_sNames.insert(acName);
    }
    std::mutex m_oMutex;
    std::set<std::string> m_sNames;
};

struct zSCounted
{
    void Update(const zSTime&)
    {
        m_uUpdates.fetch_add(1, std::memory_order_relaxed);
        if (m_pfAction != nullptr)
            m_pfAction(*this);
    }
    std::atomic<zUInt> m_uUpdates{0};
    void (*m_pfAction)(zSCounted&) = nullptr;
    zCScheduler* m_pScheduler = nullptr;
};
using zTCountedStep = zCTArrayScheduleStep<zSCounted, &zSCounted::Update>;

// Starts the process's two schedulers for a test and stops them after it.
class TaskSchedulers : public ::testing::Test
{
protected:
    void SetUp() override { zCTaskScheduler::_InitializeAll(true); }
    void TearDown() override { zCTaskScheduler::_InitializeAll(false); }
};
} // namespace

TEST_F(TaskSchedulers, MainAndLongTermWorkers)
{
    const zUInt uProcessors = zThread::GetProcessorCount();
    EXPECT_EQ(zCTaskScheduler::GetMain().GetWorkerCount(), uProcessors);
    EXPECT_EQ(zCTaskScheduler::GetLongTerm().GetWorkerCount(), uProcessors - 1);
    zCNamingSet oMainSet(10000);
    zCTaskScheduler::GetMain().AddTaskSetToPipe(oMainSet);
    zCTaskScheduler::GetMain()._WaitTaskSet(oMainSet);
    for (const std::string& rsName : oMainSet.m_sNames)
        EXPECT_EQ(rsName, "zMainTaskSchedu"); // the system keeps 15 characters
    if (uProcessors > 1)
    {
        zCNamingSet oLongTermSet(10000);
        zCTaskScheduler::GetLongTerm().AddTaskSetToPipe(oLongTermSet);
        while (!oLongTermSet.IsDone()) // collected later, as the long-term work is
            zSpinPause();
        for (const std::string& rsName : oLongTermSet.m_sNames)
            EXPECT_EQ(rsName, "zLongTermTaskSc");
    }
}

TEST_F(TaskSchedulers, ParallelArrayStepUpdatesEachObjectOncePerRun)
{
    constexpr zUInt c_uObjects = 500;
    constexpr zUInt c_uRuns = 200;
    zCScheduler oScheduler;
    std::vector<zSCounted> vObjects(c_uObjects);
    for (zSCounted& rObject : vObjects)
        zTCountedStep::RegisterToSchedulerT(oScheduler, rObject, 10, 77, true);
    for (zUInt uRun = 0; uRun < c_uRuns; ++uRun)
        oScheduler.Run(zSTime(0.016f, 0.016f * float(uRun + 1)));
    for (const zSCounted& rObject : vObjects)
        ASSERT_EQ(rObject.m_uUpdates.load(), c_uRuns);

    // Objects leaving from the workers go after the run; the step goes with the last.
    for (zSCounted& rObject : vObjects)
    {
        rObject.m_pScheduler = &oScheduler;
        rObject.m_pfAction = [](zSCounted& a_rObject)
        { zTCountedStep::UnregisterFromScheduler(*a_rObject.m_pScheduler, a_rObject, 10, 77, true); };
    }
    oScheduler.Run(zSTime(0.016f, 100.0f));
    for (const zSCounted& rObject : vObjects)
        ASSERT_EQ(rObject.m_uUpdates.load(), c_uRuns + 1);
    EXPECT_TRUE(oScheduler.GetSteps().IsEmpty());
}
