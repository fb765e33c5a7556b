// The engine object: module start-up and shutdown in their order, render windows,
// closing, the frame step driven through the engine's clock seam, and the engine
// settings files of a scratch resource root.

#include "Engine/zIEngine.h"
#include "Engine/zIGame.h"
#include "Files/zCFileDateChecker.h"
#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Render/zIRenderWindow.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Serialization/zIEngineModule.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "Ui/zC2dWatermark.h"
#include "Ui/zCUIWindowMgr.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vJournal;

class zCObjTestWindow : public zIRenderWindow
{
public:
    explicit zCObjTestWindow(const zCUInt2& a_ru2Size) { m_u2ClientSize = a_ru2Size; }
    void SetTitle(const zCTStr<char>& a_sTitle) override
    {
        m_sTitle.assign(a_sTitle.GetBuffer(), a_sTitle.GetLength());
    }
    zWindows::zTWindowHandle GetNativeHandle() const override { return const_cast<zCObjTestWindow*>(this); }
    void Release() override { g_vJournal.push_back("Release window"); }
    void OnNotifyProcess(zPlatform::EProcessMsg::Type, const zPlatform::zSProcessNotifyData&) override
    {
        ++m_uNotifications;
    }

    std::string m_sTitle;
    zUInt m_uNotifications = 0;
};

class zCObjTestModule : public zIEngineModule
{
public:
    zCObjTestModule(const char* a_szName, bool a_bGraphics) : m_szName(a_szName), m_bGraphics(a_bGraphics) {}

    void ReadModuleSettings() override { _Note("Read"); }
    void InitializeModule() override { _Note("Init"); }
    void OnGraphicsInitialized() override { _Note("Graphics"); }
    void PrepareTerminateModule() override { _Note("PreTerm"); }
    void TerminateModule() override { _Note("Term"); }
    const char* GetModuleName() const override { return m_szName; }
    bool IsGraphicsModule() const override { return m_bGraphics; }

private:
    void _Note(const char* a_szStep) { g_vJournal.push_back(std::string(a_szStep) + " " + m_szName); }

    const char* m_szName;
    bool m_bGraphics;
};

// Records what the engine hands to the UI.
class zCObjTestWindowMgr : public zCUIWindowMgr
{
public:
    void _InjectMouseInformation(zCUIWindow*, const zCInt2& a_ri2Pos, const zSUIMouseState& a_rState) override
    {
        m_vMice.push_back(a_rState);
        m_vPositions.push_back(a_ri2Pos);
    }
    void _InjectCharEvent(zUInt32 a_uKeyCode, wchar_t a_cChar) override
    {
        g_vJournal.push_back("Char " + std::to_string(a_uKeyCode) + " " + std::to_string(zUInt32(a_cChar)));
    }
    void _InjectKeyEvent(zUInt32 a_uKey, bool a_bDown) override
    {
        g_vJournal.push_back((a_bDown ? "Down " : "Up ") + std::to_string(a_uKey));
    }

    std::vector<zSUIMouseState> m_vMice;
    std::vector<zCInt2> m_vPositions;
};

// A back end whose windows live in memory; it creates its render module first,
// as the OpenGL engine does.
class zCObjTestEngine : public zIEngine
{
public:
    zIRenderWindow* CreatePlatformRenderWindow(zCUIWindowMgr*, const zCUInt2& a_ru2Size, bool, const zCTStr<char>&,
                                               bool, bool) override
    {
        return new zCObjTestWindow(a_ru2Size);
    }
    void DestroyPlatformRenderWindow(zIRenderWindow& a_rWnd) override
    {
        ++m_uDestroyed;
        delete &a_rWnd;
    }
    void OnBeforeModulesInitialization() override
    {
        m_pRenderModule = std::make_unique<zCObjTestModule>("Render", false);
    }
    void OnAfterModulesShutDown() override { m_pRenderModule.reset(); }
    void OnInitializeGraphics() override
    {
        if (zIRenderWindow* pWnd =
                AddRenderWindow(GetWindowMgr(), zCUInt2(1280, 720), false, zCTStr<char>(""), true, false))
            pWnd->SetTitle(GetName());
    }

    std::unique_ptr<zCObjTestModule> m_pRenderModule;
    zUInt m_uDestroyed = 0;
};

