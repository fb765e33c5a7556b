// The game scene: a level's way through registration, start, the frame's steps,
// stop and removal; scene time under pause, the debug keys and single steps; the
// registry and its lookups; the scene-graph dump.

#include "Input/zCInputModule.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zMathMetaClasses.h"
#include "Render/zI3dObject.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Adds one more object to its level during its first update.
class zCTestSpawnerGo : public zCTestGo
{
    zMETA_CLASS(zCTestSpawnerGo, zCTestGo, 4931020) public : using zCTestGo::zCTestGo;
    void GameUpdate(const zSTime& a_rTime) override
    {
        zCTestGo::GameUpdate(a_rTime);
        if (m_pToAdd != nullptr)
            GetLevel()->AddGameObject(*std::exchange(m_pToAdd, nullptr));
    }
    zCGameObject* m_pToAdd = nullptr;
};

// A scaled-scheduler step that records its priority and the time it ran with.
class zCRecordingStep : public zIScheduleStep
{
public:
    explicit zCRecordingStep(zInt a_iPriority) : zIScheduleStep(a_iPriority) {}
    void StepRun(const zSTime& a_rTime) override
    {
        zEngineTestEvents().push_back("step" + std::to_string(GetPriority()));
        m_vfDeltas.push_back(a_rTime.m_fDeltaTime);
    }
    std::vector<float> m_vfDeltas;
};

std::vector<std::string> _Take()
{
    std::vector<std::string> vEvents;
    vEvents.swap(zEngineTestEvents());
    return vEvents;
}

bool _Contains(const std::vector<std::string>& a_rvEvents, const std::string& a_sEvent)
{
    return std::find(a_rvEvents.begin(), a_rvEvents.end(), a_sEvent) != a_rvEvents.end();
}
} // namespace

TEST(GameScene, ALevelGoesThroughRegistrationStartUpdatesStopAndRemovalInOrder)
{
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCGameLevel& rLevel = oFixture.m_oLevel;
    zCTestGo* pMain = new zCTestGo("Main", true);
    for (const char* szName : {"A", "B", "C"})
        pMain->AddNewComponent<zCTestCpt>(zCTStr<char>(szName));
    zCTestGo* pSyncParent = new zCTestGo("SyncParent");
    pSyncParent->m_fValue = 7.0f;
    zCTestGo* pSyncChild = new zCTestGo("SyncChild");
    pSyncChild->SetSyncEnabled(true);
    pSyncChild->GrabSyncParentGo().SpecializeTargetType(zGetMetaClass<zCTestGo>());
    pSyncChild->GrabSyncParentGo().SetTargetName(zCTStrLiteral<char>("level:SyncParent"));
    for (zCGameObject* pGo : std::initializer_list<zCGameObject*>{
             pMain, new zCTestImmaterialGo("Immaterial"), new zCTestPrefabGo("Prefab"), pSyncParent, pSyncChild})
        rLevel.AddGameObject(*pGo);

    rScene.AddLevel(rLevel, true);
    std::vector<std::string> vEvents = _Take();
    ASSERT_FALSE(vEvents.empty());
    EXPECT_EQ(vEvents.front(), "Prefab.register");
    const std::vector<std::string> vRegistered(vEvents.begin() + 1, vEvents.begin() + 8);
    EXPECT_EQ(vRegistered,
              (std::vector<std::string>{"Main.register", "A.register", "B.register", "C.register",
                                        "Immaterial.register", "SyncParent.register", "SyncChild.register"}));
    EXPECT_TRUE(_Contains(vEvents, "SyncChild.postregister"));
    EXPECT_EQ(rScene.GetGameObjects().GetLength(), 5u);
    EXPECT_EQ(pMain->GetGame(), &oFixture.m_oGame);
    ASSERT_TRUE(pSyncChild->HasSyncParent());
    EXPECT_EQ(&pSyncChild->GetSyncParent(), pSyncParent);
    EXPECT_EQ(pSyncChild->m_fValue, 7.0f);

    rScene.GameStart();
    vEvents = _Take();
    const std::vector<std::string> vMainStart(std::find(vEvents.begin(), vEvents.end(), "Main.start"),
                                              std::find(vEvents.begin(), vEvents.end(), "Main.start") + 4);
    EXPECT_EQ(vMainStart, (std::vector<std::string>{"Main.start", "A.start", "B.start", "C.start"}));
    EXPECT_TRUE(rScene.GetDumpSceneGraphKey().IsInModule());

    // The scene's own steps fall between the others by priority, all on scene time.
    zCRecordingStep oBefore(6000);
    zCRecordingStep oBetween(4500);
    zCRecordingStep oAfter(-1000);
    for (zCRecordingStep* pStep : {&oBefore, &oBetween, &oAfter})
        rScene.GetScaledScheduler().AddStep(*pStep);
    rScene.SetTimeScale(0.5f);
    oFixture.Step(0.1f);
    EXPECT_EQ(_Take(), (std::vector<std::string>{"step6000", "Main.update", "C.update", "B.update", "A.update",
                                                 "step4500", "step-1000"}));
    EXPECT_FLOAT_EQ(oAfter.m_vfDeltas.back(), 0.05f);
    EXPECT_FLOAT_EQ(pMain->m_vfUpdateDeltas.back(), 0.05f);
    EXPECT_FLOAT_EQ(rScene.GetTime().m_fCurrentTime, 0.05f);
    EXPECT_FLOAT_EQ(rScene.GetRealTime().m_fDeltaTime, 0.1f);
    for (zCRecordingStep* pStep : {&oBefore, &oBetween, &oAfter})
        rScene.GetScaledScheduler().RemoveStep(*pStep);

    rScene.GameStop();
    vEvents = _Take();
    EXPECT_TRUE(_Contains(vEvents, "Main.stop"));
    EXPECT_FALSE(rScene.GetPauseKey().IsInModule());
    EXPECT_FALSE(rScene.GetDumpSceneGraphKey().IsInModule());

    rScene.RemoveLevel(rLevel);
    vEvents = _Take();
    const auto itUnregister = std::find(vEvents.begin(), vEvents.end(), "Main.unregister");
    ASSERT_NE(itUnregister, vEvents.end());
    EXPECT_EQ(std::vector<std::string>(itUnregister, itUnregister + 4),
              (std::vector<std::string>{"Main.unregister", "C.unregister", "B.unregister", "A.unregister"}));
    EXPECT_TRUE(rScene.GetGameObjects().IsEmpty());
    EXPECT_FALSE(pSyncChild->HasSyncParent());
    EXPECT_EQ(pMain->GetScene(), nullptr);
    EXPECT_EQ(pMain->GetLevel(), &rLevel);
}

