#include "Kernel/zThread.h"
#include "Kernel/zCSemaphore.h"
#include "Kernel/zCThreadFunction.h"
#include "Kernel/zIThread.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <mutex>
#include <string>
#include <vector>

namespace
{
std::string LocalName()
{
    char acName[32] = {};
    pthread_getname_np(pthread_self(), acName, sizeof(acName));
    return acName;
}

// What a started thread saw of itself.
struct zSSeen
{
    std::string m_sName;
    zUInt64 m_u64Affinity = 0;
    zUInt64 m_uId = 0;
    bool m_bIsMain = true;
    int m_iNice = 0;
    bool m_bThreadFunctions = false;
    std::latch m_oGo{1}; // the priority is set once the thread runs: look after it
};

void See(void* a_pSeen)
{
    zSSeen& rSeen = *static_cast<zSSeen*>(a_pSeen);
    rSeen.m_oGo.wait();
    rSeen.m_sName = LocalName();
    rSeen.m_u64Affinity = zThread::GetLocalAffinityMask();
    rSeen.m_uId = zThread::GetLocalId();
    rSeen.m_bIsMain = zThread::IsMain();
    rSeen.m_iNice = getpriority(PRIO_PROCESS, 0); // the calling thread's
    rSeen.m_bThreadFunctions = zCThreadFunction::GetLocalInitialized();
}

void StartAndJoin(zCThreadStart a_oStart, zSSeen& a_rSeen)
{
    a_oStart.m_pfProc = &See;
    a_oStart.m_pUserData = &a_rSeen;
    zUInt64 uId = 0;
    const zTThreadHandle hThread = zThread::Start(a_oStart, &uId);
    EXPECT_NE(hThread, nullptr);
    a_rSeen.m_oGo.count_down();
    zThread::Join(hThread);
    EXPECT_EQ(uId, a_rSeen.m_uId);
}

std::string NameOf(const zCTStr<char>& a_rsName)
{
    zSSeen oSeen;
    StartAndJoin(zCThreadStart(a_rsName), oSeen);
    return oSeen.m_sName;
}
} // namespace

TEST(Thread, StartRecordNamesPinsAndRunsTheThread)
{
    zSSeen oDefault;
    StartAndJoin(zCThreadStart(), oDefault);
    EXPECT_EQ(oDefault.m_sName, "zThread");
    EXPECT_FALSE(oDefault.m_bIsMain);
    EXPECT_NE(oDefault.m_uId, zThread::GetLocalId());
    EXPECT_EQ(oDefault.m_u64Affinity, zThread::GetLocalAffinityMask()); // mask 0: the default
    EXPECT_FALSE(oDefault.m_bThreadFunctions);

    // Names are cut to the system's 15 characters; an empty one leaves the
    // name the thread was born with.
    EXPECT_EQ(NameOf(zCTStrLiteral<char>("zCBatchThreadPool")), "zCBatchThreadPo");
    EXPECT_EQ(NameOf(zCTStr<char>()), LocalName());

    zCThreadStart oPinned;
    const zUInt64 u64Mask = zThread::GetLocalAffinityMask();
    oPinned.m_uAffinityMask = zUInt32(u64Mask & ~(u64Mask - 1)); // the first processor allowed
    zSSeen oSeen;
    StartAndJoin(oPinned, oSeen);
    EXPECT_EQ(oSeen.m_u64Affinity, zUInt64(oPinned.m_uAffinityMask));
}

TEST(Thread, PrioritiesAreBestEffort)
{
    const int iProcessNice = getpriority(PRIO_PROCESS, 0);
    zCThreadStart oLowest;
    oLowest.m_ePriority = zThreadPriority::Lowest;
    // Lowering needs no privilege.
    zSSeen oLow;
    StartAndJoin(oLowest, oLow);
    EXPECT_EQ(oLow.m_iNice, iProcessNice + 4 > 19 ? 19 : iProcessNice + 4);
    zCThreadStart oHighest;
    oHighest.m_ePriority = zThreadPriority::TimeCritical;
    zSSeen oHigh;
    StartAndJoin(oHighest, oHigh); // raising may be refused: never reported

    zCExpectAssertions oExpect;
    zThread::SetPriority(zThread::GetLocalHandle(), zThreadPriority::EType(7));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
}

TEST(Thread, MainThreadAndProcessors)
{
    EXPECT_TRUE(zThread::IsMain());
    EXPECT_EQ(zThread::GetMainId(), zThread::GetLocalId());
    EXPECT_GE(zThread::GetProcessorCount(), 1u);
    EXPECT_EQ(zThread::GetProcessorCount(), zThread::GetProcessorCountUncached());
}

