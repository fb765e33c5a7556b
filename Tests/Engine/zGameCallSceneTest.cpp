// A level of objects holding signals streams into a started scene; one firing
// runs a conditional, a log, a random, a teleport and a multi-state call at their
// due scene times.

#include "Engine/zCBasicTeleportCall.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCConditionalGameCall.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Engine/zCLogGameCall.h"
#include "Engine/zCMultiStateCall.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zCRandomGameCall.h"
#include "Engine/zCSetMasterLevelGameCall.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "zGameCallTestClasses.h"
#include "zLevelTestSupport.h"

#include <filesystem>

// A door whose count the probe asks.
class zCTestCountGo : public zCTestGo
{
    zMETA_CLASS(zCTestCountGo, zCTestGo, 4931062) public : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zMETA_METHOD(4931063, Sc_GetCount);
    }

    zInt32 Sc_GetCount() const { return 3; }
};

namespace
{
constexpr zUInt32 c_uGetCount = 4931063;

zCLogGameCall* _NewLog(const char* a_szMessage, float a_fDelay)
{
    zCLogGameCall* pCall = new zCLogGameCall;
    pCall->m_sMsg = zCTStr<char>(a_szMessage);
    pCall->m_fDelay = a_fDelay;
    return pCall;
}

class GameCallScene : public zCLevelRootTest
{
protected:
    // "Logic": Trigger fires; Door answers the probe; Player is teleported onto
    // Target; Store takes the multi-state call.
    void WriteLogicLevel()
    {
        zCGameLevel oLevel;
        zCTestSignalGo* pTrigger = new zCTestSignalGo("Trigger");
        zCTestCountGo* pDoor = new zCTestCountGo;
        pDoor->SetName(zCTStrLiteral<char>("Door"));
        zCTestSignalGo* pPlayer = new zCTestSignalGo("Player");
        zCTestSignalGo* pTarget = new zCTestSignalGo("Target");
        pTarget->m_v3Position = zCVec3(7.0f, 8.0f, 9.0f);
        zCMultiStateStoreGo* pStore = new zCMultiStateStoreGo;
        pStore->SetName(zCTStrLiteral<char>("Store"));
        for (zCGameObject* pGo : {static_cast<zCGameObject*>(pTrigger), static_cast<zCGameObject*>(pDoor),
                                  static_cast<zCGameObject*>(pPlayer), static_cast<zCGameObject*>(pTarget),
                                  static_cast<zCGameObject*>(pStore)})
            oLevel.AddGameObject(*pGo);

        zCConditionalGameCall* pConditional = new zCConditionalGameCall;
        zCCombinerGameTest* pAnd = new zCCombinerGameTest;
        pAnd->m_bAnd = true;
        zCIntGoDelegateGameTest* pInt = new zCIntGoDelegateGameTest;
        pInt->m_oDelegate.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("level:Door"));
        pInt->m_oDelegate.SetMethodId(c_uGetCount);
        pInt->m_tMin = 3;
        pInt->m_tMax = 3;
        pAnd->AddTest(pInt);
        zCInputTesterGameTest* pInput = new zCInputTesterGameTest;
        pInput->m_eKind = zSInputKeyEventKind::Pressed;
        pAnd->AddTest(pInput);
        pConditional->m_oProbe.SetRootTest(pAnd);
        pConditional->m_oSignalSuccess.AddCall(*_NewLog("Door condition met", 0.0f));
        pConditional->m_oSignalFailure.AddCall(*_NewLog("Door condition failed", 0.0f));
        pTrigger->m_oSignal.AddCall(*pConditional);

        pTrigger->m_oSignal.AddCall(*_NewLog("Trigger fired", 0.5f));

        zCRandomGameCall* pRandom = new zCRandomGameCall;
        pRandom->m_fDelay = 1.0f;
        pRandom->NewEntry().m_oSignal.AddCall(*_NewLog("Random picked", 0.0f));
        pTrigger->m_oSignal.AddCall(*pRandom);