TEST(GameScene, SceneTimeStopsWhilePausedAndAdvancesOneSixtiethPerSingleStep)
{
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCTestGo* pGo = new zCTestGo("Go", true);
    oFixture.m_oLevel.AddGameObject(*pGo);
    rScene.AddLevel(oFixture.m_oLevel, true);
    rScene.GameStart();
    rScene.SetTimeScale(2.0f);
    zCRecordingStep oUnscaled(0);
    rScene.GetUnscaledScheduler().AddStep(oUnscaled);

    // The scene's own pause runs nothing scaled.
    rScene.SetPause(true);
    oFixture.Step(0.1f);
    EXPECT_TRUE(pGo->m_vfUpdateDeltas.empty());
    EXPECT_EQ(oUnscaled.m_vfDeltas.size(), 1u);
    rScene.SetPause(false);

    // Alt+P toggles the debug pause on its release: the update then gets 0.
    oFixture.SetKey(zSInputKey::Alt, true);
    oFixture.SetKey(zSInputKey::P, true);
    oFixture.Step(0.1f);
    oFixture.SetKey(zSInputKey::P, false);
    oFixture.Step(0.1f);
    EXPECT_TRUE(rScene.IsDebugPaused());
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.0f);
    oFixture.SetKey(zSInputKey::Alt, false);

    // Shift+Ctrl+P steps 1/60 s times the time scale on its release.
    oFixture.SetKey(zSInputKey::Shift, true);
    oFixture.SetKey(zSInputKey::Ctrl, true);
    oFixture.SetKey(zSInputKey::P, true);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.0f);
    oFixture.SetKey(zSInputKey::P, false);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 2.0f / 60.0f);
    oFixture.SetKey(zSInputKey::Shift, false);
    oFixture.SetKey(zSInputKey::Ctrl, false);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.0f);

    // A request steps the same way without any key.
    oFixture.SetKey(zSInputKey::Alt, true);
    oFixture.SetKey(zSInputKey::P, true);
    oFixture.Step(0.1f);
    oFixture.SetKey(zSInputKey::P, false);
    oFixture.Step(0.1f);
    EXPECT_FALSE(rScene.IsDebugPaused());
    zSGameSceneStepRequest oRequest;
    oRequest.m_bPause = true;
    oFixture.Step(0.1f, oRequest);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.0f);
    oRequest.m_bSingleStep = true;
    oFixture.Step(0.1f, oRequest);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 2.0f / 60.0f);
    oFixture.Step(0.25f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.5f);
    rScene.GetUnscaledScheduler().RemoveStep(oUnscaled);
}