class zCObjTestGame : public zIGame
{
public:
    void Stopping() override { g_vJournal.push_back("Stopping"); }
    void ExitGame(const zSTime&) override { g_vJournal.push_back("ExitGame"); }
    void Stop(const zSTime&) override
    {
        g_vJournal.push_back("Stop");
        m_bRunning = false;
    }
    bool PreUpdate(const zSTime&) override
    {
        g_vJournal.push_back("PreUpdate");
        return m_bPreUpdate;
    }
    void RenderCameras() override { g_vJournal.push_back("RenderCameras"); }
    bool HasGameStates() const override { return m_bHasStates; }
    const zIMetaClass* GetRootGameStateMetaClass() const override { return nullptr; }

    bool m_bPreUpdate = true;
    bool m_bHasStates = true;
};

// The multimedia timer in milliseconds; a sleep moves it on by the whole
// milliseconds slept.
zUInt32 g_uNowMs = 0;
std::vector<zInt64> g_vSleeps;
zUInt32 _FakeTime()
{
    return g_uNowMs;
}
void _FakeSleep(zInt64 a_i64Microseconds)
{
    g_vSleeps.push_back(a_i64Microseconds);
    g_uNowMs += zUInt32(a_i64Microseconds / 1000);
}

class zEngineObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vJournal.clear();
        g_vSleeps.clear();
        g_uNowMs = 1000;
        static const zSEngineClock s_oClock{&_FakeTime, &_FakeSleep};
        zIEngine::_SetClock(&s_oClock);
        m_pFolder = std::make_unique<zCTestTempFolder>("zEngineObjectTest");
        ASSERT_FALSE(m_pFolder->Path().empty());
        std::string sRoot = m_pFolder->Item("KrumbsResources/");
        std::filesystem::create_directories(sRoot);
        m_sSystemRoot = sRoot;
        for (char& rcChar : sRoot)
            rcChar = rcChar == '/' ? '\\' : rcChar;
        zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(sRoot.c_str()));
        WriteSettings("[Render]\nVSync = 1\n");
        WriteInternal("[Watermark]\nenableAll = 1\nshowFps = 1\n");
        m_pEngine = std::make_unique<zCObjTestEngine>();
        m_pEngine->PrepareStart();
    }

    void TearDown() override
    {
        if (m_pEngine->IsInitialized())
            m_pEngine->ShutDownModules();
        // Windows a test added without starting the modules are its own to close.
        while (m_pEngine->GetRenderWindowCount() != 0)
            m_pEngine->RemoveRenderWindow(*m_pEngine->GetMainRenderWindow());
        m_pEngine.reset();
        zIEngine::_SetClock(nullptr);
        zIEngine::ms_uFpsIfNoFocus = 5;
        zIEngine::ms_bRunIfNoFocus = true;
        zIEngine::ms_oParticleEmitterDefaults = zSParticleEmitterDefaults();
        zIEngine::_SetApplicationActiveQuery(nullptr);
        if (zCArchiveManager::IsRootDirectorySet())
            zCArchiveManager::GetSingle().Terminate();
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << zTakeErrorText();
        m_pFolder.reset();
    }

    void WriteSettings(const std::string& a_sText) const { _Write("EngineSettings.ini", a_sText); }
    void WriteInternal(const std::string& a_sText) const { _Write("EngineSettingsInternal.ini", a_sText); }
    std::string SettingsPath() const { return m_sSystemRoot + "EngineSettings.ini"; }

    // A step of a frame that took the milliseconds.
    void Step(zUInt32 a_uMilliseconds)
    {
        g_uNowMs += a_uMilliseconds;
        m_pEngine->MainStep();
    }

    std::unique_ptr<zCTestTempFolder> m_pFolder;
    std::string m_sSystemRoot;
    std::unique_ptr<zCObjTestEngine> m_pEngine;

private:
    void _Write(const char* a_szName, const std::string& a_sText) const
    {
        std::ofstream oFile(m_sSystemRoot + a_szName, std::ios::binary | std::ios::trunc);
        oFile << a_sText;
    }
};

std::vector<std::string> _Matching(const std::string& a_sSuffix)
{
    std::vector<std::string> vOut;
    for (const std::string& rsLine : g_vJournal)
        if (rsLine.size() >= a_sSuffix.size() &&
            rsLine.compare(rsLine.size() - a_sSuffix.size(), a_sSuffix.size(), a_sSuffix) == 0)
            vOut.push_back(rsLine);
    return vOut;
}
// The journal without the program's own static modules.
std::vector<std::string> _OfTestModules()
{
    std::vector<std::string> vOut;
    for (const std::string& rsLine : g_vJournal)
        if (rsLine.find("Input module") == std::string::npos)
            vOut.push_back(rsLine);
    return vOut;
}
} // namespace

