// The game base: start and stop, the frame update of the state chain, the game's
// exit, the free-camera toggles, the categories of the game's classes and the
// functions data can call.

#include "Engine/zCGameObject.h"
#include "Input/zCInputModule.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

class zCTestCatGo : public zCGameObject
{
    zMETA_CLASS(zCTestCatGo, zCGameObject, 4935112)
};

class zCTestCatKeptGo : public zCGameObject
{
    zMETA_CLASS(zCTestCatKeptGo, zCGameObject, 4935113)
};

namespace
{
class zCCategoryGame : public zCTestGame
{
public:
    const char* GetClassPrefix() const override { return "TestCat"; }
    const char* GetDescription() const override { return "Category game"; }
};

const zSTime c_oTime(0.25f, 3.0f);

TEST(Game, ItsUpdateRunsTheStateChainUntilNoStateIsLeft)
{
    zCTestGame oGame;
    EXPECT_EQ(&zIGame::GetSingle(), &oGame);
    oGame.Start(zSTime());
    EXPECT_TRUE(oGame.IsRunning());
    EXPECT_FALSE(oGame.PreUpdate(c_oTime));

    zCTestRootGs* pRoot = new zCTestRootGs;
    oGame.PushState(c_oTime, *pRoot);
    EXPECT_EQ(pRoot->GetGame(), &oGame);
    EXPECT_TRUE(oGame.Update(c_oTime));
    EXPECT_EQ(pRoot->m_uUpdates, 1u);
    EXPECT_FLOAT_EQ(oGame.GetLastFrameTime().m_fCurrentTime, 3.0f);
    oGame.ForwardToTopState(7);
    EXPECT_EQ(pRoot->m_uForwarded, 7u);

    pRoot->m_bPopAfterUpdate = true;
    EXPECT_FALSE(oGame.Update(c_oTime));
    EXPECT_FALSE(oGame.HasGameStates());
    oGame.Stop(c_oTime);
    EXPECT_FALSE(oGame.IsRunning());
}

TEST(Game, ExitingPopsEveryStateOnce)
{
    zCTestGame oGame;
    oGame.Start(zSTime());
    oGame.PushState(c_oTime, *new zCTestRootGs);
    oGame.PushState(c_oTime, *new zCTestRootGs);
    oGame.ExitGame(c_oTime);
    EXPECT_FALSE(oGame.HasGameStates());
    {
        zCExpectAssertions oExpect;
        oGame.ExitGame(c_oTime);
        oGame.Start(zSTime());
        EXPECT_TRUE(oExpect.Has("m_bExitGameCalled == false"));
        EXPECT_TRUE(oExpect.Has("m_bRunning == false"));
    }
    oGame.Stop(c_oTime);
    zCExpectAssertions oExpect;
    EXPECT_FALSE(oGame.PreUpdate(c_oTime));
    EXPECT_TRUE(oExpect.Has("m_bRunning"));
}

TEST(Game, TheFreeCameraTogglesAreRegisteredWhileTheGameRuns)
{
    zCTestGame oGame;
    const zUInt uActions = zCInputModule::GetKeyActionsCount();
    oGame.Start(zSTime());
    EXPECT_EQ(zCInputModule::GetKeyActionsCount(), uActions + 2);
    oGame.GetGameCamera().SetPos(zCVec3(1.0f, 2.0f, 3.0f));
    oGame.ToggleFreeCamera(true);
    EXPECT_TRUE(oGame.IsFreeCameraView());
    EXPECT_TRUE(oGame.IsFreeCameraCulling());
    EXPECT_TRUE(oGame.IsFreeCameraMovedWithPad());
    EXPECT_EQ(&oGame.GetViewCamera(), &oGame.GetFreeCamera());
    EXPECT_FLOAT_EQ(oGame.GetFreeCamera().GetPos().m_fY, 2.0f);
    oGame.ToggleFreeCamera(false);
    EXPECT_EQ(&oGame.GetViewCamera(), &oGame.GetGameCamera());
    EXPECT_FALSE(oGame.IsFreeCameraCulling());
    oGame.ToggleFreeCamera(false);
    EXPECT_TRUE(oGame.IsFreeCameraView());
    EXPECT_FALSE(oGame.IsFreeCameraCulling());
    oGame.Stop(zSTime());
    EXPECT_EQ(zCInputModule::GetKeyActionsCount(), uActions);
}

TEST(Game, TheGamesClassesTakeItsCategoryUnlessTheyHaveOne)
{
    zCMetaClassCategory oKept;
    oKept.m_sName = zCTStrLiteral<char>("Kept");
    zIGameObject::SetMetaClassCategory(zGetMetaClass<zCTestCatKeptGo>(), oKept);
    zCCategoryGame oGame;
    oGame.RegisterGameUiLayers();
    EXPECT_EQ(zToStd(zIGameObject::GetMetaClassCategory(zGetMetaClass<zCTestCatGo>()).m_sName), "Category game");
    EXPECT_EQ(zToStd(zIGameObject::GetMetaClassCategory(zGetMetaClass<zCTestCatKeptGo>()).m_sName), "Kept");
    EXPECT_EQ(zToStd(oGame.GetResourceFolder()), "IGameResources\\");
}

TEST(Game, ScriptKeysAreNamedByTheirLabels)
{
    zCEngineLogCapture oLog;
    EXPECT_FALSE(zIGame::Sc_IsKeyDown("None"));
    EXPECT_FALSE(zIGame::Sc_IsKeyJustStroke("Escapes"));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Script zIGame.IsKeyDown : unknown key 'None'"));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Script zIGame.IsKeyJustStroke : unknown key 'Escapes'"));
    zCInputKeyState& rEscape = zCInputModule::GetKeyState(zSInputKey::Esc);
    rEscape.Update(c_oTime, true);
    EXPECT_TRUE(zIGame::Sc_IsKeyDown("Escape"));
    EXPECT_TRUE(zIGame::Sc_IsKeyJustStroke("Escape"));
    rEscape.Update(c_oTime, false);
    EXPECT_FALSE(zIGame::Sc_IsKeyDown("Escape"));
    EXPECT_TRUE(zIGame::Sc_IsKeyJustReleased("Escape"));
    rEscape.Update(c_oTime, false);
    zIGame::Sc_LogWarning("careful");
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "Script zIGame.Log : careful"));
}
} // namespace
