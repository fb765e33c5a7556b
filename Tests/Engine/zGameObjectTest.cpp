// Game objects and their components: attaching while registered, transform
// callbacks and what fires them, visibility at start and stop, immaterial
// objects, synchronisation settings, checks and the data-callable movements.

#include "Basis/zCGameReport.h"
#include "Reflection/zMathMetaClasses.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> _Take()
{
    std::vector<std::string> vEvents;
    vEvents.swap(zEngineTestEvents());
    return vEvents;
}
} // namespace

TEST(GameObject, ComponentsAttachedToARegisteredObjectRegisterAtOnce)
{
    zCTestSceneFixture oFixture;
    zCTestGo* pGo = new zCTestGo("Go", true);
    zCTestCpt& rEarly = pGo->AddNewComponent<zCTestCpt>(zCTStrLiteral<char>("Early"));
    EXPECT_FALSE(rEarly.IsGameRegistered());
    EXPECT_EQ(&rEarly.GetGo(), pGo);
    oFixture.m_oLevel.AddGameObject(*pGo);
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    EXPECT_TRUE(rEarly.IsGameRegistered());
    EXPECT_EQ(rEarly.GetScene(), &oFixture.m_oScene);
    _Take();

    zCTestCpt& rLate = pGo->AddNewComponent<zCTestCpt>(zCTStrLiteral<char>("Late"));
    EXPECT_TRUE(rLate.IsGameRegistered());
    EXPECT_EQ(pGo->FindComponent<zCTestCpt>(zCTStrLiteral<char>("Late")), &rLate);
    EXPECT_EQ(pGo->FindComponent<zCTestCpt>(), &rEarly);
    oFixture.m_oScene.GameStart();
    oFixture.Step(0.1f);
    const std::vector<std::string> vEvents = _Take();
    EXPECT_EQ(std::vector<std::string>(vEvents.end() - 3, vEvents.end()),
              (std::vector<std::string>{"Go.update", "Late.update", "Early.update"}));
    oFixture.m_oScene.GameStop();

    pGo->RemoveComponent(rLate);
    EXPECT_EQ(_Take().back(), "Late.unregister");
    EXPECT_EQ(pGo->FindComponent<zCTestCpt>(zCTStrLiteral<char>("Late")), nullptr);
    zCTestCpt oRegistered;
    pGo->AddExistingComponent(oRegistered, zCTStrLiteral<char>("Mine"));
    zCExpectAssertions oExpect;
    pGo->AddExistingComponent(oRegistered, zCTStrLiteral<char>("Again"));
    EXPECT_TRUE(oExpect.Has("a_rCpt.IsGameRegistered() == false"));
    pGo->RemoveComponent(oRegistered);
    zCTString<char> sPath;
    zCGoComponent::GetComponentPath(sPath, &rEarly);
    EXPECT_EQ(zToStd(sPath), "Go.Early");
}

