// The engine application's start-up steps: the game found or given, and the
// first game state from its class id or, failing that, from the game.

#include "Engine/zCEngineApplication.h"
#include "Engine/zIEngine.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

namespace
{
class zCAppTestEngine : public zIEngine
{
public:
    zIRenderWindow* CreatePlatformRenderWindow(zCUIWindowMgr*, const zCUInt2&, bool, const zCTStr<char>&, bool,
                                               bool) override
    {
        return nullptr;
    }
    void DestroyPlatformRenderWindow(zIRenderWindow&) override {}
};

class zEngineApplicationTest : public ::testing::Test
{
protected:
    zCAppTestEngine m_oEngine;
};

TEST_F(zEngineApplicationTest, TheGameClassIsFoundAutomaticallyAndReleased)
{
    zCEngineApplication oApplication(m_oEngine, zCTStrLiteral<char>("TestResources\\"),
                                     zCEngineApplication::c_uFindGameClassId, zCTestRootGs::c_uMetaClassId);
    EXPECT_TRUE(oApplication.IsKind(zIApplication::eKind_Engine));
    oApplication._CreateGame();
    ASSERT_NE(oApplication.GetGame(), nullptr);
    EXPECT_EQ(&oApplication.GetGame()->GetMetaClass(), &zGetMetaClass<zCTestGame>());
    zIGameState* pState = oApplication._CreateFirstGameState();
    ASSERT_NE(pState, nullptr);
    EXPECT_EQ(&pState->GetMetaClass(), &zGetMetaClass<zCTestRootGs>());
    delete pState;
    oApplication._ReleaseGame();
    EXPECT_EQ(oApplication.GetGame(), nullptr);
}

struct zSFirstStateCase
{
    zUInt32 m_uClassId;
    const char* m_szError;
};

class zEngineApplicationFirstStateTest : public zEngineApplicationTest,
                                         public ::testing::WithParamInterface<zSFirstStateCase>
{
};

TEST_P(zEngineApplicationFirstStateTest, ABadFirstStateClassIsLoggedAndTheGamesStateTaken)
{
    zCEngineApplication oNamed(m_oEngine, zCTStrLiteral<char>("TestResources\\"),
                               zCEngineApplication::c_uFindGameClassId, GetParam().m_uClassId);
    zCEngineLogCapture oLog;
    oNamed._CreateGame();
    zIGameState* pState = oNamed._CreateFirstGameState();
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, GetParam().m_szError));
    ASSERT_NE(pState, nullptr);
    EXPECT_EQ(&pState->GetMetaClass(), &zGetMetaClass<zCTestRootGs>());
    delete pState;
    oNamed._ReleaseGame();
}

INSTANTIATE_TEST_SUITE_P(Cases, zEngineApplicationFirstStateTest,
                         ::testing::Values(zSFirstStateCase{zIGameState::c_uMetaClassId,
                                                            "First game state meta class zIGameState is invalid"},
                                           zSFirstStateCase{
                                               12345, "Could not find first game state meta class with id 12345"}));

TEST_F(zEngineApplicationTest, AGivenGameIsNeitherCreatedNorReleased)
{
    zCTestGame oGame;
    zCEngineApplication oApplication(m_oEngine, oGame);
    EXPECT_EQ(zToStd(oApplication.m_sResourceFolderName), "IGameResources\\");
    EXPECT_EQ(oApplication.GetGameClassId(), zCEngineApplication::c_uNullClassId);
    oApplication._CreateGame();
    oApplication._ReleaseGame();
    EXPECT_EQ(oApplication.GetGame(), &oGame);
}
} // namespace