TEST(GameScene, DebugTimeControlRunsFasterWithAltFOrThePadAxis)
{
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCTestGo* pGo = new zCTestGo("Go", true);
    oFixture.m_oLevel.AddGameObject(*pGo);
    rScene.AddLevel(oFixture.m_oLevel, true);
    rScene.GameStart();
    // Off by default: Alt+F changes nothing and the effective scale stays.
    oFixture.SetKey(zSInputKey::Alt, true);
    oFixture.SetKey(zSInputKey::F, true);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.1f);
    rScene.SetDebugTimeControl(true);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.6f);
    EXPECT_FLOAT_EQ(rScene.GetEffectiveTimeScale(), 6.0f);
    oFixture.SetKey(zSInputKey::Alt, false);
    oFixture.SetKey(zSInputKey::F, false);

    // Without the key, the first pad's axis 9 scales by 5 v + 1.
    zCInputPadState oPad;
    oPad.GrabAxisState(zSInputPadAxis::Rt).SetValue(0.5f);
    zCInputModule::GrabSingle()._SetFirstPadState(&oPad);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.35f);
    zCInputModule::GrabSingle()._SetFirstPadState(nullptr);
    oFixture.Step(0.1f);
    EXPECT_FLOAT_EQ(pGo->m_vfUpdateDeltas.back(), 0.1f);
    oFixture.Step(0.0f);
    EXPECT_FLOAT_EQ(rScene.GetEffectiveTimeScale(), 1.0f);
}

TEST(GameScene, AnObjectAddedWhileTheSceneRunsStartsAtOnceAndUpdatesInThatPass)
{
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCTestSpawnerGo* pSpawner = new zCTestSpawnerGo("Spawner", true);
    zCTestGo* pLate = new zCTestGo("Late", true);
    pSpawner->m_pToAdd = pLate;
    oFixture.m_oLevel.AddGameObject(*pSpawner);
    rScene.AddLevel(oFixture.m_oLevel, true);
    rScene.GameStart();
    _Take();
    oFixture.Step(0.1f);
    EXPECT_EQ(_Take(), (std::vector<std::string>{"Spawner.update", "Late.register", "Late.start", "Late.update"}));
    EXPECT_EQ(rScene.GetUpdatableGameObjects().GetLength(), 2u);

    // Removing one object of a running scene stops and unregisters it alone.
    oFixture.m_oLevel.RemoveGameObject(*pLate);
    EXPECT_EQ(_Take(), (std::vector<std::string>{"Late.stop", "Late.unregister"}));
    EXPECT_EQ(rScene.GetUpdatableGameObjects().GetLength(), 1u);
    EXPECT_EQ(pLate->GetScene(), nullptr);
    EXPECT_EQ(pLate->GetLevel(), nullptr);
    delete pLate;
}