TEST_F(zEngineObjectTest, ModulesRegisterLastBuiltFirstBehindTheRenderModuleAndShutDownInReverse)
{
    zCObjTestModule oA("A", false);
    zCObjTestModule oB("B", false);
    zCObjTestModule oC("C", true);
    m_pEngine->InitializeModules();
    const zCTVector<zIEngineModule*>& rvpModules = m_pEngine->GetEngineModules();
    ASSERT_GE(rvpModules.GetLength(), 4u);
    EXPECT_EQ(rvpModules[0], m_pEngine->m_pRenderModule.get());
    EXPECT_EQ(rvpModules[1], &oC);
    EXPECT_EQ(rvpModules[2], &oB);
    EXPECT_EQ(rvpModules[3], &oA);
    // The graphics module C gets no initialization, only its graphics step.
    EXPECT_EQ(_Matching(" A").size(), 3u);
    EXPECT_EQ(_OfTestModules(),
              (std::vector<std::string>{"Init Render", "Read Render", "Init B", "Read B", "Init A", "Read A",
                                        "Graphics Render", "Graphics C", "Graphics B", "Graphics A"}));
    EXPECT_EQ(rvpModules[0]->_GetConfigFile(), &m_pEngine->GrabEngineConfigFile());
    ASSERT_NE(m_pEngine->GetMainRenderWindow(), nullptr);
    EXPECT_EQ(static_cast<zCObjTestWindow*>(m_pEngine->GetMainRenderWindow())->m_sTitle, "Corvane");
    EXPECT_NE(std::string(m_pEngine->m_oWatermarkBuild.GetText().GetBuffer()).find(" Master"), std::string::npos);

    g_vJournal.clear();
    m_pEngine->ShutDownModules();
    EXPECT_EQ(_Matching(" C"), (std::vector<std::string>{"PreTerm C", "Term C"}));
    EXPECT_EQ(_OfTestModules(),
              (std::vector<std::string>{"PreTerm A", "PreTerm B", "PreTerm C", "PreTerm Render", "Release window",
                                        "Term A", "Term B", "Term C", "Term Render"}));
    EXPECT_EQ(m_pEngine->GetEngineModules().GetLength(), 0u);
    EXPECT_EQ(m_pEngine->GetMainRenderWindow(), nullptr);
    EXPECT_EQ(m_pEngine->GetWindowMgr(), nullptr);
    EXPECT_FALSE(m_pEngine->IsInitialized());
    EXPECT_TRUE(g_sEngineSettingsPath.IsEmpty());
    EXPECT_TRUE(m_pEngine->m_oWatermarkBuild.GetText().IsEmpty());
    EXPECT_TRUE(m_pEngine->GetName().IsEmpty());
}

TEST_F(zEngineObjectTest, StartUpLogsItsPhasesInOrder)
{
    zCEngineLogCapture oLog;
    m_pEngine->InitializeModules();
    std::vector<std::string> vMarks;
    for (const zCEngineLogCapture::zSLine& rRecord : oLog.m_vLines)
        for (const char* szMark : {"EnableCookedVariants=1", "Engine modules pre-initialization",
                                   "LogChannel : General.Active = 1", "Initialize graphics"})
            if (rRecord.m_sText.find(szMark) != std::string::npos && rRecord.m_sText.find("<-") == std::string::npos)
                vMarks.push_back(szMark);
    EXPECT_EQ(vMarks, (std::vector<std::string>{"EnableCookedVariants=1", "Engine modules pre-initialization",
                                                "LogChannel : General.Active = 1", "Initialize graphics"}));
}

TEST_F(zEngineObjectTest, DoubleInitializationAndDoubleRegistrationAreAssertions)
{
    m_pEngine->InitializeModules();
    zCExpectAssertions oAsserts;
    m_pEngine->InitializeModules();
    EXPECT_TRUE(oAsserts.Has("m_pIntData == 0"));
    m_pEngine->RegisterEngineModule(*m_pEngine->GetEngineModules()[0]);
    EXPECT_TRUE(oAsserts.Has("m_vpEngineModules.Find(&a_rModule) == false"));
    // The second start-up created a second render module, which goes with the first.
    m_pEngine->m_pRenderModule.reset();
    m_pEngine->UnregisterEngineModule(*m_pEngine->GetEngineModules()[0]);
}

