#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zMemory.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

struct zSFreeAllocatorTestAccess
{
    static char* GetBlockObject(const zCFreeAllocator& a_rPool, zUInt a_uIndex)
    {
        return a_rPool._GetBlockObject(a_rPool.m_pFirstBlock, a_uIndex);
    }
    static const zCFreeAllocator::zSBlock* FindObjectBlock(const zCFreeAllocator& a_rPool, const void* a_pObject)
    {
        return a_rPool._FindObjectBlock(a_pObject);
    }
    static zUInt GetBlocObjectsCount(const zCFreeAllocator& a_rPool) { return a_rPool._GetBlocObjectsCount(); }
};

using zSAccess = zSFreeAllocatorTestAccess;

namespace
{
// The shared pools live between InitializeAll and TerminateAll, as between the
// kernel's init and terminate functions of the pools.
class FreeAllocator : public ::testing::Test
{
protected:
    void SetUp() override { zCFreeAllocator::InitializeAll(); }
    void TearDown() override
    {
        if (zCFreeAllocator::AllInitialized())
            zCFreeAllocator::TerminateAll();
    }
};

// A pool of one's own, without the lock.
class zCPrivatePool : public zCFreeAllocator
{
public:
    explicit zCPrivatePool(zUInt a_uObjectSize)
    {
        Initialize(false);
        Request(a_uObjectSize);
    }
    ~zCPrivatePool() { Terminate(); }
};
} // namespace

TEST_F(FreeAllocator, PoolsAreSharedBySizeInTableOrder)
{
    zCFreeAllocator& r24 = zCFreeAllocator::GetOrRequest(24);
    EXPECT_EQ(&zCFreeAllocator::GetOrRequest(24), &r24);
    zCFreeAllocator& r32 = zCFreeAllocator::GetOrRequest(32);
    EXPECT_EQ(&r32, &r24 + 1);
    EXPECT_EQ(r24.GetObjectSize(), 24u);
    EXPECT_TRUE(r32.IsRequested());
    EXPECT_TRUE(r32.IsThreadSafe());
    EXPECT_FALSE((&r32 + 1)->IsRequested());

    // A handle resolves its pool on first use and keeps it.
    zCFreeAllocatorHandle oHandle(32);
    EXPECT_EQ(oHandle.GetAllocator(), nullptr);
    void* const pObject = oHandle.Allocate();
    EXPECT_EQ(oHandle.GetAllocator(), &r32);
    oHandle.Deallocate(pObject);
    const zCFreeAllocatorHandle oDirect(r24);
    EXPECT_EQ(oDirect.GetAllocator(), &r24);
    EXPECT_EQ(oDirect.GetObjectSize(), 24u);

    // Terminated pools are unrequested again: the table starts over.
    zCFreeAllocator::TerminateAll();
    EXPECT_FALSE(r24.IsRequested());
    zCFreeAllocator::InitializeAll();
    EXPECT_EQ(&zCFreeAllocator::GetOrRequest(32), &r24);
}

TEST_F(FreeAllocator, BlocksHoldAboutOneKibibyteOfObjects)
{
    const struct
    {
        zUInt m_uSize;
        zUInt m_uPerBlock;
    } aCases[] = {{8, 128}, {12, 85}, {16, 64}, {24, 42}, {64, 16}, {208, 16}, {4096, 16}};
    for (const auto& rCase : aCases)
    {
        zCPrivatePool oPool(rCase.m_uSize);
        EXPECT_EQ(oPool.GetBlocCount(), 0u);
        void* const pObject = oPool.Allocate();
        EXPECT_EQ(oPool.GetBlocCount(), 1u) << rCase.m_uSize;
        EXPECT_EQ(oPool.GetObjectCount(), rCase.m_uPerBlock) << rCase.m_uSize;
        EXPECT_EQ(oPool.GetFreeObjectCount(), rCase.m_uPerBlock - 1) << rCase.m_uSize;
        EXPECT_TRUE(zIsAligned(pObject, zAlignMin));
        oPool.Deallocate(pObject);
    }
}