TEST(GameScene, LookupsFindTheFirstByNameAndTheNearestByFragment)
{
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCTestGo* pFirst = new zCTestGo("Crate");
    zCTestDoorGo* pSecond = new zCTestDoorGo("Crate");
    zCTestGo* pFar = new zCTestGo("CrateFar");
    pFirst->m_v3Position = zCVec3(1.0f, 0.0f, 0.0f);
    pSecond->m_v3Position = zCVec3(-1.0f, 0.0f, 0.0f);
    pFar->m_v3Position = zCVec3(5.0f, 0.0f, 0.0f);
    for (zCGameObject* pGo : std::initializer_list<zCGameObject*>{pFirst, pSecond, pFar})
        oFixture.m_oLevel.AddGameObject(*pGo);
    rScene.AddLevel(oFixture.m_oLevel, true);

    EXPECT_EQ(rScene.FindGameObjectByName(zCTStrLiteral<char>("Crate")), pFirst);
    EXPECT_EQ(rScene.FindGameObjectByName(zCTStrLiteral<char>("crate")), nullptr);
    EXPECT_EQ(rScene.FindGameObjectByType(zCTestDoorGo::c_uMetaClassId), pSecond);
    EXPECT_EQ(rScene.FindGameObjectByNameAndType(zCTStrLiteral<char>("Crate"), zCTestDoorGo::c_uMetaClassId), pSecond);
    zCVec3 v3Origin(0.0f, 0.0f, 0.0f);
    const zCTypedPtr oOrigin(&v3Origin, &zGetMetaClass<zCVec3>());
    // Equally near: the one registered last; exactly at the radius counts.
    EXPECT_EQ(rScene.Sc_FindNearestGoContaining("Crate", oOrigin, 1.0f), pSecond);
    EXPECT_EQ(rScene.Sc_FindNearestGoContaining("Far", oOrigin, 4.0f), nullptr);
    EXPECT_EQ(rScene.Sc_FindAllGoContaining("Crate", oOrigin, 1.0f).GetLength(), 2u);
    EXPECT_EQ(
        rScene.Sc_FindAllGoContaining("Crate", zCTypedPtr(&oFixture, &zGetMetaClass<zCGameLevel>()), 9.0f).GetLength(),
        0u);
    EXPECT_EQ(rScene.Sc_FindNearestGoContaining("Crate", zCTypedPtr(pFar, &pFar->GetMetaClass()), 4.0f), pFar);
    EXPECT_TRUE(rScene.GetOtherCtxGameObjects(zCTStrLiteral<char>("Elsewhere")).IsEmpty());
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(rScene.Sc_FindGo("Nobody"), nullptr);
        EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "GameObject 'Nobody' not found in scene. Returning NULL."));
    }
    rScene.AddNamedObject(zCTStrLiteral<char>("Origin"), oOrigin);
    EXPECT_EQ(rScene.Sc_FindObject("Origin").m_pObj, &v3Origin);
    rScene.RemoveNamedObject(&v3Origin);
    EXPECT_EQ(rScene.Sc_FindObject("Origin").m_pObj, nullptr);
}

TEST(GameScene, DataFindsObjectsThroughTheReflectedSearches)
{
    // Counts the positions asked for, to show when a search scans nothing.
    class zCCountingGo : public zCTestGo
    {
    public:
        using zCTestGo::zCTestGo;
        zCVec3 GetPosition() const override
        {
            ++m_uPositionReads;
            return zCTestGo::GetPosition();
        }
        mutable zUInt m_uPositionReads = 0;
    };

    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCCountingGo* pLeft = new zCCountingGo("Lamp1");
    zCCountingGo* pRight = new zCCountingGo("Lamp2");
    pLeft->m_v3Position = zCVec3(-2.0f, 0.0f, 0.0f);
    pRight->m_v3Position = zCVec3(2.0f, 0.0f, 0.0f);
    oFixture.m_oLevel.AddGameObject(*pLeft);
    oFixture.m_oLevel.AddGameObject(*pRight);
    rScene.AddLevel(oFixture.m_oLevel, true);

    const zIMetaClass& rClass = rScene.GetMetaClass();
    const zIMetaMethod* pNearest = rClass.FindMethod(39545449);
    const zIMetaMethod* pAll = rClass.FindMethod(39545450);
    ASSERT_NE(pNearest, nullptr);
    ASSERT_NE(pAll, nullptr);
    EXPECT_EQ(zToStd(pNearest->GetArgs()[1]->GetName()), "Position");
    EXPECT_EQ(zToStd(pAll->GetArgs()[2]->GetName()), "MaxRadius");

    const char* szSubName = "Lamp";
    zCVec3 v3Origin(0.0f, 0.0f, 0.0f);
    zCTVector<zCVariant> vArgs;
    vArgs.Add().SetCopy(szSubName);
    vArgs.Add().SetCopy(zCTypedPtr());
    vArgs.Add().SetCopy(10.0f);
    zCVariant oResult;

    // No position: null without a look at any object.
    pNearest->Invoke(&rScene, vArgs, &oResult);
    EXPECT_EQ(oResult.GetValue<zCGameObject*>(), nullptr);
    EXPECT_EQ(pLeft->m_uPositionReads + pRight->m_uPositionReads, 0u);

    // Two at the same distance: the later one in the scene's list.
    vArgs[1].SetCopy(zCTypedPtr(&v3Origin, &zGetMetaClass<zCVec3>()));
    pNearest->Invoke(&rScene, vArgs, &oResult);
    EXPECT_EQ(oResult.GetValue<zCGameObject*>(), pRight);
    pAll->Invoke(&rScene, vArgs, &oResult);
    ASSERT_EQ(oResult.GetValue<zCTVector<zCGameObject*>>().GetLength(), 2u);
    EXPECT_EQ(oResult.GetValue<zCTVector<zCGameObject*>>()[0], pLeft);

    // None in the radius: the result is an empty vector, not an empty variant.
    vArgs[2].SetCopy(1.5f);
    pAll->Invoke(&rScene, vArgs, &oResult);
    ASSERT_NE(oResult.GetValuePtr(), nullptr);
    EXPECT_TRUE(oResult.GetValue<zCTVector<zCGameObject*>>().IsEmpty());
    pNearest->Invoke(&rScene, vArgs, &oResult);
    EXPECT_EQ(oResult.GetValue<zCGameObject*>(), nullptr);

    // The level's search is a method of its own, with its own id.
    const zIMetaMethod* pLevelFind = oFixture.m_oLevel.GetMetaClass().FindMethod(1511716);
    ASSERT_NE(pLevelFind, nullptr);
    EXPECT_EQ(rClass.FindMethod(1511716), nullptr);
    zCTVector<zCVariant> vName;
    const char* szName = "Lamp1";
    vName.Add().SetCopy(szName);
    pLevelFind->Invoke(&oFixture.m_oLevel, vName, &oResult);
    EXPECT_EQ(oResult.GetValue<zCGameObject*>(), pLeft);
}

