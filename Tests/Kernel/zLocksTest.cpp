#include "Kernel/zAtomic.h"
#include "Kernel/zCEvent.h"
#include "Kernel/zCMutex.h"
#include "Kernel/zCSemaphore.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace
{
// Runs a function on another thread and waits for it.
template <class t_Func>
auto OnOtherThread(t_Func a_oFunc)
{
    decltype(a_oFunc()) tResult{};
    std::thread oThread([&] { tResult = a_oFunc(); });
    oThread.join();
    return tResult;
}

// Until the condition holds; the other threads make progress meanwhile.
template <class t_Cond>
void SpinUntil(t_Cond a_oCond)
{
    while (!a_oCond())
        std::this_thread::yield();
}
} // namespace

TEST(Mutex, UninitialisedUseIsReported)
{
    zCExpectAssertions oExpect;
    zCMutex oMutex;
    EXPECT_FALSE(oMutex.IsInitialized());
    oMutex.Lock();
    oMutex.Unlock();
    EXPECT_TRUE(oMutex.TryLock());
    oMutex.Unlock();
    EXPECT_TRUE(oMutex.TimedLock(0));
    oMutex.Unlock();
    oMutex.Terminate();
    ASSERT_EQ(oExpect.Count(), 7u);
    for (const zSAssertRecord& rRecord : oExpect.Records())
        EXPECT_EQ(rRecord.m_sWritten, "m_bInitialized");
    oExpect.Clear();

    oMutex.Initialize();
    oMutex.Initialize(true, "twice");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_bInitialized == false");
    oMutex.Terminate();
    EXPECT_FALSE(oMutex.IsInitialized());
}

TEST(Mutex, RecursiveForItsOwnerOnly)
{
    zCMutex oMutex;
    oMutex.Initialize();
    oMutex.Lock();
    EXPECT_TRUE(oMutex.TryLock());
    {
        const zCMutexLock oLock(oMutex);
        EXPECT_FALSE(OnOtherThread([&] { return oMutex.TryLock(); }));
    }
    oMutex.Unlock();
    EXPECT_FALSE(OnOtherThread([&] { return oMutex.TryLock(); }));
    oMutex.Unlock();
    EXPECT_TRUE(OnOtherThread(
        [&]
        {
            const bool bLocked = oMutex.TryLock();
            if (bLocked)
                oMutex.Unlock();
            return bLocked;
        }));
    oMutex.Terminate();
}

TEST(Mutex, ExcludesOtherThreads)
{
    constexpr int c_iThreads = 4;
    constexpr int c_iIncrements = 20000;
    zCMutex oMutex;
    oMutex.Initialize();
    zInt64 i64Counter = 0; // plain: only the mutex keeps it whole
    std::latch oStart(c_iThreads);
    std::vector<std::thread> voThreads;
    for (int iThread = 0; iThread < c_iThreads; ++iThread)
        voThreads.emplace_back(
            [&]
            {
                oStart.arrive_and_wait();
                for (int i = 0; i < c_iIncrements; ++i)
                {
                    const zCMutexLock oLock(oMutex);
                    const zCMutexLock oAgain(oMutex); // recursion under contention
                    ++i64Counter;
                }
            });
    for (std::thread& rThread : voThreads)
        rThread.join();
    EXPECT_EQ(i64Counter, zInt64(c_iThreads) * c_iIncrements);
    oMutex.Terminate();
}

TEST(Mutex, GuardsAndTimedLocks)
{
    zCMutex oMutex;
    oMutex.Initialize();
    {
        zCMutexLock oGuard;
        oMutex.Lock(oGuard);
        EXPECT_EQ(oGuard.m_pLockedMutex, &oMutex);
        zCExpectAssertions oExpect;
        oMutex.Lock(oGuard); // already holds one: refused
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "a_rLock.m_pLockedMutex == nullptr");
        EXPECT_NE(oExpect[0].Operand("zSizeT(a_rLock.m_pLockedMutex)"), "0");
    }
    EXPECT_TRUE(oMutex.TimedLock(0)); // the guard unlocked it
    oMutex.Unlock();

    // Held by another thread: a zero time-out gives up after one poll, a long one
    // gets the mutex once the holder leaves.
    std::latch oHeld(1);
    std::latch oTried(1);
    std::thread oHolder(
        [&]
        {
            oMutex.Lock();
            oHeld.count_down();
            oTried.wait();
            oMutex.Unlock();
        });
    oHeld.wait();
    EXPECT_FALSE(oMutex.TimedLock(0));
    oTried.count_down();
    EXPECT_TRUE(oMutex.TimedLock(60 * 1000 * 1000));
    oMutex.Unlock();
    oHolder.join();
    oMutex.Terminate();
}