TEST_F(FreeAllocator, ObjectsAreHandedOutFromTheBlockEndWithoutOverhead)
{
    zCPrivatePool oPool(16);
    char* const pcFirst = static_cast<char*>(oPool.Allocate());
    char* const pcSecond = static_cast<char*>(oPool.Allocate());
    EXPECT_EQ(pcFirst, zSAccess::GetBlockObject(oPool, 63));
    EXPECT_EQ(pcSecond, zSAccess::GetBlockObject(oPool, 62));
    // Packed: objects lie exactly one object size apart, from a 32-aligned head.
    EXPECT_EQ(pcFirst - pcSecond, 16);
    EXPECT_TRUE(zIsAligned(zSAccess::GetBlockObject(oPool, 0), zAlignMax));

    const zCFreeAllocator::zSBlock* const pBlock = zSAccess::FindObjectBlock(oPool, pcFirst);
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(zSAccess::FindObjectBlock(oPool, pcSecond), pBlock);
    const char cOutside = 0;
    EXPECT_EQ(zSAccess::FindObjectBlock(oPool, &cOutside), nullptr);
    oPool.Deallocate(pcFirst);
    oPool.Deallocate(pcSecond);
}

TEST_F(FreeAllocator, FreedObjectsAreHandedOutAgain)
{
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(48);
    void* const pFirst = rPool.Allocate();
    void* const pSecond = rPool.Allocate();
    rPool.Deallocate(pFirst);
    EXPECT_EQ(rPool.Allocate(), pFirst); // last freed, first handed out
    rPool.Deallocate(pSecond);
    rPool.Deallocate(pFirst);

    // A peak of 1000 objects, freed and taken again: no block is added.
    std::vector<void*> vpObjects;
    for (int i = 0; i < 1000; ++i)
        vpObjects.push_back(rPool.Allocate());
    const zUInt uBlocks = rPool.GetBlocCount();
    const std::set<void*> oDistinct(vpObjects.begin(), vpObjects.end());
    EXPECT_EQ(oDistinct.size(), vpObjects.size());
    for (void* pObject : vpObjects)
        rPool.Deallocate(pObject);
    EXPECT_EQ(rPool.GetFreeObjectCount(), rPool.GetObjectCount());
    std::vector<void*> vpAgain;
    for (int i = 0; i < 1000; ++i)
        vpAgain.push_back(rPool.Allocate());
    EXPECT_EQ(rPool.GetBlocCount(), uBlocks);
    EXPECT_EQ(std::set<void*>(vpAgain.begin(), vpAgain.end()), oDistinct);
    for (void* pObject : vpAgain)
        rPool.Deallocate(pObject);
}

TEST_F(FreeAllocator, OverheadPerObjectIsTheBlockHeaderShare)
{
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(16);
    std::vector<void*> vpObjects;
    for (int i = 0; i < 1000; ++i)
        vpObjects.push_back(rPool.Allocate());
    // 1000 objects of 16 bytes: 16 blocks of 64, each 64 * 16 + 56 bytes of heap.
    EXPECT_EQ(rPool.GetBlocCount(), 16u);
    EXPECT_EQ(rPool.GetObjectCount(), 1024u);
    const zSizeT stHeapBytes = rPool.GetBlocCount() * (64 * 16 + zCFreeAllocator::c_stBlockOverhead);
    EXPECT_EQ(stHeapBytes - 1024 * 16, 16 * 56u);
    for (void* pObject : vpObjects)
    {
        ASSERT_NE(zSAccess::FindObjectBlock(rPool, pObject), nullptr);
        // The whole object is the user's (the sanitizers check the block bounds).
        std::memset(pObject, 0xCD, 16);
    }
    for (void* pObject : vpObjects)
        rPool.Deallocate(pObject);
}

