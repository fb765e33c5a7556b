// Spawnables, their settings' pool and spawners: list memberships, pool sizes,
// deferred and immediate despawns, and the checks of a broken protocol.

#include "Engine/zCGameObject.h"
#include "Engine/zCGameScene.h"
#include "Game/zCSpawnData.h"
#include "Game/zCSpawnableSettings.h"
#include "Game/zCSpawner.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class zCTestSpawnOwnerGo : public zCGameObject
{
    zMETA_CLASS(zCTestSpawnOwnerGo, zCGameObject, 4939101)
};

namespace
{
std::vector<std::string> g_vLog;
zInt g_iLiveCount = 0;

class zCTestSpawnable : public zCSpawnable
{
public:
    zCTestSpawnable(zCSpawnableSettings& a_rSettings, zUInt a_uSerial)
        : zCSpawnable(a_rSettings), m_sName("S" + std::to_string(a_uSerial))
    {
        ++g_iLiveCount;
    }
    ~zCTestSpawnable() override { --g_iLiveCount; }
    void Initialize() override { g_vLog.push_back("init " + m_sName); }
    void Terminate() override { g_vLog.push_back("term " + m_sName); }

    std::string m_sName;
};

class zCTestSpawnableSettings : public zCSpawnableSettings
{
public:
    zCSpawnable* CreateSpawnable() override { return new zCTestSpawnable(*this, m_uSerial++); }
    zUInt m_uSerial = 0;
};

std::string _Name(const zCSpawnable& a_rSpawnable)
{
    return static_cast<const zCTestSpawnable&>(a_rSpawnable).m_sName;
}

std::vector<std::string> _Names(const zCTNodeList<zCSpawnable, 1>& a_rlList)
{
    std::vector<std::string> vNames;
    for (zCSpawnable* pItem = a_rlList.Begin(); pItem != a_rlList.End(); pItem = a_rlList.Next(pItem))
        vNames.push_back(_Name(*pItem));
    return vNames;
}

using zTNames = std::vector<std::string>;

class Spawning : public ::testing::Test
{
public:
    void SetUp() override
    {
        g_vLog.clear();
        g_iLiveCount = 0;
        m_oOwner._SetScene(&m_oScene);
        m_oSettings.SetOwner(&m_oOwner);
        m_oSpawner.SetGameScene(m_oScene);
    }
    void TearDown() override
    {
        m_oSpawner.DespawnAll();
        m_oSettings.ReleaseSpawnables();
        m_oSpawner.UnsetGameScene(m_oScene);
        m_oOwner._SetScene(nullptr);
        EXPECT_EQ(g_iLiveCount, 0);
    }
    // Pooled and spawned together are every spawnable alive.
    void ExpectCounts(zUInt a_uPooled, zUInt a_uSpawned)
    {
        EXPECT_EQ(m_oSettings.GetInitList().GetLength(), a_uPooled);
        EXPECT_EQ(m_oSettings.GetSpawnedList().GetLength(), a_uSpawned);
        EXPECT_EQ(zInt(a_uPooled + a_uSpawned), g_iLiveCount);
    }

    zCGameScene m_oScene;
    zCTestSpawnOwnerGo m_oOwner;
    zCTestSpawnableSettings m_oSettings;
    zCSpawner m_oSpawner;
};
} // namespace