TEST(GameScene, LevelProcessingForbidsSearchesByTypeAndNestedPostRegistration)
{
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;

    // An object that searches while it registers.
    class zCSearchingGo : public zCTestGo
    {
    public:
        using zCTestGo::zCTestGo;
        void OnGameRegister() override
        {
            zCTestGo::OnGameRegister();
            GetScene()->FindGameObjectByType(zCTestGo::c_uMetaClassId);
        }
    };
    oFixture.m_oLevel.AddGameObject(*new zCSearchingGo("Searcher"));
    zCExpectAssertions oExpect;
    rScene.AddLevel(oFixture.m_oLevel, true);
    EXPECT_TRUE(oExpect.Has("m_uIsAddingRemovingLevel == 0"));
}

TEST(GameScene, TheDumpWritesTheNodeTreeWithItsObjects)
{
    zCTestSceneFixture oFixture;
    zCSceneGraph& rGraph = oFixture.m_oScene.GetSceneGraph();

    class zCTestNode : public zI3dGraphNode
    {
    public:
        void UpdateWorldTransform() override { ++m_uUpdates; }
        zUInt m_uUpdates = 0;
    };
    class zCTestObject : public zI3dObject
    {
    };
    zCTestNode* pPrimary = new zCTestNode();
    zCTestNode* pHidden = new zCTestNode();
    pPrimary->AttachChild(*pHidden);
    pHidden->SetVisible(false);
    pHidden->AttachObject(*new zCTestObject());
    rGraph.AttachNode(*pPrimary);
    EXPECT_TRUE(pPrimary->GetIsInNodeVectorToUpdate());
    EXPECT_EQ(pPrimary->GetDirtyChildCount(), 2u);

    // Adding a level runs the pending pass.
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    EXPECT_EQ(pPrimary->m_uUpdates, 1u);
    EXPECT_EQ(pHidden->m_uUpdates, 1u);
    EXPECT_FALSE(pPrimary->GetIsInNodeVectorToUpdate());

    zCTString<char> sDump;
    oFixture.m_oScene._BuildSceneGraphDump(sDump);
    EXPECT_EQ(zToStd(sDump), "o zC3dRootNode 1 children 0 objects - \n"
                             "----o zI3dGraphNode 1 children 0 objects - \n"
                             "--------* zI3dGraphNode 0 children 1 objects - \n"
                             "            > zI3dObject\n");
    rGraph.DetachNode(*pPrimary);
    delete pPrimary;
}