TEST_F(FreeAllocator, SharedPoolsServeManyThreads)
{
    constexpr int c_iThreads = 4;
    constexpr int c_iRounds = 200;
    constexpr int c_iBatch = 50;
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(32);
    std::barrier oStart(c_iThreads);
    std::vector<int> viErrors(c_iThreads, 0);
    std::vector<std::thread> voThreads;
    for (int iThread = 0; iThread < c_iThreads; ++iThread)
    {
        voThreads.emplace_back(
            [&, iThread]
            {
                oStart.arrive_and_wait();
                for (int iRound = 0; iRound < c_iRounds; ++iRound)
                {
                    zUInt64* apu64Objects[c_iBatch];
                    for (int i = 0; i < c_iBatch; ++i)
                    {
                        apu64Objects[i] = static_cast<zUInt64*>(rPool.Allocate());
                        std::fill(apu64Objects[i], apu64Objects[i] + 4, zUInt64(iThread * 1000000 + iRound * 100 + i));
                    }
                    for (int i = 0; i < c_iBatch; ++i)
                    {
                        // Nobody else was handed the object meanwhile.
                        if (apu64Objects[i][3] != zUInt64(iThread * 1000000 + iRound * 100 + i))
                            ++viErrors[iThread];
                        rPool.Deallocate(apu64Objects[i]);
                    }
                }
            });
    }
    for (std::thread& rThread : voThreads)
        rThread.join();
    EXPECT_EQ(viErrors, std::vector<int>(c_iThreads, 0));
    // Ended threads gave their caches back; each may have held a cache's worth
    // beyond its own objects.
    EXPECT_EQ(rPool.GetFreeObjectCount(), rPool.GetObjectCount());
    EXPECT_LE(rPool.GetObjectCount(), zUInt(c_iThreads * (c_iBatch + zCFreeAllocator::GetThreadCacheLimit(32)) + 32));
}

TEST_F(FreeAllocator, ThreadCacheKeepsTheOrderOfThePool)
{
    // Through the calling thread's cache, a shared pool hands out as a private one:
    // the block's last object first, the object just freed next.
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(16);
    char* const pcFirst = static_cast<char*>(rPool.Allocate());
    char* const pcSecond = static_cast<char*>(rPool.Allocate());
    EXPECT_EQ(pcFirst, zSAccess::GetBlockObject(rPool, 63));
    EXPECT_EQ(pcSecond, zSAccess::GetBlockObject(rPool, 62));
    EXPECT_EQ(rPool.GetFreeObjectCount(), 62u);
    rPool.Deallocate(pcFirst);
    EXPECT_EQ(rPool.GetFreeObjectCount(), 63u);
    EXPECT_EQ(rPool.Allocate(), pcFirst);
    rPool.Deallocate(pcFirst);
    rPool.Deallocate(pcSecond);

    // A flush hands every cached object back to the pool's own list.
    zCFreeAllocator::FlushThreadCache();
    EXPECT_EQ(rPool.GetFreeObjectCount(), rPool.GetObjectCount());
}

TEST_F(FreeAllocator, PoolsStartedAgainIgnoreOldCaches)
{
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(24);
    rPool.Deallocate(rPool.Allocate()); // the thread's cache now holds objects of the first blocks
    zCFreeAllocator::TerminateAll();
    zCFreeAllocator::InitializeAll();
    zCFreeAllocator& rAgain = zCFreeAllocator::GetOrRequest(24);
    ASSERT_EQ(&rAgain, &rPool);
    void* const pObject = rAgain.Allocate();
    // From a block of the new pool, not from the released ones.
    EXPECT_NE(zSAccess::FindObjectBlock(rAgain, pObject), nullptr);
    EXPECT_EQ(rAgain.GetBlocCount(), 1u);
    rAgain.Deallocate(pObject);
}