TEST(Semaphore, CountsUpToItsMaximum)
{
    zCSemaphore oSemaphore(3);
    EXPECT_FALSE(oSemaphore.TryAcquire()); // starts at 0
    oSemaphore.Release(0);
    EXPECT_FALSE(oSemaphore.TryAcquire());
    oSemaphore.Release(2);
    oSemaphore.Release();
    EXPECT_EQ(oSemaphore.GetCount(), 3);
    {
        zCExpectAssertions oExpect;
        oSemaphore.Release(); // past the maximum: nothing added
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "bSuccess != 0");
    }
    oSemaphore.Acquire();
    EXPECT_TRUE(oSemaphore.TryAcquire(5)); // takes one unit whatever the count
    EXPECT_TRUE(oSemaphore.TryAcquire());
    EXPECT_FALSE(oSemaphore.TryAcquire());

    const zCSemaphore oDefault;
    EXPECT_TRUE(oDefault.IsInitialized());
}

TEST(Semaphore, UninitialisedUseIsReported)
{
    zCExpectAssertions oExpect;
    zCSemaphore oSemaphore{zCSemaphore::zSUninitialized()};
    EXPECT_FALSE(oSemaphore.IsInitialized());
    oSemaphore.Release(1);
    EXPECT_FALSE(oSemaphore.TryAcquire());
    oSemaphore.Acquire(); // returns: it cannot wait on nothing
    oSemaphore.Terminate();
    ASSERT_EQ(oExpect.Count(), 4u);
    for (const zSAssertRecord& rRecord : oExpect.Records())
        EXPECT_EQ(rRecord.m_sWritten, "m_bInitialized");
    oExpect.Clear();

    oSemaphore.Initialize(0);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(m_hSema != 0)");
    EXPECT_FALSE(oSemaphore.IsInitialized());
    oSemaphore.Initialize(4);
    oSemaphore.Initialize(4);
    EXPECT_TRUE(oExpect.Has("m_bInitialized == false"));
}