TEST_F(zEngineObjectTest, WindowsRemovedDuringTheInputDispatchGoAtItsEnd)
{
    zIRenderWindow* pMain = m_pEngine->AddRenderWindow(nullptr, zCUInt2(8, 8), false, zCTStr<char>(""), true, false);
    zIRenderWindow* pSecond = m_pEngine->AddRenderWindow(nullptr, zCUInt2(8, 8), false, zCTStr<char>(""), true, true);
    EXPECT_EQ(m_pEngine->GetMainRenderWindow(), pMain);
    EXPECT_EQ(m_pEngine->FindRenderWindow(pSecond->GetNativeHandle()), pSecond);
    m_pEngine->m_bDispatchingInput = true;
    m_pEngine->RemoveRenderWindow(*pSecond);
    EXPECT_EQ(m_pEngine->GetRenderWindowCount(), 2u);
    {
        zCExpectAssertions oAsserts;
        m_pEngine->RemoveRenderWindow(*pSecond);
        EXPECT_TRUE(oAsserts.Has("m_vpRenderWindowsToDelete.Contains(&a_rWnd) == false"));
    }
    m_pEngine->m_bDispatchingInput = false;
    m_pEngine->_DispatchUiInput(zSTime());
    EXPECT_EQ(m_pEngine->GetRenderWindowCount(), 1u);
    EXPECT_EQ(m_pEngine->m_uDestroyed, 1u);
    m_pEngine->_ShutDownGraphics();
    EXPECT_EQ(m_pEngine->GetMainRenderWindow(), nullptr);
    EXPECT_EQ(m_pEngine->GetRenderWindowCount(), 0u);
}

TEST_F(zEngineObjectTest, ClosingStopsARunningGameOnlyWhenAsked)
{
    zCObjTestGame oGame;
    oGame.m_bRunning = true;
    m_pEngine->RegisterGame(oGame);
    m_pEngine->_Close(false);
    EXPECT_TRUE(m_pEngine->IsClosing());
    EXPECT_TRUE(g_vJournal.empty());
    m_pEngine->_Close(true);
    EXPECT_EQ(g_vJournal, (std::vector<std::string>{"Stopping", "ExitGame", "Stop"}));
    {
        zCExpectAssertions oAsserts;
        zCObjTestGame oOther;
        m_pEngine->RegisterGame(oOther);
        EXPECT_TRUE(oAsserts.Has("m_pMainGame == 0"));
    }
    m_pEngine->UnregisterGame(oGame);
}

TEST_F(zEngineObjectTest, TheUpdateRunsTheGameAndAsksToCloseWhenItStops)
{
    EXPECT_TRUE(m_pEngine->Update(zSTime()));
    zCObjTestGame oGame;
    m_pEngine->RegisterGame(oGame);
    EXPECT_FALSE(m_pEngine->Update(zSTime()));
    oGame.m_bRunning = true;
    EXPECT_TRUE(m_pEngine->Update(zSTime()));
    EXPECT_EQ(g_vJournal, (std::vector<std::string>{"PreUpdate", "RenderCameras"}));
    oGame.m_bHasStates = false;
    EXPECT_FALSE(m_pEngine->Update(zSTime()));
    oGame.m_bPreUpdate = false;
    g_vJournal.clear();
    Step(16);
    EXPECT_TRUE(m_pEngine->IsClosing());
    EXPECT_EQ(g_vJournal, (std::vector<std::string>{"PreUpdate", "Stopping", "ExitGame", "Stop"}));
    m_pEngine->UnregisterGame(oGame);
}

TEST_F(zEngineObjectTest, TheFrameTimeIsClampedAndDividedInSlowMode)
{
    struct zSCase
    {
        zUInt32 m_uFrameMs;
        bool m_bSlow;
        float m_fDelta;
    };
    for (const zSCase& rCase :
         {zSCase{250, false, 0.1f}, zSCase{50, true, 0.005f}, zSCase{16, false, 0.016f}, zSCase{0, false, 0.0f}})
    {
        m_pEngine->SetSlowMode(rCase.m_bSlow);
        const float fTotal = m_pEngine->m_fTotalTime;
        const zInt64 i64Game = m_pEngine->m_i64GameTime;
        Step(rCase.m_uFrameMs);
        EXPECT_FLOAT_EQ(m_pEngine->m_fLastDeltaTime, rCase.m_fDelta) << rCase.m_uFrameMs;
        EXPECT_FLOAT_EQ(m_pEngine->m_fTotalTime, fTotal + rCase.m_fDelta);
        EXPECT_EQ(m_pEngine->m_i64GameTime - i64Game, zInt64(rCase.m_fDelta * 1e6f + 0.5f));
        EXPECT_EQ(m_pEngine->m_i64PrevTime, zInt64(g_uNowMs) * 1000);
    }
    EXPECT_TRUE(g_vSleeps.empty());
}