// Threads take objects, hand some to other threads to free, and check that no
// object is ever held by two of them at once: every address in use is recorded,
// and every object carries its holder's mark until it is freed.
TEST_F(FreeAllocator, NoObjectIsHandedOutTwiceAcrossThreads)
{
    constexpr int c_iThreads = 8;
    constexpr int c_iRounds = 400;
    constexpr zUInt c_uShards = 64;
    constexpr zUInt c_uSize = 48;
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(c_uSize);

    struct zSShard
    {
        std::mutex m_oMutex;
        std::unordered_set<void*> m_sInUse;
    };
    std::vector<zSShard> vShards(c_uShards);
    const auto _Shard = [&vShards](void* a_pObject) -> zSShard&
    { return vShards[(reinterpret_cast<zSizeT>(a_pObject) / c_uSize) % c_uShards]; };
    std::atomic<int> iDoubles{0};
    std::atomic<int> iOverwritten{0};
    std::mutex oExchangeMutex;
    std::vector<void*> vpExchange;

    const auto _Take = [&](zUInt64 a_u64Mark)
    {
        void* const pObject = rPool.Allocate();
        zSShard& rShard = _Shard(pObject);
        {
            const std::lock_guard<std::mutex> oLock(rShard.m_oMutex);
            if (!rShard.m_sInUse.insert(pObject).second)
                ++iDoubles;
        }
        std::fill_n(static_cast<zUInt64*>(pObject), c_uSize / 8, a_u64Mark);
        return pObject;
    };
    const auto _Give = [&](void* a_pObject, zUInt64 a_u64Mark)
    {
        const zUInt64* const pu64Words = static_cast<const zUInt64*>(a_pObject);
        if (std::count(pu64Words, pu64Words + c_uSize / 8, a_u64Mark) != c_uSize / 8)
            ++iOverwritten;
        zSShard& rShard = _Shard(a_pObject);
        {
            const std::lock_guard<std::mutex> oLock(rShard.m_oMutex);
            rShard.m_sInUse.erase(a_pObject);
        }
        rPool.Deallocate(a_pObject);
    };

    std::barrier oStart(c_iThreads);
    std::vector<std::thread> voThreads;
    for (int iThread = 0; iThread < c_iThreads; ++iThread)
    {
        voThreads.emplace_back(
            [&, iThread]
            {
                std::mt19937 oRandom(zUInt32(iThread) + 1);
                oStart.arrive_and_wait();
                for (int iRound = 0; iRound < c_iRounds; ++iRound)
                {
                    const zUInt64 u64Mark = (zUInt64(iThread) << 32) | zUInt64(iRound);
                    std::vector<void*> vpHeld(1 + oRandom() % 300);
                    for (void*& rpObject : vpHeld)
                        rpObject = _Take(u64Mark);
                    std::this_thread::yield();
                    // A third goes to whichever thread looks next; objects left by
                    // others are freed here, marked as their holder left them.
                    std::vector<void*> vpForeign;
                    {
                        const std::lock_guard<std::mutex> oLock(oExchangeMutex);
                        vpForeign.swap(vpExchange);
                        for (zSizeT st = 0; st < vpHeld.size() / 3; ++st)
                            vpExchange.push_back(vpHeld[st]);
                    }
                    for (void* pObject : vpForeign)
                        _Give(pObject, *static_cast<const zUInt64*>(pObject));
                    for (zSizeT st = vpHeld.size() / 3; st < vpHeld.size(); ++st)
                        _Give(vpHeld[st], u64Mark);
                }
            });
    }
    for (std::thread& rThread : voThreads)
        rThread.join();
    for (void* pObject : vpExchange)
        _Give(pObject, *static_cast<const zUInt64*>(pObject));
    EXPECT_EQ(iDoubles.load(), 0);
    EXPECT_EQ(iOverwritten.load(), 0);
    zCFreeAllocator::FlushThreadCache();
    EXPECT_EQ(rPool.GetFreeObjectCount(), rPool.GetObjectCount());
}