TEST_F(Spawning, ThePoolFillsSpawnsFromItsHeadAndReturnsToItsSize)
{
    m_oSettings.SetPoolSize(3);
    EXPECT_EQ(_Names(m_oSettings.GetInitList()), (zTNames{"S0", "S1", "S2"}));
    EXPECT_EQ(g_vLog, (zTNames{"init S0", "init S1", "init S2"}));
    ExpectCounts(3, 0);

    zCSpawnable& rFirst = m_oSpawner.Spawn(m_oSettings, nullptr);
    zCSpawnable& rSecond = m_oSpawner.Spawn(m_oSettings, nullptr);
    EXPECT_EQ(_Name(rFirst), "S0");
    EXPECT_EQ(rFirst.GetGameScene(), &m_oScene);
    EXPECT_EQ(rFirst.GetSpawn(), &m_oSpawner);
    EXPECT_EQ(&m_oSpawner.GetSpawnedObjects().GetFirstObject(), &rSecond); // the newest first
    EXPECT_EQ(_Names(m_oSettings.GetSpawnedList()), (zTNames{"S0", "S1"}));
    ExpectCounts(1, 2);

    // Lowering the size while two are out destroys pooled ones only, from the tail.
    g_vLog.clear();
    m_oSettings.SetPoolSize(1);
    EXPECT_EQ(g_vLog, (zTNames{"term S2"}));
    ExpectCounts(0, 2);
    rFirst.AskDespawn(true); // rFirst is destroyed here: the pool is full
    ExpectCounts(0, 1);
    EXPECT_EQ(g_vLog, (zTNames{"term S2", "term S0"}));
    rSecond.AskDespawn(true);
    ExpectCounts(1, 0);
    EXPECT_EQ(_Names(m_oSettings.GetInitList()), (zTNames{"S1"}));

    // An empty pool of size 0 creates on a spawn and destroys after the despawn.
    m_oSettings.SetPoolSize(0);
    ExpectCounts(0, 0);
    zCSpawnable& rMade = m_oSpawner.Spawn(m_oSettings, nullptr);
    ExpectCounts(0, 1);
    rMade.AskDespawn(true);
    ExpectCounts(0, 0);
    EXPECT_EQ(m_oSpawner.GetSpawnedCount(), 0u);
}

TEST_F(Spawning, WithoutShrinkingThePoolKeepsWhatItGrewTo)
{
    m_oSettings.SetShrinkPool(false);
    m_oSettings.SetPoolSize(1);
    for (int iSpawn = 0; iSpawn < 3; ++iSpawn)
        m_oSpawner.Spawn(m_oSettings, nullptr);
    ExpectCounts(0, 3);
    m_oSpawner.DespawnAll();
    ExpectCounts(3, 0);
    m_oSettings.SetPoolSize(0);
    ExpectCounts(3, 0);
}

TEST_F(Spawning, DeferredDespawnsAreQueuedOnceAndRunInTheOrderAsked)
{
    std::vector<zCSpawnable*> vpAsked;
    struct zSHandler
    {
        void operator()(zCSpawnable& a_rSpawnable) { m_pvpAsked->push_back(&a_rSpawnable); }
        std::vector<zCSpawnable*>* m_pvpAsked;
    } oHandler{&vpAsked};
    m_oSpawner.GetDespawnAskedSignal().Add(zCTCall1<zCSpawnable&, void>::FromFunctor(oHandler));

    m_oSettings.SetPoolSize(3);
    zCSpawnable& rA = m_oSpawner.Spawn(m_oSettings, nullptr);
    zCSpawnable& rB = m_oSpawner.Spawn(m_oSettings, nullptr);
    zCSpawnable& rC = m_oSpawner.Spawn(m_oSettings, nullptr);
    rB.AskDespawn(false);
    rB.AskDespawn(false);
    m_oSpawner.AskDespawn(rA, false);
    EXPECT_EQ(vpAsked, (std::vector<zCSpawnable*>{&rB, &rA}));
    EXPECT_EQ(m_oSpawner.GetSpawnedObjectsToDespawn().GetLength(), 2u);
    ExpectCounts(0, 3); // nothing despawned yet

    {
        // Despawning a queued one at once would leave it in the queue: refused.
        zCExpectAssertions oExpect;
        rB.AskDespawn(true);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_vpSpawnedObjectToDespawn.Find(&a_rObject) == false");
        EXPECT_EQ(rB.GetSpawn(), &m_oSpawner);
    }

    m_oSpawner.ExecuteAskedDespawns();
    EXPECT_EQ(_Names(m_oSettings.GetInitList()), (zTNames{"S1", "S0"}));
    EXPECT_EQ(m_oSpawner.GetSpawnedObjectsToDespawn().GetLength(), 0u);
    ExpectCounts(2, 1);

    // A queued despawn is dropped by DespawnAll, which despawns everything.
    rC.AskDespawn(false);
    m_oSpawner.DespawnAll();
    EXPECT_EQ(m_oSpawner.GetSpawnedObjectsToDespawn().GetLength(), 0u);
    ExpectCounts(3, 0);
    m_oSpawner.GetDespawnAskedSignal().m_vCalls.Clear();
}