TEST(GameObject, TransformCallbacksTellFollowingComponentsWhatChanged)
{
    zCTestSceneFixture oFixture;
    zCTestGo* pGo = new zCTestGo("Go");
    zCTestTransformCpt& rCpt = pGo->m_oTransformCpt;
    // Switching following on before registration only stores it.
    rCpt.SetFollowGoTransform(true);
    pGo->SetPositionAndNotify(zCVec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(rCpt.m_vChanges.empty());
    oFixture.m_oLevel.AddGameObject(*pGo);
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);

    zCTestGo oOther("Other");
    pGo->CopyGameObjectParams(oOther);
    pGo->RefreshTransform();
    pGo->Translate(zCVec3(0.0f, 1.0f, 0.0f), false);
    EXPECT_EQ(rCpt.m_vChanges, (std::vector<std::pair<zUInt32, bool>>{{7, true}, {56, true}, {63, true}, {7, false}}));
    EXPECT_EQ(pGo->GetPosition(), zCVec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(zToStd(pGo->GetName()), "Other");
    EXPECT_EQ(_Take().back(), "Transform.translated");

    rCpt.SetFollowGoTransform(false);
    pGo->SetPositionAndNotify(zCVec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(rCpt.m_vChanges.size(), 4u);
    zCExpectAssertions oExpect;
    rCpt.SetFollowGoTransform(false);
    EXPECT_TRUE(oExpect.Has("m_bFollowGoTransform != a_bFollow"));
}

TEST(GameObject, VisibilityAtStartFollowsTheStartFlagAndTheLevelOwner)
{
    zCTestSceneFixture oFixture;
    zCTestGo* pShown = new zCTestGo("Shown");
    zCTestGo* pHidden = new zCTestGo("Hidden");
    pHidden->SetStartVisible(false);
    zCTestImmaterialGo* pImmaterial = new zCTestImmaterialGo("Immaterial");
    EXPECT_FALSE(pImmaterial->IsVisible());
    for (zCGameObject* pGo : std::initializer_list<zCGameObject*>{pShown, pHidden, pImmaterial})
        oFixture.m_oLevel.AddGameObject(*pGo);
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    oFixture.m_oScene.GameStart();
    EXPECT_TRUE(pShown->IsVisible());
    EXPECT_FALSE(pHidden->IsVisible());
    EXPECT_TRUE(pImmaterial->IsVisible());
    // A change of the editor visibility in play is undone by the stop.
    pShown->SetEditorVisible(false);
    oFixture.m_oScene.GameStop();
    EXPECT_TRUE(pShown->GetEditorVisible());
    EXPECT_TRUE(pHidden->IsVisible());

    // An invisible owner keeps its level's objects hidden.
    zCTestGo oOwner("Owner");
    oOwner.SetVisible(false);
    oFixture.m_oLevel.SetOwnerGo(&oOwner);
    oFixture.m_oScene.GameStart();
    EXPECT_FALSE(pShown->IsVisible());
    oFixture.m_oScene.GameStop();
    oFixture.m_oLevel.SetOwnerGo(nullptr);
}

TEST(GameObject, ImmaterialObjectsHaveNoPlaceInSpace)
{
    zCTestImmaterialGo oImmaterial;
    zSGoOBox oBox;
    oImmaterial.GetWorldOBox(oBox);
    EXPECT_GT(oBox.m_b3Local.m_v3Min.m_fX, oBox.m_b3Local.m_v3Max.m_fX);
    EXPECT_FALSE(oImmaterial.GetMoveAxes().m_bX);
    EXPECT_FALSE(oImmaterial.HasTransform());
    EXPECT_FALSE(oImmaterial.IsSpatial());
    zCTestGo oSpatial("Spatial");
    oSpatial.m_v3Position = zCVec3(1.0f, 2.0f, 3.0f);
    oSpatial.GetWorldOBox(oBox);
    EXPECT_EQ(oBox.m_b3Local.m_v3Min, zCVec3(0.5f, 1.5f, 2.5f));
    EXPECT_TRUE(oSpatial.HasTransform());
    zCTString<char> sName;
    oImmaterial.GetDisplayName(sName);
    EXPECT_EQ(zToStd(sName), "zCTestImmaterialGo (no name)");
}

TEST(GameObject, DisablingSyncKeepsABareContextAndEmptiesAName)
{
    zCTestGo oGo("Go");
    oGo.SetSyncEnabled(true);
    EXPECT_TRUE(oGo.GetSyncAllowed());
    EXPECT_TRUE(oGo.m_oTransformCpt.GetSyncAllowed());
    oGo.GrabSyncParentGo().SetTargetName(zCTStrLiteral<char>("level:"));
    oGo.SetSyncEnabled(false);
    EXPECT_EQ(zToStd(oGo.GetSyncParentGo().GetTargetName()), "level:");
    EXPECT_FALSE(oGo.m_oTransformCpt.GetSyncAllowed());
    oGo.SetSyncEnabled(true);
    oGo.GrabSyncParentGo().SetTargetName(zCTStrLiteral<char>("level:Parent"));
    oGo.SetSyncEnabled(false);
    EXPECT_TRUE(oGo.GetSyncParentGo().GetTargetName().IsEmpty());

    zCTestCpt oOutside;
    oGo.AddExistingComponent(oOutside, zCTStrLiteral<char>("Outside"));
    EXPECT_FALSE(oGo.GetSyncComponentPossible(oOutside));
    EXPECT_TRUE(oGo.GetSyncComponentPossible(oGo.m_oTransformCpt));
    oGo.RemoveComponent(oOutside);
}

TEST(GameObject, ChecksReportAMissingSyncParent)
{
    zCTestSceneFixture oFixture;
    zCTestGo* pGo = new zCTestGo("Go");
    pGo->SetSyncEnabled(true);
    oFixture.m_oLevel.AddGameObject(*pGo);
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    zCGameReport oReport;
    oFixture.m_oScene.GameCheck(zSGameCheck::PreStart, oReport);
    ASSERT_EQ(oReport.GetEntries().GetLength(), 1u);
    EXPECT_EQ(zToStd(oReport.GetEntries()[0]->m_sMessage),
              "Invalid synchronization parent: Pointer (zCTestGo): '' is empty");
    EXPECT_EQ(oReport.GetEntries()[0]->m_pAtom, pGo);
}

TEST(GameObject, DataCallableMovesStopOnTheTarget)
{
    zCTestSceneFixture oFixture;
    zCTestGo* pGo = new zCTestGo("Go");
    oFixture.m_oLevel.AddGameObject(*pGo);
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    oFixture.m_oScene.GameStart();
    oFixture.Step(0.5f);
    zCVec3 v3Target(3.0f, 0.0f, 4.0f);
    const zCTypedPtr oTarget(&v3Target, &zGetMetaClass<zCVec3>());
    EXPECT_FLOAT_EQ(pGo->Sc_GetDistanceTo(oTarget), 5.0f);
    EXPECT_FALSE(pGo->Sc_GetProximity(oTarget, 4.0f));
    EXPECT_TRUE(pGo->Sc_GetProximity(oTarget, 5.0f));
    pGo->Sc_MoveTowards(oTarget, 2.0f);
    EXPECT_FLOAT_EQ(pGo->Sc_GetDistanceTo(oTarget), 4.0f);
    pGo->Sc_MoveTowards(oTarget, 100.0f);
    EXPECT_EQ(pGo->GetPosition(), v3Target);
    EXPECT_EQ(pGo->Sc_GetDistanceTo(zCTypedPtr()), -1.0f);
    EXPECT_EQ(pGo->Sc_GetDistanceTo(zCTypedPtr(&oFixture, &zGetMetaClass<zCGameLevel>())), -1.0f);
    EXPECT_EQ(pGo->Sc_GetLevel().m_pObj, &oFixture.m_oLevel);
    zCEngineLogCapture oLog;
    pGo->Sc_SetOrientation(zCVec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "SetRot() does not work on this game object"));
    EXPECT_NE(oLog.m_vLines.back().m_sLine.find("Go"), std::string::npos);
}