TEST_F(FreeAllocator, SixtyFifthSizeFindsNoPool)
{
    for (zUInt uSize = 8; uSize < 8 + 64 * 4; uSize += 4)
        EXPECT_EQ(zCFreeAllocator::GetOrRequest(uSize).GetObjectSize(), uSize);
    zCExpectAssertions oExpect;
    zCFreeAllocator& rNone = zCFreeAllocator::GetOrRequest(1000);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "false");
    EXPECT_EQ(oExpect[0].m_sWritten, "Null reference required");
    EXPECT_FALSE(rNone.IsRequested());
}

TEST_F(FreeAllocator, MisuseIsReported)
{
    zCExpectAssertions oExpect;
    {
        // Not a multiple of 4: the second object is misplaced.
        zCPrivatePool oPool(10);
        oPool.Deallocate(oPool.Allocate());
        EXPECT_TRUE(oExpect.Has("zIsAligned(pcObj, zAlignMin)"));
    }
    oExpect.Clear();
    {
        zCPrivatePool oPool(2);
        EXPECT_EQ(oPool.Allocate(), nullptr);
        EXPECT_TRUE(oExpect.Has("(m_uObjectSize) >= (4)"));
        EXPECT_EQ(oPool.GetBlocCount(), 0u);
    }
    oExpect.Clear();
    {
        zCPrivatePool oPool(16);
        oPool.Deallocate(oPool.Allocate());
        oPool.Deallocate(nullptr);
        EXPECT_TRUE(oExpect.Has("a_pObj != nullptr"));
        // A pool holding objects can be neither initialised nor given a new size.
        oPool.Initialize(true);
        EXPECT_TRUE(oExpect.Has("m_pFirstBlock == nullptr"));
        EXPECT_TRUE(oExpect.Has("(m_uObjectCount) == (0)"));
        EXPECT_TRUE(oExpect.Has("(m_uObjectSize) == (0)"));
        oPool.Request(32);
        EXPECT_EQ(oPool.GetObjectSize(), 16u);
        EXPECT_FALSE(oPool.IsThreadSafe());
    }
    oExpect.Clear();
    {
        // A never requested pool only checks itself when terminated.
        zCFreeAllocator oPool;
        oPool.Terminate();
        EXPECT_EQ(oExpect.Count(), 0u);
        zCFreeAllocator::InitializeAll();
        EXPECT_TRUE(oExpect.Has("g_bFreeAllocatorsAllInitialized == false"));
    }
}

TEST_F(FreeAllocator, NothingOutsideTheInitializedWindow)
{
    zCFreeAllocator& rPool = zCFreeAllocator::GetOrRequest(24);
    void* const pObject = rPool.Allocate();
    rPool.Deallocate(pObject);
    zCFreeAllocator::TerminateAll();

    zCExpectAssertions oExpect;
    EXPECT_EQ(rPool.Allocate(), nullptr);
    EXPECT_TRUE(oExpect.Has("g_bFreeAllocatorsAllInitialized"));
    EXPECT_TRUE(oExpect.Has("IsRequested()"));
    oExpect.Clear();
    zCFreeAllocator::GetOrRequest(24);
    EXPECT_TRUE(oExpect.Has("g_bFreeAllocatorsAllInitialized"));
    oExpect.Clear();
    zCFreeAllocator oPool;
    oPool.Initialize(false);
    oPool.Request(16);
    EXPECT_TRUE(oExpect.Has("AllInitialized()"));
    oExpect.Clear();
    oPool.Deallocate(oPool.Allocate()); // a private pool still needs the window
    EXPECT_TRUE(oExpect.Has("g_bFreeAllocatorsAllInitialized"));
    oPool.Terminate();
    oExpect.Clear();
    zCFreeAllocator::TerminateAll();
    EXPECT_TRUE(oExpect.Has("g_bFreeAllocatorsAllInitialized"));
}