TEST_F(zEngineObjectTest, PacingSleepsToTheRateOfTheInactiveOrLowFrameRateApplication)
{
    static bool s_bActive = true;
    zIEngine::_SetApplicationActiveQuery([] { return s_bActive; });
    struct zSCase
    {
        bool m_bActive;
        bool m_bRunIfNoFocus;
        zUInt32 m_uFpsIfNoFocus;
        bool m_bLowFps;
        zUInt32 m_uFrameMs;
        zInt64 m_i64Sleep; // -1: none
    };
    for (const zSCase& rCase : {
             zSCase{false, false, 5, false, 0, 199000}, // about 200 ms a step
             zSCase{false, false, 1, false, 0, 999000}, // "FpsIfNoFocus" 0 is read as 1
             zSCase{false, true, 5, false, 0, -1},      // no cap while running without focus
             zSCase{true, false, 5, true, 0, 124000},   // low FPS 8: 125 000 us
             zSCase{true, false, 5, true, 130, -1},     // the frame took longer already
             zSCase{true, false, 5, true, 124, -1},     // 1000 us left: no sleep
             zSCase{true, false, 5, false, 0, -1},
         })
    {
        s_bActive = rCase.m_bActive;
        zIEngine::ms_bRunIfNoFocus = rCase.m_bRunIfNoFocus;
        zIEngine::ms_uFpsIfNoFocus = rCase.m_uFpsIfNoFocus;
        m_pEngine->m_bSimulateLowFps = rCase.m_bLowFps;
        g_vSleeps.clear();
        Step(rCase.m_uFrameMs);
        if (rCase.m_i64Sleep < 0)
            EXPECT_TRUE(g_vSleeps.empty()) << rCase.m_uFrameMs;
        else
            EXPECT_EQ(g_vSleeps, std::vector<zInt64>{rCase.m_i64Sleep});
    }
}

TEST_F(zEngineObjectTest, TheFrameRateSampleIsTakenOnceASecondInHundredths)
{
    m_pEngine->m_i64FpsSampleTime = m_pEngine->m_i64PrevTime;
    m_pEngine->m_uFpsFrameCount = 90;
    // 90 frames counted when 1.5 s have passed; 90 x 10^8 needs 64 bits.
    Step(1500);
    EXPECT_FLOAT_EQ(m_pEngine->m_fFps, 60.0f);
    EXPECT_EQ(m_pEngine->m_uFpsFrameCount, 1u);
    Step(999);
    EXPECT_FLOAT_EQ(m_pEngine->m_fFps, 60.0f);
    EXPECT_EQ(m_pEngine->m_uFpsFrameCount, 2u);
}

TEST_F(zEngineObjectTest, ABackwardClockIsAnAssertionAndAnEmptyFrame)
{
    Step(10);
    zCExpectAssertions oAsserts;
    g_uNowMs -= 5;
    m_pEngine->MainStep();
    EXPECT_TRUE(oAsserts.Has("(i64CurrTime) >= (i64PrevTime)"));
    EXPECT_FLOAT_EQ(m_pEngine->m_fLastDeltaTime, 0.0f);
}

TEST_F(zEngineObjectTest, EngineSettingsAreReadAndBadValuesKeepTheirDefaults)
{
    WriteSettings("[Render]\nLowFPS = garbage\nSlowMode = 0\nFpsIfNoFocus = 0\nRunIfNoFocus = 0\n"
                  "ShadowMapSize = 1024\n[LogChannel]\nGeneral = 1\n"
                  "[ParticleEmitterSettings]\nDefaultLifeTime = 3 1\nDefaultShapeType = sphere\n"
                  "DefaultSpeedMean = 1 2\nDefaultSpeedBias = 1 2 3\nDefaultEmissionBurst = " +
                  std::string(5000, '9') + "\n");
    zCEngineLogCapture oLog;
    m_pEngine->_ReadEngineSettings(m_pEngine->GrabEngineConfigFile());
    EXPECT_EQ(m_pEngine->m_uLowFps, 8u);
    EXPECT_EQ(m_pEngine->m_uSlowModeDivisor, 1u);
    EXPECT_EQ(zIEngine::ms_uFpsIfNoFocus, 1u);
    EXPECT_FALSE(zIEngine::ms_bRunIfNoFocus);
    EXPECT_EQ(zIEngine::ms_uShadowMapSize, 1024u);
    const zSParticleEmitterDefaults& rDefaults = zIEngine::ms_oParticleEmitterDefaults;
    EXPECT_EQ(rDefaults.m_fLifeTimeMin, 1.0f);
    EXPECT_EQ(rDefaults.m_fLifeTimeMax, 1.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "DefaultLifeTime minimum 3 exceeds its maximum 1"));
    EXPECT_EQ(rDefaults.m_uShapeType, 4u);
    EXPECT_EQ(rDefaults.m_v3SpeedMean.m_fX, 0.0f);
    EXPECT_EQ(rDefaults.m_v3SpeedBias.m_fZ, 3.0f);
    EXPECT_EQ(rDefaults.m_uEmissionBurst, 1u);
    zIEngine::ms_uShadowMapSize = 512;
    zIEngine::ms_bRunIfNoFocus = true;

    WriteSettings("[ParticleEmitterSettings]\nDefaultShapeType = Sphere\nDefaultLifeTime = 0.5 2\n");
    m_pEngine->_ReleaseEngineConfigFile();
    m_pEngine->_ReadEngineSettings(m_pEngine->GrabEngineConfigFile());
    EXPECT_EQ(rDefaults.m_uShapeType, 6u);
    EXPECT_EQ(rDefaults.m_fLifeTimeMax, 2.0f);
    m_pEngine->_ReleaseEngineConfigFile();
}

