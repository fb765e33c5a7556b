// Game levels: renaming with free numbers, content changes and their events, the
// level log prefix, and the streamer's names seen from levels and pointers.

#include "Engine/zCGoGraph.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Records every modification kind a level announces.
class zCModifListener
{
public:
    explicit zCModifListener(zCGameLevel& a_rLevel)
    {
        a_rLevel.GetLevelModifiedSignal().Add(
            zCTCall1<const zCLevelModifEvent&, void>::FromMethod<&zCModifListener::OnModified>(*this));
    }
    void OnModified(const zCLevelModifEvent& a_rEvent) { m_viKinds.push_back(a_rEvent.m_eKind); }
    std::vector<zInt32> m_viKinds;
};

// A scene whose streamer holds the fixture's level under a stream and a short name.
class zCStreamedFixture : public zCTestSceneFixture
{
public:
    zCStreamedFixture()
    {
        m_oRecord.m_rrStream.Set(zCTStrLiteral<char>("Archive"), zCTStrLiteral<char>("Game\\Game_Root.level.ot"));
        m_oRecord.m_oIdentifier.m_sShortId = zCTStrLiteral<char>("Root");
        m_oScene.GetStreamer().GetLevels().InsertFirst(m_oRecord);
    }
    ~zCStreamedFixture()
    {
        if (m_oRecord.m_oLevel.GetRegisteredScene() != nullptr)
            m_oScene.RemoveLevel(m_oRecord.m_oLevel);
        m_oScene.GetStreamer().GetLevels().Remove(m_oRecord);
    }

    zCStreamedGameLevel m_oRecord;
};
} // namespace

TEST(GameLevel, RenamingMakesNamesUniqueWithTheNextFreeNumber)
{
    struct zSCase
    {
        const char* m_szNewName;
        std::vector<const char*> m_vszTaken;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {"Crate", {"Crate"}, "Crate_1"},
        {"Crate", {"Crate", "Crate_1"}, "Crate_2"},
        {"Crate07", {"Crate07"}, "Crate08"},
        {"Crate09", {"Crate09"}, "Crate10"},
        {"Box09", {"Box09"}, "Box10"},
        {"Box9", {"Box9", "Box10"}, "Box11"},
        {"12", {"12"}, "13"},
        {"Crate_", {"Crate_"}, "Crate_1"},
        // A run too long to count in 64 bits stays part of the name.
        {"Id123456789012345678901234", {"Id123456789012345678901234"}, "Id123456789012345678901234_1"},
        {"Id999999999999999999", {"Id999999999999999999"}, "Id1000000000000000000"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCGameLevel oLevel;
        for (const char* szTaken : rCase.m_vszTaken)
        {
            zCTestPlainGo* pTaken = new zCTestPlainGo();
            pTaken->SetName(zCTStr<char>(szTaken));
            oLevel.AddGameObject(*pTaken);
        }
        zCTestPlainGo* pGo = new zCTestPlainGo();
        pGo->SetName(zCTStrLiteral<char>("Other"));
        oLevel.AddGameObject(*pGo);
        zCModifListener oListener(oLevel);
        EXPECT_FALSE(oLevel.RenameGameObject(*pGo, zCTStr<char>(rCase.m_szNewName), false)) << rCase.m_szNewName;
        EXPECT_TRUE(oLevel.RenameGameObject(*pGo, zCTStr<char>(rCase.m_szNewName), true)) << rCase.m_szNewName;
        EXPECT_EQ(zToStd(pGo->GetName()), rCase.m_szExpected);
        EXPECT_EQ(oListener.m_viKinds, std::vector<zInt32>{zCGameLevel::c_iModifRenamed});
        // Its own name: true, and nothing changes.
        EXPECT_TRUE(oLevel.RenameGameObject(*pGo, pGo->GetName(), false));
        EXPECT_EQ(oListener.m_viKinds.size(), 1u);
    }
}

TEST(GameLevel, ContentChangesAreAnnouncedByKind)
{
    zCGameLevel oLevel;
    zCModifListener oListener(oLevel);
    zCTestPlainGo* pFirst = new zCTestPlainGo();
    zCTestPlainGo* pSecond = new zCTestPlainGo();
    zCTestDoorGo* pDoor = new zCTestDoorGo("Door");
    for (zCGameObject* pGo : std::initializer_list<zCGameObject*>{pFirst, pSecond, pDoor})
        oLevel.AddGameObject(*pGo);
    pFirst->SetEditionOnly(true);
    pSecond->SetEditionOnly(true);
    // Two edition-only objects in a row both go.
    oLevel.RemoveEditionOnlyGameObjects();
    ASSERT_EQ(oLevel.GetGameObjects().GetLength(), 1u);
    EXPECT_EQ(oLevel.FindGameObject<zCTestDoorGo>(zCTStr<char>()), pDoor);
    EXPECT_EQ(oLevel.FindGameObject<zCTestDoorGo>(zCTStrLiteral<char>("Door")), pDoor);
    EXPECT_EQ(oLevel.FindGameObject<zCTestWindowGo>(zCTStrLiteral<char>("Door")), nullptr);
    EXPECT_EQ(oLevel.FindGameObjectByName(zCTStr<char>()), nullptr);
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(oLevel.Sc_FindGo("Nobody"), nullptr);
        EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "GameObject 'Nobody' not found in level. Returning NULL."));
    }
    oLevel.RemoveGameObject(*pDoor);
    EXPECT_EQ(pDoor->GetLevel(), nullptr);
    {
        zCExpectAssertions oExpect;
        oLevel.RemoveGameObject(*pDoor);
        EXPECT_TRUE(oExpect.Has("bFound"));
    }
    oLevel.AddGameObject(*pDoor);
    oLevel.NotifyModified();
    EXPECT_EQ(oListener.m_viKinds, (std::vector<zInt32>{4, 4, 4, 5, 5, 5, 5, 4, 1}));

    bool bMaster = false;
    struct zSMasterListener
    {
        void OnChanged(bool a_bVal) { *m_pbMaster = a_bVal; }
        bool* m_pbMaster;
    } oMasterListener{&bMaster};
    oLevel.GetMasterChangedSignal().Add(
        zCTCall1<bool, void>::FromMethod<&zSMasterListener::OnChanged>(oMasterListener));
    oLevel.SetMaster(true);
    EXPECT_TRUE(bMaster);
    zCExpectAssertions oExpect;
    oLevel.SetMaster(true);
    EXPECT_TRUE(oExpect.Has("a_bNewMasterState != m_bIsMaster"));
}

