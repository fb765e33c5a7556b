// Scenes and their contexts: attaching, finding by tester and by exact class, one
// context per class, and a whole game start, stop and check of a scene.

#include "../Kernel/zLogTestSupport.h"
#include "Support/zTestAssert.h"
#include "zBasisTestClasses.h"

#include <gtest/gtest.h>

namespace
{
class zCAnyContextTester : public zITTester<zIGameSceneContext>
{
public:
    bool Test(const zIGameSceneContext&) const override { return true; }
};
} // namespace

TEST(GameScene, ContextsAreFoundNewestFirstAndByTheirExactClass)
{
    zIGameScene oScene;
    zCTestContextA& rA = oScene.CreateSceneContext<zCTestContextA>();
    zCTestContextB& rB = oScene.CreateSceneContext<zCTestContextB>();
    zCTestContextC& rC = oScene.CreateSceneContext<zCTestContextC>();
    EXPECT_EQ(rA.GetScene(), &oScene);
    EXPECT_EQ(oScene.FindSceneContext(zCAnyContextTester()), &rC);
    EXPECT_EQ(oScene.FindSceneContextByTypeT<zCTestContextB>(), &rB);
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(&oScene.CreateSceneContext<zCTestContextB>(), &rB);
        EXPECT_TRUE(oExpect.Has("FindSceneContextByTypeT<t_GameContext>() == 0"));
    }
    EXPECT_EQ(oScene.GetSceneContexts().GetLength(), 3u);

    // With only a subclass of A in the scene, A is not found.
    oScene.RemoveSceneContext(rA);
    delete &rA;
    EXPECT_EQ(oScene.FindSceneContextByTypeT<zCTestContextA>(), nullptr);
    for (zCTestContextA* pContext : {static_cast<zCTestContextA*>(&rB), static_cast<zCTestContextA*>(&rC)})
    {
        oScene.RemoveSceneContext(*pContext);
        delete pContext;
    }
    EXPECT_EQ(oScene.FindSceneContext(zCAnyContextTester()), nullptr);
}

TEST(GameScene, AContextBelongsToOneSceneAtATime)
{
    zIGameScene oFirst, oSecond;
    zCTestContextA oContext;
    oFirst.AddSceneContext(oContext);
    {
        zCExpectAssertions oExpect;
        oContext.AddToScene(oSecond);
        EXPECT_TRUE(oExpect.Has("m_pScene == 0"));
        oContext.RemoveFromScene(oSecond);
        EXPECT_TRUE(oExpect.Has("m_pScene == &a_rScene"));
    }
    EXPECT_EQ(oContext.GetScene(), &oFirst);
    oFirst.RemoveSceneContext(oContext);
    EXPECT_EQ(oContext.GetScene(), nullptr);
    EXPECT_FALSE(oContext.IsInList());
    oSecond.AddSceneContext(oContext);
    EXPECT_EQ(oContext.GetScene(), &oSecond);
    oSecond.RemoveSceneContext(oContext);
}

TEST(GameScene, ASceneGoingWithContextsReportsAndReleasesThem)
{
    zCTestContextA oContext;
    {
        zCExpectAssertions oExpect;
        {
            zIGameScene oScene;
            oScene.AddSceneContext(oContext);
        }
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_lContexts.GetLength() == 0");
        EXPECT_EQ(oExpect[0].Operand("m_lContexts.GetLength()"), "1");
    }
    EXPECT_EQ(oContext.GetScene(), nullptr);
    EXPECT_FALSE(oContext.IsInList());
}