TEST_F(zEngineObjectTest, TheConfigurationFileIsReopenedOnlyWhenItsCheckIsDueAfterATouch)
{
    zUInt uReads = 0;
    struct zSReader
    {
        zUInt* m_puReads;
        void operator()(const zCConfigFile&) const { ++*m_puReads; }
    } oReader{&uReads};
    m_pEngine->AddConfigFileCallback(zIEngine::zTConfigFileCallback::FromFunctor(oReader));
    ASSERT_TRUE(m_pEngine->GrabEngineConfigFile().IsOpen());
    EXPECT_EQ(uReads, 0u); // the first open runs no reader
    zCFileDateChecker& rChecker = zIEngine::_GrabEngineConfigDateChecker();
    const auto oLater = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
    std::filesystem::last_write_time(SettingsPath(), oLater);
    rChecker.m_i64LastCheckTime = zInt64(std::time(nullptr));
    m_pEngine->GrabEngineConfigFile();
    EXPECT_EQ(uReads, 0u);
    // Two calendar seconds after the previous check.
    rChecker.m_i64LastCheckTime = zInt64(std::time(nullptr)) - 2;
    EXPECT_TRUE(m_pEngine->GrabEngineConfigFile().IsOpen());
    EXPECT_EQ(uReads, 1u);
    m_pEngine->_ReleaseEngineConfigFile();
}

TEST_F(zEngineObjectTest, InternalSettingsListsSplitAtCommasAndKeepSpaces)
{
    WriteInternal("[Watermark]\nshowBuild = 1\nfpsWarnLimit = x\n[Build]\nbuildLabel = Nightly\n"
                  "[Webhooks]\nassertUrls = ,a,,b,\nbuildInfoUrls = one , two\n");
    zCInternalEngineSettings oSettings;
    oSettings.m_vsBuildInfoUrls.AddCopy(zCTString<char>("stale"));
    ASSERT_TRUE(oSettings.Load().IsSuccess());
    EXPECT_TRUE(oSettings.m_bShowBuild);
    EXPECT_EQ(oSettings.m_uFpsWarnLimit, 30u);
    EXPECT_STREQ(oSettings.m_sBuildLabel.GetBuffer(), "Nightly");
    ASSERT_EQ(oSettings.m_vsAssertUrls.GetLength(), 2u);
    EXPECT_STREQ(oSettings.m_vsAssertUrls[0].GetBuffer(), "a");
    EXPECT_STREQ(oSettings.m_vsAssertUrls[1].GetBuffer(), "b");
    ASSERT_EQ(oSettings.m_vsBuildInfoUrls.GetLength(), 2u);
    EXPECT_STREQ(oSettings.m_vsBuildInfoUrls[0].GetBuffer(), "one ");
    EXPECT_STREQ(oSettings.m_vsBuildInfoUrls[1].GetBuffer(), " two");
    const zCInternalEngineSettings oCopy(oSettings);
    EXPECT_EQ(oCopy.m_vsBuildInfoUrls.GetLength(), 2u);
    oSettings.Reset();
    EXPECT_FALSE(oSettings.m_bShowBuild);
    EXPECT_TRUE(oSettings.m_sBuildLabel.IsEmpty());
    EXPECT_EQ(oSettings.m_vsAssertUrls.GetLength(), 0u);
}

