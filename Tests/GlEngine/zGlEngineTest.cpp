// The OpenGL engine: its type, the hooks it fills around the module start-up and
// shutdown, and what stops its update.

#include "GlEngine/zGlEngine.h"
#include "Engine/zIGame.h"
#include "Kernel/zErrorStatus.h"
#include "Resource/zCArchiveManager.h"
#include "Serialization/zIEngineModule.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vJournal;

class zCGlTestModule : public zIEngineModule
{
public:
    explicit zCGlTestModule(bool a_bGraphics) : m_bGraphics(a_bGraphics) {}
    void InitializeModule() override
    {
        // The main window and the application-active query exist by then for a
        // graphics module.
        g_vJournal.push_back(m_bGraphics ? "Init graphics" : "Init");
        m_bQueryAtInit = zIEngine::_GetApplicationActiveQuery() != nullptr;
    }
    const char* GetModuleName() const override { return m_bGraphics ? "Graphics test" : "Test"; }
    bool IsGraphicsModule() const override { return m_bGraphics; }

    bool m_bGraphics;
    bool m_bQueryAtInit = false;
};

class zCGlTestGame : public zIGame
{
public:
    const zIMetaClass* GetRootGameStateMetaClass() const override { return nullptr; }
};

class zGlEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vJournal.clear();
        m_pFolder = std::make_unique<zCTestTempFolder>("zGlEngineTest");
        ASSERT_FALSE(m_pFolder->Path().empty());
        std::string sRoot = m_pFolder->Item("KrumbsResources/");
        std::filesystem::create_directories(sRoot);
        std::ofstream(sRoot + "EngineSettings.ini") << "[Render]\nVSync = 0\n";
        for (char& rcChar : sRoot)
            rcChar = rcChar == '/' ? '\\' : rcChar;
        zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(sRoot.c_str()));
    }
    void TearDown() override
    {
        if (zCArchiveManager::IsRootDirectorySet())
            zCArchiveManager::GetSingle().Terminate();
        zIEngine::ms_bVSync = true;
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << zTakeErrorText();
        m_pFolder.reset();
    }

    std::unique_ptr<zCTestTempFolder> m_pFolder;
};
} // namespace

TEST_F(zGlEngineTest, ItIsTheEngineOfItsOwnTypeId)
{
    zGlEngine oEngine;
    EXPECT_EQ(oEngine.GetClassTypeId(), 6004u);
    EXPECT_EQ(zIEngine::c_uMetaClassId, 1941940u);
    EXPECT_TRUE(oEngine.GetMetaClass().IsKindOf(zIEngine::MetaClass()));
    EXPECT_EQ(&zIEngine::GetSingle(), &oEngine);
    EXPECT_EQ(g_pSingleRenderWindowMgr, &oEngine);
    EXPECT_EQ(oEngine.m_uLowFps, 8u);
    EXPECT_EQ(oEngine.m_uSlowModeDivisor, 10u);
    EXPECT_STREQ(oEngine.GetName().GetBuffer(), "Corvane");
}

TEST_F(zGlEngineTest, ItInstallsItsQueryAndReaderForTheModulesLifeAndStartsGraphicsModulesLate)
{
    zGlEngine oEngine;
    zCGlTestModule oPlain(false);
    zCGlTestModule oGraphics(true);
    const zUInt uCallbacks = oEngine.m_vConfigFileCallbacks.GetLength();
    oEngine.InitializeModules();
    EXPECT_EQ(g_vJournal, (std::vector<std::string>{"Init", "Init graphics"}));
    EXPECT_FALSE(oPlain.m_bQueryAtInit);
    EXPECT_TRUE(oGraphics.m_bQueryAtInit);
    EXPECT_NE(zIEngine::_GetApplicationActiveQuery(), nullptr);
    // One reader per module, the engine's and the OpenGL engine's.
    EXPECT_EQ(oEngine.m_vConfigFileCallbacks.GetLength(), uCallbacks + oEngine.GetEngineModules().GetLength() + 2);
    EXPECT_FALSE(zIEngine::ms_bVSync);
    EXPECT_TRUE(oEngine.Update(zSTime()));
    EXPECT_FALSE(oEngine.GetAppliedVSync());
    oEngine.ShutDownModules();
    EXPECT_EQ(zIEngine::_GetApplicationActiveQuery(), nullptr);
    EXPECT_EQ(oEngine.m_vConfigFileCallbacks.GetLength(), 0u);
}

TEST_F(zGlEngineTest, TheUpdateStopsOnRequestWhenClosingOrWhenTheGameStopped)
{
    zGlEngine oEngine;
    EXPECT_TRUE(oEngine.Update(zSTime()));
    zCGlTestGame oGame;
    oEngine.RegisterGame(oGame);
    EXPECT_FALSE(oEngine.Update(zSTime()));
    oEngine.UnregisterGame(oGame);
    oEngine._Close(false);
    EXPECT_FALSE(oEngine.Update(zSTime()));
}

TEST_F(zGlEngineTest, ARequestedStopEndsTheStepping)
{
    zGlEngine oEngine;
    oEngine.RequestStop();
    EXPECT_FALSE(oEngine.Update(zSTime()));
}