TEST(GameLevel, ClearingEmptiesTheLevelAndTheGraphButKeepsTheGraph)
{
    zCGameLevel oLevel;
    zCTestPlainGo* pGo = new zCTestPlainGo();
    oLevel.AddGameObject(*pGo);
    zCGoGraphNodeObject* pNode = new zCGoGraphNodeObject();
    pNode->SetGo(*pGo);
    EXPECT_EQ(pNode->GetPosition(), zCVec2(100.0f, 20.0f));
    zCGoGraph* pGraph = oLevel.GetGoGraph();
    ASSERT_NE(pGraph, nullptr);
    EXPECT_EQ(zToStd(pGraph->m_sName), "GoGraph");
    pGraph->AddNode(*pNode, zCTStr<char>());
    EXPECT_EQ(pGraph->FindNode(*pGo), pNode);
    oLevel.AddExtraObject(*new zCGoPtrList());
    EXPECT_NE(oLevel.FindExtraObject(zGetMetaClass<zCGoPtrList>()), nullptr);
    zCModifListener oListener(oLevel);
    oLevel.Clear();
    EXPECT_TRUE(oLevel.IsEmpty());
    EXPECT_TRUE(oLevel.GetExtraObjects().IsEmpty());
    EXPECT_EQ(oLevel.GetGoGraph(), pGraph);
    EXPECT_TRUE(pGraph->GetNodes().IsEmpty());
    EXPECT_EQ(oListener.m_viKinds, std::vector<zInt32>{1});
}