TEST_F(Spawning, ReleasingDespawnsThroughTheSpawnersThenDestroysThePool)
{
    zCSpawner oOther;
    m_oSettings.SetPoolSize(2);
    m_oSpawner.Spawn(m_oSettings, nullptr);
    oOther.Spawn(m_oSettings, nullptr);
    m_oSpawner.Spawn(m_oSettings, nullptr);
    ExpectCounts(0, 3);
    g_vLog.clear();
    m_oSettings.ReleaseSpawnables();
    EXPECT_EQ(m_oSpawner.GetSpawnedCount(), 0u);
    EXPECT_EQ(oOther.GetSpawnedCount(), 0u);
    EXPECT_EQ(g_vLog.size(), 3u);
    ExpectCounts(0, 0);

    std::unique_ptr<zCSpawnData> pData(m_oSettings.CreateSpawnData());
    EXPECT_EQ(&pData->GetMetaClass(), &zGetMetaClass<zCSpawnData>());
}

TEST_F(Spawning, BrokenProtocolIsReported)
{
    struct zSCase
    {
        const char* m_szWritten;
        void (*m_pfRun)(Spawning&, zCSpawnable&);
    };
    const zSCase aCases[] = {
        {"m_pGameScene == 0",
         [](Spawning& a_rTest, zCSpawnable& a_rObject) { a_rObject.SetGameScene(a_rTest.m_oScene); }},
        {"m_pSpawn == 0", [](Spawning& a_rTest, zCSpawnable& a_rObject) { a_rObject.SetSpawn(a_rTest.m_oSpawner); }},
        {"m_pSpawn == &a_rSpawn",
         [](Spawning&, zCSpawnable& a_rObject)
         {
             zCSpawner oOther;
             a_rObject.UnsetSpawn(oOther);
         }},
        {"m_pGameScene == nullptr",
         [](Spawning& a_rTest, zCSpawnable&) { a_rTest.m_oSpawner.SetGameScene(a_rTest.m_oScene); }},
        {"m_pGameScene == &a_rGameScene",
         [](Spawning& a_rTest, zCSpawnable&)
         {
             zCGameScene oOther;
             a_rTest.m_oSpawner.UnsetGameScene(oOther);
         }},
        {"a_rObject.zCSpawnableList::zCNode::GetList() == &m_lSpawnedObject",
         [](Spawning&, zCSpawnable& a_rObject)
         {
             zCSpawner oOther;
             oOther.AskDespawn(a_rObject, false);
         }},
    };
    m_oSettings.SetPoolSize(1);
    zCSpawnable& rObject = m_oSpawner.Spawn(m_oSettings, nullptr);
    for (const zSCase& rCase : aCases)
    {
        zCExpectAssertions oExpect;
        rCase.m_pfRun(*this, rObject);
        ASSERT_EQ(oExpect.Count(), 1u) << rCase.m_szWritten;
        EXPECT_EQ(oExpect[0].m_sWritten, rCase.m_szWritten);
    }
    // Nothing moved.
    EXPECT_EQ(rObject.GetSpawn(), &m_oSpawner);
    EXPECT_EQ(m_oSpawner.GetGameScene(), &m_oScene);
    ExpectCounts(0, 1);
}

TEST_F(Spawning, DestroyingWhatStillHoldsSpawnablesIsReportedAndLeavesNothingBehind)
{
    {
        zCExpectAssertions oExpect;
        {
            zCSpawner oSpawner;
            oSpawner.Spawn(m_oSettings, nullptr);
            oSpawner.Spawn(m_oSettings, nullptr);
        }
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "0 == m_uLength");
        EXPECT_EQ(oExpect[0].Operand("a_uValB"), "2");
    }
    ExpectCounts(0, 0); // despawned past the check, and shrunk to the size 0

    zCExpectAssertions oExpect;
    {
        zCTestSpawnableSettings oSettings;
        oSettings.SetOwner(&m_oOwner);
        oSettings.SetPoolSize(2);
        m_oSpawner.Spawn(oSettings, nullptr);
    }
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_lInitList.GetLength() == 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "m_lSpawnedList.GetLength() == 0");
    EXPECT_EQ(oExpect[1].Operand("m_lSpawnedList.GetLength()"), "1");
    EXPECT_EQ(m_oSpawner.GetSpawnedCount(), 0u);
    EXPECT_EQ(g_iLiveCount, 0);
}