TEST(Thread, SleepRoundsToMilliseconds)
{
    const struct
    {
        zInt64 m_i64Us;
        zUInt32 m_uMs;
    } aCases[] = {{0, 0}, {400, 0}, {999, 1}, {1500, 1}, {1600, 2}, {2500, 2}, {2501, 3}, {10000, 10}};
    for (const auto& rCase : aCases)
        EXPECT_EQ(zThread::_GetSleepMilliseconds(rCase.m_i64Us), rCase.m_uMs) << rCase.m_i64Us;
    zThread::LocalSleep(0);
    zThread::LocalSleep(1000);

    zCExpectAssertions oExpect;
    zThread::LocalSleep(-1);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_i64SleepDuration >= 0");
}

TEST(Thread, JoinsAndTheirMisuse)
{
    constexpr zUInt c_uCount = 3;
    std::atomic<int> iRuns{0};
    zCThreadStart oStart;
    oStart.m_pfProc = [](void* a_pRuns) { ++*static_cast<std::atomic<int>*>(a_pRuns); };
    oStart.m_pUserData = &iRuns;
    zTThreadHandle ahThreads[c_uCount];
    for (zTThreadHandle& rhThread : ahThreads)
        rhThread = zThread::Start(oStart);
    zThread::JoinMultiple(ahThreads, c_uCount);
    EXPECT_EQ(iRuns.load(), 3);

    // A thread that ends itself early.
    oStart.m_pfProc = [](void* a_pRuns)
    {
        ++*static_cast<std::atomic<int>*>(a_pRuns);
        zThread::ExitLocal();
    };
    zThread::Join(zThread::Start(oStart));
    EXPECT_EQ(iRuns.load(), 4);

    zCExpectAssertions oExpect;
    zThread::Join(nullptr);
    zThread::JoinMultiple(nullptr, 0);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_hThread != nullptr");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_ahThreads != nullptr");
    oExpect.Clear();

    // A thread's own pseudo-handle names it but cannot be joined.
    oStart.m_pfProc = [](void*)
    {
        zThread::SetName(zThread::GetLocalHandle(), "renamed");
        zThread::Join(zThread::GetLocalHandle());
    };
    zThread::Join(zThread::Start(oStart));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(false)");
}

namespace
{
std::mutex g_oCallsMutex;
std::vector<std::string> g_vCalls;

template <char t_cTag>
void RecordThreadFunction(bool a_bBegin)
{
    const std::lock_guard<std::mutex> oLock(g_oCallsMutex);
    g_vCalls.push_back(std::string(1, t_cTag) + (a_bBegin ? "+" : "-"));
}

struct zSThreadFunctionListAccess : zCThreadFunction
{
    using zCThreadFunction::_BuildGlobalListIfNeeded;
};

// Each test sees only its own thread functions.
class ThreadFunctions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vCalls.clear();
        if (zCThreadFunction::zCGlobalList* pList = zCThreadFunction::GetBuiltGlobalList())
            m_lSaved.AppendList(*pList);
    }
    void TearDown() override
    {
        zSThreadFunctionListAccess::_BuildGlobalListIfNeeded();
        zCThreadFunction::GetList().AppendList(m_lSaved);
    }

    zCThreadFunction::zCGlobalList m_lSaved;
};
} // namespace

TEST_F(ThreadFunctions, RunOnceAtEachThreadsBeginAndEnd)
{
    const zCThreadFunction oFirst(&RecordThreadFunction<'a'>);
    const zCThreadFunction oSecond(&RecordThreadFunction<'b'>);
    zCThreadStart oStart;
    oStart.m_bInvokeThreadFunctions = true;
    oStart.m_pfProc = [](void* a_pSeen)
    {
        *static_cast<bool*>(a_pSeen) = zCThreadFunction::GetLocalInitialized();
        RecordThreadFunction<'f'>(true);
    };
    bool bInitializedInside = false;
    oStart.m_pUserData = &bInitializedInside;
    zThread::Join(zThread::Start(oStart));
    EXPECT_TRUE(bInitializedInside);
    // Latest registration first, for the begin and for the end alike.
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"b+", "a+", "f+", "b-", "a-"}));

    // Each of several threads runs them once.
    g_vCalls.clear();
    oStart.m_pfProc = [](void*) {};
    zTThreadHandle ahThreads[3];
    for (zTThreadHandle& rhThread : ahThreads)
        rhThread = zThread::Start(oStart);
    zThread::JoinMultiple(ahThreads, 3);
    EXPECT_EQ(g_vCalls.size(), 12u);
    for (const char* szCall : {"a+", "a-", "b+", "b-"})
        EXPECT_EQ(std::count(g_vCalls.begin(), g_vCalls.end(), szCall), 3) << szCall;

    // Not asked for: not run.
    g_vCalls.clear();
    oStart.m_bInvokeThreadFunctions = false;
    zThread::Join(zThread::Start(oStart));
    EXPECT_TRUE(g_vCalls.empty());
    EXPECT_FALSE(zCThreadFunction::GetLocalInitialized()); // the main thread runs none
}