TEST_F(zEngineObjectTest, InternalSettingsShowTheWatermarksTheyName)
{
    struct zSCase
    {
        const char* m_szFile; // null: no file
        bool m_bEnableAll;
        bool m_bFpsVisible;
        bool m_bCaution;
        bool m_bNotFound;
    };
    for (const zSCase& rCase : {zSCase{"[Watermark]\nenableAll = 1\nshowFps = 1\n", true, true, false, false},
                                zSCase{"[Cheats]\ncheatsAllowed = 1\n", false, false, true, false},
                                zSCase{nullptr, false, false, true, true}})
    {
        if (rCase.m_szFile != nullptr)
            WriteInternal(rCase.m_szFile);
        else
            std::filesystem::remove(m_sSystemRoot + "EngineSettingsInternal.ini");
        zCEngineLogCapture oLog;
        m_pEngine->_InitInternalEngineSettings();
        EXPECT_EQ(zC2dWatermark::IsDrawEnabled(), rCase.m_bEnableAll);
        EXPECT_EQ(m_pEngine->m_oWatermarkFps.m_bVisible, rCase.m_bFpsVisible);
        EXPECT_EQ(oLog.Has(zSLogLevel::Warn, "CAUTION: watermark disabled from internal engine settings file."),
                  rCase.m_bCaution);
        EXPECT_EQ(oLog.Has(zSLogLevel::Error, "Internal engine settings file not found at"), rCase.m_bNotFound);
        EXPECT_EQ(m_pEngine->m_oKeyActionToggleWatermarks.IsInModule(), rCase.m_szFile != nullptr);
        m_pEngine->_TerminateInternalEngineSettings();
        EXPECT_FALSE(m_pEngine->m_oKeyActionToggleWatermarks.IsInModule());
        m_pEngine->m_oWatermarkFps.m_bVisible = false;
    }
    zC2dWatermark::SetDrawEnabled(true);
}

TEST_F(zEngineObjectTest, TheDispatchHandsTheMouseToFocusedWindowsUnderItAndTheKeysToTheUi)
{
    zCObjTestWindowMgr oUi;
    m_pEngine->m_pWindowMgr = &oUi;
    zIRenderWindow* pWnd = m_pEngine->AddRenderWindow(&oUi, zCUInt2(100, 50), false, zCTStr<char>(""), true, false);
    pWnd->_SetKeyboardFocus(true);
    const zSTime oTime(0.016f, 1.0f);
    struct zSCase
    {
        zCInt2 m_i2Pos;
        bool m_bOutside;
        bool m_bLeftHeld;
        bool m_bSent;
        bool m_bJustPressed;
        bool m_bJustReleased;
    };
    for (const zSCase& rCase :
         {zSCase{{10, 10}, false, true, true, true, false}, zSCase{{10, 10}, false, true, true, false, false},
          zSCase{{0, 10}, false, false, false, false, false}, // on the edge: outside
          zSCase{{100, 10}, true, false, true, false, false}, zSCase{{99, 49}, false, true, true, true, false},
          zSCase{{99, 49}, false, false, true, false, true}})
    {
        pWnd->SetMousePos(rCase.m_i2Pos);
        pWnd->SetReceiveMouseOutside(rCase.m_bOutside);
        zCInputModule::GetKeyState(zSInputKey::MouseButtonLeft).Update(oTime, rCase.m_bLeftHeld);
        oUi.m_vMice.clear();
        oUi.m_vPositions.clear();
        m_pEngine->_DispatchUiInput(oTime);
        ASSERT_EQ(oUi.m_vMice.size(), rCase.m_bSent ? 1u : 0u) << rCase.m_i2Pos.m_iX;
        if (rCase.m_bSent)
        {
            EXPECT_EQ(oUi.m_vMice[0].m_abJustPressed[zSUIMouseState::Left], rCase.m_bJustPressed);
            EXPECT_EQ(oUi.m_vMice[0].m_abJustReleased[zSUIMouseState::Left], rCase.m_bJustReleased);
            EXPECT_EQ(oUi.m_vPositions[0], rCase.m_i2Pos);
        }
    }
    // The input module follows the main window's mouse.
    m_pEngine->Update(oTime);
    EXPECT_EQ(zCInputModule::GetSingle().GetMousePos().m_fX, 99.0f);
    EXPECT_EQ(zCInputModule::GetSingle().GetMouseClientSize().m_fY, 50.0f);
    pWnd->SetMousePos(zCInt2(90, 40));
    m_pEngine->Update(oTime);
    EXPECT_EQ(zCInputModule::GetSingle().GetMouseMove().m_fX, -9.0f);
    EXPECT_EQ(pWnd->GetMouseDelta(), zCInt2(-9, -9));
    // A hidden cursor without the mouse lock puts the mouse off the client area.
    zPlatform::SetCursorHidden(2);
    m_pEngine->Update(oTime);
    EXPECT_EQ(pWnd->GetMousePos(), zCInt2(100, 50));
    zCInputModule::SetMouseLocked(true);
    pWnd->SetMousePos(zCInt2(90, 40));
    m_pEngine->Update(oTime);
    EXPECT_EQ(pWnd->GetMousePos(), zCInt2(90, 40));
    zCInputModule::SetMouseLocked(false);
    zPlatform::SetCursorHidden(0);
    pWnd->_SetKeyboardFocus(false);
    oUi.m_vMice.clear();
    m_pEngine->_DispatchUiInput(oTime);
    EXPECT_TRUE(oUi.m_vMice.empty());

    g_vJournal.clear();
    m_pEngine->m_vcTypedChars.AddCopy(L'a');
    m_pEngine->m_vuPendingKeyCodes.AddCopy(13u);
    zCInputModule::GetKeyState(zSInputKey::P).Update(oTime, true);
    m_pEngine->_DispatchUiInput(oTime);
    EXPECT_EQ(g_vJournal, (std::vector<std::string>{"Char 97 97", "Char 13 0", "Down 16"}));
    zCInputModule::GetKeyState(zSInputKey::P).Update(oTime, false);
    g_vJournal.clear();
    m_pEngine->_DispatchUiInput(oTime);
    EXPECT_EQ(g_vJournal, (std::vector<std::string>{"Up 16"}));
    zCInputModule::GetKeyState(zSInputKey::P).Update(oTime, false);
    zCInputModule::GetKeyState(zSInputKey::MouseButtonLeft).Update(oTime, false);
    EXPECT_EQ(m_pEngine->m_vcTypedChars.GetLength(), 0u);
    m_pEngine->m_pWindowMgr = nullptr;
}