TEST(Semaphore, HandsUnitsAcrossThreads)
{
    // Strict alternation of two threads, each waking the other.
    zCSemaphore oPing(1);
    zCSemaphore oPong(1);
    std::vector<int> viOrder;
    std::thread oOther(
        [&]
        {
            for (int i = 0; i < 500; ++i)
            {
                oPing.Acquire();
                viOrder.push_back(2 * i + 1);
                oPong.Release();
            }
        });
    for (int i = 0; i < 500; ++i)
    {
        viOrder.push_back(2 * i);
        oPing.Release();
        oPong.Acquire();
    }
    oOther.join();
    ASSERT_EQ(viOrder.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(viOrder[i], i);

    // Several consumers share the units of one release.
    constexpr int c_iConsumers = 4;
    constexpr int c_iUnitsEach = 250;
    zCSemaphore oWork;
    std::atomic<int> iTaken{0};
    std::vector<std::thread> voConsumers;
    for (int i = 0; i < c_iConsumers; ++i)
        voConsumers.emplace_back(
            [&]
            {
                for (int j = 0; j < c_iUnitsEach; ++j)
                {
                    oWork.Acquire();
                    ++iTaken;
                }
            });
    for (int i = 0; i < c_iConsumers * c_iUnitsEach / 10; ++i)
        oWork.Release(10);
    for (std::thread& rConsumer : voConsumers)
        rConsumer.join();
    EXPECT_EQ(iTaken.load(), c_iConsumers * c_iUnitsEach);
    EXPECT_EQ(oWork.GetCount(), 0);
}

TEST(Event, OneSignalWakesEveryWaiterAndTheLastResetsIt)
{
    zCEvent oEvent;
    std::atomic<int> iWoken{0};
    std::vector<std::thread> voWaiters;
    for (int i = 0; i < 2; ++i)
        voWaiters.emplace_back(
            [&]
            {
                oEvent.Wait();
                ++iWoken;
            });
    SpinUntil([&] { return oEvent.GetWaitersCount() == 2; });
    oEvent.Signal();
    for (std::thread& rWaiter : voWaiters)
        rWaiter.join();
    EXPECT_EQ(iWoken.load(), 2);
    EXPECT_EQ(oEvent.GetWaitersCount(), 0);
    EXPECT_FALSE(oEvent.IsSet());
}

TEST(Event, SignalWithoutWaiterServesTheNextWait)
{
    zCEvent oEvent;
    oEvent.Signal();
    EXPECT_TRUE(oEvent.IsSet());
    oEvent.Wait(); // returns at once, and resets it
    EXPECT_FALSE(oEvent.IsSet());
    // Time-outs: whole milliseconds (999 microseconds do not wait).
    oEvent.Wait(999);
    oEvent.Wait(1000);
    EXPECT_FALSE(oEvent.IsSet());

    zCExpectAssertions oExpect;
    oEvent.Terminate();
    oEvent.Signal();
    oEvent.Wait(0);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "bSet != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "dwRetval != ((DWORD)0xFFFFFFFF)");
    oEvent.Initialize();
    oEvent.Signal();
    EXPECT_TRUE(oEvent.IsSet());
}

TEST(Atomics, InterlockedOperationsOfEachWidth)
{
    volatile zInt16 i16Val = 0x7FFF;
    EXPECT_EQ(zAtomicIncrement(&i16Val), zInt16(-0x8000)); // wraps
    EXPECT_EQ(zAtomicDecrement(&i16Val), 0x7FFF);
    EXPECT_EQ(zAtomicAdd(&i16Val, 2), zInt16(-0x7FFF));
    EXPECT_EQ(zAtomicCompareExchange(&i16Val, 5, 1), zInt16(-0x7FFF)); // not expected: kept
    EXPECT_EQ(zAtomicLoad(&i16Val), zInt16(-0x7FFF));
    zAtomicStore(&i16Val, 9);
    EXPECT_EQ(zAtomicLoad(&i16Val), 9);

    volatile zUInt32 u32Val = 0xFFFFFFFFu;
    EXPECT_EQ(zAtomicIncrement(&u32Val), 0u);
    EXPECT_EQ(zAtomicAdd(&u32Val, 0xFFFFFFFEu), 0xFFFFFFFEu);
    EXPECT_EQ(zAtomicCompareExchange(&u32Val, 7u, 0xFFFFFFFEu), 0xFFFFFFFEu);
    EXPECT_EQ(zUInt32(u32Val), 7u);

    volatile zInt64 i64Val = 1;
    EXPECT_EQ(zAtomicAdd(&i64Val, zInt64(1) << 40), (zInt64(1) << 40) + 1);
    EXPECT_EQ(zAtomicDecrement(&i64Val), zInt64(1) << 40);

    int aiSlots[2] = {};
    int* volatile piSlot = &aiSlots[0];
    EXPECT_EQ(zAtomicCompareExchange(&piSlot, &aiSlots[1], &aiSlots[0]), &aiSlots[0]);
    EXPECT_EQ(static_cast<int*>(piSlot), &aiSlots[1]);
    zSpinPause();

    // Concurrent increments are all counted.
    volatile zInt32 i32Counter = 0;
    std::vector<std::thread> voThreads;
    for (int i = 0; i < 4; ++i)
        voThreads.emplace_back(
            [&]
            {
                for (int j = 0; j < 10000; ++j)
                    zAtomicIncrement(&i32Counter);
            });
    for (std::thread& rThread : voThreads)
        rThread.join();
    EXPECT_EQ(zInt32(i32Counter), 40000);
}