TEST_F(ThreadFunctions, BeginTwiceIsReported)
{
    EXPECT_EQ(zCThreadFunction::InvokeAll(true), 0u); // none registered
    EXPECT_TRUE(zCThreadFunction::GetLocalInitialized());
    const zCThreadFunction oFunction(&RecordThreadFunction<'a'>);
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(zCThreadFunction::InvokeAll(true), 0u);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "g_bThreadFunctionsInitialized != a_bInit");
    }
    EXPECT_EQ(zCThreadFunction::InvokeAll(false), 1u);
    EXPECT_FALSE(zCThreadFunction::GetLocalInitialized());
    EXPECT_EQ(g_vCalls, std::vector<std::string>{"a-"});
}

namespace
{
// A worker that sleeps on its semaphore until there is work or a stop.
class zCWorker : public zIThread
{
public:
    void Run() override
    {
        m_bWasCurrent = IsCurrentThread();
        for (;;)
        {
            m_oWake.Acquire();
            if (IsStopRequired())
                return;
            ++m_iJobs;
            m_oDone.Release();
        }
    }

    zCSemaphore m_oWake;
    zCSemaphore m_oDone;
    std::atomic<int> m_iJobs{0};
    bool m_bWasCurrent = false;
};
} // namespace

TEST(ThreadObject, RunsUntilStoppedAndJoins)
{
    zCWorker oWorker;
    EXPECT_FALSE(oWorker.IsStarted());
    zCThreadStart oStart(zCTStrLiteral<char>("zWorker"));
    oWorker.Start(oStart);
    EXPECT_TRUE(oWorker.IsStarted());
    EXPECT_NE(oWorker.GetId(), 0u);
    EXPECT_NE(oWorker.GetHandle(), nullptr);
    EXPECT_FALSE(oWorker.IsCurrentThread());

    oWorker.m_oWake.Release(3);
    for (int i = 0; i < 3; ++i)
        oWorker.m_oDone.Acquire();
    EXPECT_FALSE(oWorker.TryJoin()); // waiting for more work
    EXPECT_FALSE(oWorker.TimedJoin(1000));
    EXPECT_TRUE(oWorker.IsStarted());

    oWorker.RequireStop();
    EXPECT_TRUE(oWorker.IsStopRequired());
    oWorker.m_oWake.Release();
    EXPECT_TRUE(oWorker.TimedJoin(60 * 1000 * 1000));
    EXPECT_FALSE(oWorker.IsStarted());
    EXPECT_EQ(oWorker.GetId(), 0u);
    EXPECT_EQ(oWorker.m_iJobs.load(), 3);
    EXPECT_TRUE(oWorker.m_bWasCurrent);

    // Joined: it may start again, with the stop flag cleared.
    oWorker.Start(oStart);
    EXPECT_FALSE(oWorker.IsStopRequired());
    oWorker.RequireStop();
    oWorker.m_oWake.Release();
    oWorker.Join();
    EXPECT_FALSE(oWorker.IsStarted());
}

TEST(ThreadObject, ProcThreadsAndMisuse)
{
    std::latch oRan(2);
    const auto CountDown = [](void* a_pLatch) { static_cast<std::latch*>(a_pLatch)->count_down(); };
    zCProcThread oThread(CountDown, &oRan);
    oThread.Start(zCThreadStart());
    const zCProcThread oCopy(oThread); // function and data only
    EXPECT_FALSE(oCopy.IsStarted());
    EXPECT_EQ(oCopy.m_pUserData, &oRan);

    zCExpectAssertions oExpect;
    oThread.Start(zCThreadStart());
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_TRUE(oExpect.Has("m_hThread == 0"));
    EXPECT_TRUE(oExpect.Has("m_uThreadId == 0"));
    oThread.Join();
    oExpect.Clear();

    oThread.TimedJoin(-1);
    EXPECT_TRUE(oExpect.Has("a_i64WaitDuration >= 0"));
    oExpect.Clear();

    zCProcThread oEmpty;
    oEmpty.Run();
    EXPECT_TRUE(oExpect.Has("m_pfProc != 0"));
    oExpect.Clear();

    {
        // Destroyed unjoined: reported, and joined so that it does not outlive its object.
        zCProcThread oLeft(CountDown, &oRan);
        oLeft.Start(zCThreadStart());
        oRan.wait();
    }
    EXPECT_TRUE(oExpect.Has("m_hThread == 0"));
    EXPECT_TRUE(oExpect.Has("m_uThreadId == 0"));
}