TEST_F(zEngineObjectTest, EachFrameRefreshesTheCheatsTextAndThePulsingColours)
{
    m_pEngine->m_oInternalSettings.m_bCheatsAllowed = true;
    Step(500);
    EXPECT_STREQ(m_pEngine->m_oWatermarkCheats.GetText().GetBuffer(), "Cheats ON");
    EXPECT_TRUE(m_pEngine->m_oWatermarkCheats.m_bLayoutDirty);
    // 0.1 s clamped: the phase moves by 0.05 of the 2-second period.
    EXPECT_FLOAT_EQ(m_pEngine->m_fPulsePhase, 0.05f);
    const float fWeight = 0.6f + 0.4f * std::sin(3.14159265f * 0.05f);
    EXPECT_NEAR(zIEngine::ms_oPulsingErrorColor.m_fR, 0.5f * (1.0f - fWeight) + fWeight, 1e-5f);
    EXPECT_NEAR(zIEngine::ms_oPulsingWarningColor.m_fG, 0.6f * (1.0f - fWeight) + fWeight, 1e-5f);
    m_pEngine->m_oInternalSettings.m_bCheatsAllowed = false;
    Step(16);
    EXPECT_STREQ(m_pEngine->m_oWatermarkCheats.GetText().GetBuffer(), "Cheats OFF");
}

TEST_F(zEngineObjectTest, TheStartSeedsTheClockAndLongProcessesReachTheMainWindow)
{
    g_uNowMs = 4321;
    m_pEngine->PrepareStart();
    EXPECT_EQ(m_pEngine->m_i64PrevTime, 4321000);
    EXPECT_EQ(m_pEngine->m_i64GameTime, 4321000);
    zIRenderWindow* pWnd = m_pEngine->AddRenderWindow(nullptr, zCUInt2(8, 8), false, zCTStr<char>(""), true, false);
    m_pEngine->SetName(zCTStr<char>("zKrumbsGame"));
    EXPECT_EQ(static_cast<zCObjTestWindow*>(pWnd)->m_sTitle, "zKrumbsGame");
    EXPECT_EQ(zPlatform::NotifyProcessUpdate(0.5f), zPlatform::EProcessReturnMsg::Continue);
    EXPECT_EQ(static_cast<zCObjTestWindow*>(pWnd)->m_uNotifications, 1u);
    zPlatform::NotifyProcessEnd();
}

TEST(zEngineSampleRoot, TheSampleInternalSettingsShowTheBuildAndFrameRateWatermarks)
{
    zCInternalEngineSettings oSettings;
    ASSERT_TRUE(
        oSettings.LoadFile(zCTStr<char>(Z_SOURCE_DIR "/Data/KrumbsResources/EngineSettingsInternal.ini")).IsSuccess())
        << zTakeErrorText();
    EXPECT_TRUE(oSettings.m_bEnableAll);
    EXPECT_TRUE(oSettings.m_bShowBuild);
    EXPECT_TRUE(oSettings.m_bShowFps);
    EXPECT_FALSE(oSettings.m_bCheatsAllowed);
}