        zCBasicTeleportCall* pTeleport = new zCBasicTeleportCall;
        pTeleport->m_fDelay = 1.5f;
        pTeleport->m_pObject.SetTargetName(zCTStrLiteral<char>("level:Player"));
        pTeleport->m_pDestination.SetTargetName(zCTStrLiteral<char>("level:Target"));
        pTrigger->m_oSignal.AddCall(*pTeleport);

        zCMultiStateCall* pState = new zCMultiStateCall;
        pState->m_fDelay = 2.0f;
        pState->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Store"));
        pState->m_uStateIndex = 1;
        pTrigger->m_oSignal.AddCall(*pState);

        pTrigger->m_oSignal2.AddCall(*new zCSetMasterLevelGameCall);

        std::filesystem::create_directories(SystemPath(c_szArchive));
        SaveLevel(oLevel, "Logic");
    }
};
} // namespace

TEST_F(GameCallScene, AFiringRunsEveryBuiltInCallAtItsDueTime)
{
    WriteLogicLevel();
    Mount();
    zCGameScene& rScene = m_pScene->m_oScene;
    zCStreamedGameLevel* pLevel = nullptr;
    ASSERT_TRUE(rScene.GetStreamer().AddMasterLevel(Ref(Stream("Logic")), pLevel, true).IsSuccess()) << TakeError();
    rScene.GameStart();
    m_pScene->SetKey(zSInputKey::Space, true);
    m_pScene->Step(1.0f);

    zCTestSignalGo* pTrigger =
        static_cast<zCTestSignalGo*>(rScene.FindGameObjectByName(zCTStrLiteral<char>("Trigger")));
    zCTestSignalGo* pPlayer = static_cast<zCTestSignalGo*>(rScene.FindGameObjectByName(zCTStrLiteral<char>("Player")));
    zCMultiStateStoreGo* pStore =
        static_cast<zCMultiStateStoreGo*>(rScene.FindGameObjectByName(zCTStrLiteral<char>("Store")));
    ASSERT_NE(pTrigger, nullptr);
    ASSERT_NE(pPlayer, nullptr);
    ASSERT_NE(pStore, nullptr);
    ASSERT_EQ(pTrigger->m_oSignal.GetGameCalls().GetLength(), 5u);

    zCEngineLogCapture oLog;
    pTrigger->Fire();
    m_pScene->Step(0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Info, "Door condition met"));
    EXPECT_FALSE(oLog.Has(zSLogLevel::Info, "Trigger fired"));
    m_pScene->Step(0.5f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Info, "Trigger fired"));
    EXPECT_FALSE(oLog.Has(zSLogLevel::Info, "Random picked"));
    m_pScene->Step(0.5f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Info, "Random picked"));
    EXPECT_EQ(pPlayer->m_v3Position.m_fX, 0.0f);
    m_pScene->Step(0.5f);
    EXPECT_EQ(pPlayer->m_v3Position.m_fX, 7.0f);
    EXPECT_EQ(pStore->GetCurrentState(), 0u);
    m_pScene->Step(0.5f);
    EXPECT_EQ(pStore->GetCurrentState(), 1u);
    EXPECT_TRUE(rScene.GetGameCallStep().IsEmpty());
    EXPECT_FALSE(oLog.Has(zSLogLevel::Info, "Door condition failed"));

    // Without the key the probe answers no.
    m_pScene->SetKey(zSInputKey::Space, false);
    m_pScene->Step(0.0f);
    pTrigger->Fire();
    m_pScene->Step(0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Info, "Door condition failed"));

    // An empty master reference asks for the sender's own level.
    pTrigger->m_oSignal2.Call(zCGameCallSignalInfo(*pTrigger));
    m_pScene->Step(0.0f);
    EXPECT_TRUE(rScene.GetRequestedMasterLevel() == Ref(Stream("Logic")));

    rScene.GameStop();
    rScene.GetStreamer().RemoveAllMasterLevels();
}