TEST(GameLevel, GraphNodesStackDownByTheirPlaceInTheGraph)
{
    zCGameLevel oLevel;
    zCGoGraph& rGraph = *oLevel.GetGoGraph();
    std::vector<zCGoGraphNodeObject*> vpNodes;
    for (const char* szName : {"First", "Second", "Third"})
    {
        zCTestPlainGo* pGo = new zCTestPlainGo();
        pGo->SetName(zCTStr<char>(szName));
        oLevel.AddGameObject(*pGo);
        zCGoGraphNodeObject* pNode = new zCGoGraphNodeObject();
        rGraph.AddNode(*pNode, zCTStr<char>());
        pNode->SetGo(*pGo);
        vpNodes.push_back(pNode);
    }
    EXPECT_EQ(vpNodes[0]->GetPosition(), zCVec2(100.0f, 20.0f));
    EXPECT_EQ(vpNodes[2]->GetPosition(), zCVec2(100.0f, 60.0f));
    EXPECT_EQ(zToStd(vpNodes[2]->m_sName), "zCTestPlainGo");
    EXPECT_EQ(&vpNodes[2]->GetGo(), oLevel.GetGameObjects()[2]);
}

TEST(GameLevel, ALevelScopeNamesTheLevelOnlyWhenItIsTheOnlyOne)
{
    zCStreamedFixture oFixture;
    zCGameLevel& rLevel = oFixture.m_oRecord.m_oLevel;
    zCTString<char> sName;
    rLevel.AppendNameFromSceneStreamer(sName);
    EXPECT_TRUE(sName.IsEmpty());
    oFixture.m_oScene.AddLevel(rLevel, true);
    rLevel.AppendNameFromSceneStreamer(sName);
    EXPECT_EQ(zToStd(sName), "Game_Root");

    zCEngineLogCapture oLog;
    {
        _zCLevelLogPrefixAppendScope oOuter(rLevel);
        zLOG_INFO("one scope");
        {
            _zCLevelLogPrefixAppendScope oInner(oFixture.m_oLevel);
            zLOG_INFO("two scopes");
        }
    }
    ASSERT_EQ(oLog.m_vLines.size(), 2u);
    EXPECT_NE(oLog.m_vLines[0].m_sLine.find("Game_Root"), std::string::npos) << oLog.m_vLines[0].m_sLine;
    EXPECT_EQ(oLog.m_vLines[1].m_sLine.find("Game_Root"), std::string::npos) << oLog.m_vLines[1].m_sLine;
    EXPECT_EQ(zCGameLevel::GetLogScopeDepth(), 0u);
}

TEST(GameLevel, StreamedLevelsAreContextsOfPointersAndPrefixes)
{
    zCStreamedFixture oFixture;
    zCTestGo* pLamp = new zCTestGo("Lamp");
    oFixture.m_oRecord.m_oLevel.AddGameObject(*pLamp);
    zCTestGo* pOwner = new zCTestGo("Owner");
    oFixture.m_oLevel.AddGameObject(*pOwner);
    oFixture.m_oScene.AddLevel(oFixture.m_oRecord.m_oLevel, true);
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);

    zCTString<char> sPrefix;
    pLamp->AppendContextPrefix(sPrefix);
    EXPECT_EQ(zToStd(sPrefix), "Game\\Game_Root:");
    zCTGoPtr<zCGameObject> oPtr;
    oPtr.Initialize(*pOwner, zSGoPtrContext::_Count);
    oPtr.SetTargetName(zCTStrLiteral<char>("Root:Lamp"));
    EXPECT_TRUE(oPtr.IsContextLoaded());
    EXPECT_EQ(oPtr.Resolve(), pLamp);
    oPtr.SetTargetName(*pLamp);
    EXPECT_EQ(zToStd(oPtr.GetTargetName()), "Root:Lamp");
    oPtr.SetTargetName(*pOwner);
    EXPECT_EQ(zToStd(oPtr.GetTargetName()), "level:Owner");
    oPtr.SetTargetName(zCTStrLiteral<char>("Elsewhere:Lamp"));
    EXPECT_FALSE(oPtr.IsContextLoaded());
    EXPECT_TRUE(oPtr.IsTargetFound());
    oPtr.Unresolve();
}