TEST(GameSceneRun, StartsStopsAndChecksInTheSceneOrder)
{
    zCTestScene oScene;
    zCTestContextA& rA = oScene.CreateSceneContext<zCTestContextA>();
    zCTestContextB& rB = oScene.CreateSceneContext<zCTestContextB>();
    zCTestGameObject oComposite("G");
    zCTestAtom oC("C"), oD("D");
    oComposite.AddSubAtom(oC);
    oComposite.AddSubAtom(oD);
    oScene.AddGo(oComposite);

    zBasisTestEvents().clear();
    oScene.GameStart();
    const std::vector<std::string> vStart{"B.starting", "A.starting", "D.boundary", "C.boundary", "G.start",
                                          "D.start",    "C.start",    "B.started",  "A.started"};
    EXPECT_EQ(zBasisTestEvents(), vStart);

    // The check: a warning of the object, then one info per context, logged as
    // one scope at the worst level.
    oComposite.m_vFindings = {zSGameReportLevel::Warn};
    zCGameReport oReport;
    oScene.GameCheck(zSGameCheck::PostStart, oReport);
    zUInt32 auCounts[zSGameReportLevel::_Count];
    zCLogRecorder oRecorder;
    EXPECT_EQ(oReport.Log(auCounts, zCTStrLiteral<char>("Post-start check")), zSGameReportLevel::Warn);
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 5u);
    EXPECT_EQ(vRecords[0].m_sText.substr(vRecords[0].m_sText.find("Post")),
              "Post-start check, 2 Info, 1 Warn, 0 Error");
    EXPECT_EQ(vRecords[0].m_eLevel, zSLogLevel::Warn);
    EXPECT_EQ(vRecords[1].m_sText, "B");
    EXPECT_EQ(vRecords[2].m_sText, "A");
    EXPECT_EQ(vRecords[3].m_sText, "G");
    EXPECT_EQ(vRecords[3].m_eLevel, zSLogLevel::Warn);
    for (zUInt uIndex = 1; uIndex <= 3; ++uIndex)
        EXPECT_GT(vRecords[uIndex].m_uMargin, vRecords[0].m_uMargin);

    zBasisTestEvents().clear();
    oScene.GameStop();
    const std::vector<std::string> vStop{"B.stopping", "A.stopping", "D.stop",    "C.stop",   "G.stop",
                                         "D.boundary", "C.boundary", "B.stopped", "A.stopped"};
    EXPECT_EQ(zBasisTestEvents(), vStop);

    oScene.RemoveGo(oComposite);
    oComposite.RemoveSubAtom(oD);
    oComposite.RemoveSubAtom(oC);
    for (zCTestContextA* pContext : {&rA, static_cast<zCTestContextA*>(&rB)})
    {
        oScene.RemoveSceneContext(*pContext);
        delete pContext;
    }
}

TEST(GameScene, ItsMessagesComeFromAPoolOfItsOwnWithoutLock)
{
    zIGameScene oScene;
    zCMessage::zTQueue& rQueue = oScene.GetMessageQueue();
    zUInt uCalls = 0;
    const auto fCount = [&uCalls](const zCNativeUnion& a_rArg) { uCalls += a_rArg.m_u32Value; };
    for (zUInt32 uValue : {1u, 2u})
    {
        zCMessage& rMessage = zCMessage::PostMessage(rQueue);
        rMessage.SetCall(zCMessage::zTCall::FromFunctor(fCount));
        rMessage.m_oArg.m_u32Value = uValue;
    }
    ASSERT_NE(rQueue._GetPool(), nullptr);
    EXPECT_FALSE(rQueue._GetPool()->IsThreadSafe());
    EXPECT_NE(rQueue._GetPool(), &zCFreeAllocator::GetOrRequest(zCMessage::zTQueue::c_uElementSize));
    zCMessage::DispatchMessages(rQueue);
    EXPECT_EQ(uCalls, 3u);
}

TEST(GameScene, IsRegisteredAsAConstructibleRootClass)
{
    const zIMetaClass& rScene = zGetMetaClass<zIGameScene>();
    EXPECT_EQ(rScene.GetId(), 21429585u);
    EXPECT_EQ(rScene.GetSuperClass(), nullptr);
    EXPECT_EQ(zToStd(rScene.GetLabel()), "Game scene");
    zIGameScene* pScene = rScene.CreateObjectPtrT<zIGameScene>();
    ASSERT_NE(pScene, nullptr);
    EXPECT_EQ(pScene->GetMetaClassId(), 21429585u);
    rScene.DeleteObject(pScene);
    EXPECT_TRUE(zGetMetaClass<zIGameSceneContext>().IsAbstract());
}
