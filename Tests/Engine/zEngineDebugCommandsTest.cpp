// The engine's debug key actions and its watermarks.

#include "Engine/zIEngine.h"
#include "Input/zCInputModule.h"
#include "Render/zSRenderDebugSwitches.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// An engine without platform windows that counts the debug-rendering notices.
class zCDebugTestEngine : public zIEngine
{
public:
    zIRenderWindow* CreatePlatformRenderWindow(zCUIWindowMgr*, const zCUInt2&, bool, const zCTStr<char>&, bool,
                                               bool) override
    {
        return nullptr;
    }
    void DestroyPlatformRenderWindow(zIRenderWindow&) override {}
    void OnDebugRenderingToggled() override { ++m_uToggled; }

    zUInt m_uToggled = 0;
};

std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

class EngineDebugCommands : public testing::Test
{
protected:
    ~EngineDebugCommands() override
    {
        m_oEngine.UnregisterDebugCommands();
        for (zSInputKey::EType eKey :
             {zSInputKey::EType(zSInputKey::A + 9), zSInputKey::Shift, zSInputKey::Ctrl, zSInputKey::Alt})
            zCInputModule::GetKeyState(eKey).Update(m_oTime, false);
        zCInputModule::GrabSingle()._UpdateModule(m_oTime);
    }
    // One frame with exactly these keys held.
    void Frame(std::vector<zSInputKey::EType> a_veHeld)
    {
        m_oTime.Increment(1.0f / 60.0f);
        for (zSInputKey::EType eKey :
             {zSInputKey::EType(zSInputKey::A + 9), zSInputKey::Shift, zSInputKey::Ctrl, zSInputKey::Alt})
        {
            bool bHeld = false;
            for (zSInputKey::EType eHeld : a_veHeld)
                bHeld = bHeld || eHeld == eKey;
            zCInputModule::GetKeyState(eKey).Update(m_oTime, bHeld);
        }
        zCInputModule::GrabSingle()._UpdateModule(m_oTime);
    }

    zCDebugTestEngine m_oEngine;
    zSTime m_oTime;
};
} // namespace

TEST_F(EngineDebugCommands, RegistersTwelveEngineActionsOnTopAndRemovesThemAll)
{
    const zUInt uBefore = zCInputModule::GetKeyActionsCount();
    m_oEngine.RegisterDebugCommands();
    EXPECT_EQ(zCInputModule::GetKeyActionsCount(), uBefore + 12);
    const zCInputKeyAction& rShadows = m_oEngine.m_aoDebugKeyActions[zIEngine::DebugKeyShadows];
    EXPECT_EQ(_Std(rShadows.GetCategory()), "Engine");
    EXPECT_EQ(_Std(rShadows.GetLabel()), "Toggle shadows debug rendering");
    EXPECT_EQ(rShadows.GetValue(0).GetKey(), zUInt32(zSInputKey::A + 9));
    EXPECT_EQ(rShadows.GetValue(0).GetModifiers().GetValue(), zSInputKeyModifier::ShiftCtrl);
    EXPECT_TRUE(rShadows.GetCheckUnique());
    // Each one above the one before.
    EXPECT_GT(m_oEngine.m_aoDebugKeyActions[zIEngine::DebugKeySlowMode].GetPriority(), rShadows.GetPriority());
    const zCInputKeyAction& rDump = zIEngine::GetDumpLoadingTimeStatsAction();
    EXPECT_EQ(_Std(rDump.GetLabel()), "Dump loading time stats");
    EXPECT_FALSE(rDump.GetCheckUnique());
    EXPECT_TRUE(rDump.IsInModule());
    // The handlers without keys are not registered.
    EXPECT_FALSE(m_oEngine.m_aoDebugKeyActions[zIEngine::DebugKeyReloadAllMaterials].IsInModule());

    m_oEngine.UnregisterDebugCommands();
    EXPECT_EQ(zCInputModule::GetKeyActionsCount(), uBefore);
    EXPECT_FALSE(rDump.IsInModule());
}

TEST_F(EngineDebugCommands, CtrlShiftJFlipsOnlyShadowsAndWithAltOnlyTheForcedRecompute)
{
    m_oEngine.RegisterDebugCommands();
    const bool bShadows = zSRenderDebugSwitches::ms_bShadows;
    const bool bForce = zSRenderDebugSwitches::ms_bForceShadowsRecompute;
    const zSInputKey::EType eJ = zSInputKey::EType(zSInputKey::A + 9);

    Frame({zSInputKey::Ctrl, zSInputKey::Shift});
    Frame({zSInputKey::Ctrl, zSInputKey::Shift, eJ});
    EXPECT_EQ(zSRenderDebugSwitches::ms_bShadows, !bShadows);
    EXPECT_EQ(zSRenderDebugSwitches::ms_bForceShadowsRecompute, bForce);
    EXPECT_EQ(m_oEngine.m_uToggled, 1u);
    Frame({});

    Frame({zSInputKey::Ctrl, zSInputKey::Shift, zSInputKey::Alt});
    Frame({zSInputKey::Ctrl, zSInputKey::Shift, zSInputKey::Alt, eJ});
    EXPECT_EQ(zSRenderDebugSwitches::ms_bShadows, !bShadows);
    EXPECT_EQ(zSRenderDebugSwitches::ms_bForceShadowsRecompute, !bForce);
    EXPECT_EQ(m_oEngine.m_uToggled, 2u);
    Frame({});

    zSRenderDebugSwitches::ms_bShadows = bShadows;
    zSRenderDebugSwitches::ms_bForceShadowsRecompute = bForce;
}

TEST_F(EngineDebugCommands, ModeTogglesLogTheirStateAndSlowModeIgnoresItsCurrentValue)
{
    zCEngineLogCapture oLog;
    m_oEngine.SetSlowMode(false);
    EXPECT_TRUE(oLog.m_vLines.empty());
    EXPECT_EQ(m_oEngine.m_uToggled, 0u);
    EXPECT_TRUE(m_oEngine.ToggleSlowMode());
    EXPECT_TRUE(m_oEngine.ToggleLowFps());
    EXPECT_TRUE(m_oEngine.ToggleImRender());
    EXPECT_FALSE(m_oEngine.ToggleImRender());
    EXPECT_EQ(m_oEngine.m_uToggled, 4u);
    std::vector<std::string> vsLines;
    for (const zCEngineLogCapture::zSLine& rLine : oLog.m_vLines)
        vsLines.push_back(rLine.m_sText);
    EXPECT_EQ(vsLines, (std::vector<std::string>{"Slow mode: on", "Low FPS mode: on", "Debug draw mode: on",
                                                 "Debug draw mode: off"}));
}

TEST_F(EngineDebugCommands, TheFrameRateWatermarkTakesTheColourOfItsLimits)
{
    struct zSCase
    {
        float m_fFps;
        const char* m_szText;
        zCColor m_oColor;
    };
    const zCColor oRed(1.0f, 0.0f, 0.0f, 1.0f);
    const zCColor oOrange(1.0f, 0.6f, 0.0f, 1.0f);
    const zCColor oWhite(1.0f, 1.0f, 1.0f, 1.0f);
    const zSCase aoCases[] = {{15.9f, "15 FPS\n", oRed},
                              {29.5f, "29 FPS\n", oOrange},
                              {30.2f, "30 FPS\n", oOrange},
                              {31.0f, "31 FPS\n", oWhite}};
    m_oEngine.m_oInternalSettings.m_bShowFps = true;
    for (const zSCase& rCase : aoCases)
    {
        m_oEngine.m_fFps = rCase.m_fFps;
        m_oEngine.m_oWatermarkFps.m_bLayoutDirty = false;
        m_oEngine._UpdateFpsWatermark();
        EXPECT_EQ(_Std(m_oEngine.m_oWatermarkFps.GetText()), rCase.m_szText);
        EXPECT_TRUE(m_oEngine.m_oWatermarkFps.m_oColor == rCase.m_oColor) << rCase.m_fFps;
        EXPECT_TRUE(m_oEngine.m_oWatermarkFps.m_bLayoutDirty);
    }
    // Hidden frame rate: the text stays.
    m_oEngine.m_oInternalSettings.m_bShowFps = false;
    m_oEngine.m_fFps = 99.0f;
    m_oEngine._UpdateFpsWatermark();
    EXPECT_EQ(_Std(m_oEngine.m_oWatermarkFps.GetText()), "31 FPS\n");
}

TEST_F(EngineDebugCommands, WatermarksDrawOnlyWhileTheUserAndThePermissionAllowIt)
{
    // As loading internal settings with "enableAll" 0 leaves it.
    zC2dWatermark::SetDrawEnabled(false);
    m_oEngine.RefreshWatermarks();
    EXPECT_TRUE(zC2dWatermark::IsDrawEnabled());
    m_oEngine.SetWatermarksAllowed(false);
    EXPECT_FALSE(zC2dWatermark::IsDrawEnabled());
    zCEngineLogCapture oLog;
    zIEngine::_zIEngine_ToggleAllWatermarks(m_oEngine.m_oKeyActionToggleWatermarks);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Info, "------ Toggle watermarks ------"));
    EXPECT_FALSE(zC2dWatermark::IsDrawEnabled());
    m_oEngine.SetWatermarksAllowed(true);
    EXPECT_FALSE(zC2dWatermark::IsDrawEnabled());
    zIEngine::_zIEngine_ToggleAllWatermarks(m_oEngine.m_oKeyActionToggleWatermarks);
    EXPECT_TRUE(zC2dWatermark::IsDrawEnabled());
}

TEST_F(EngineDebugCommands, WatermarksArePlacedAtTheirCorners)
{
    m_oEngine.m_oInternalSettings.m_bCheatsAllowed = true;
    m_oEngine._PlaceWatermarks();
    EXPECT_EQ(_Std(m_oEngine.m_oWatermarkCheats.GetText()), "Cheats ON");
    const zC2dWatermark& rBuild = m_oEngine.m_oWatermarkBuild;
    EXPECT_EQ(rBuild.m_uHAlign, zC2dWatermark::c_uAlignFar);
    EXPECT_EQ(rBuild.m_uVAlign, zC2dWatermark::c_uAlignFar);
    EXPECT_TRUE(rBuild.m_bLayoutDirty);
    // Right and bottom edges of a 1280 x 720 window, 8 pixels in.
    EXPECT_TRUE(rBuild.GetScreenPos(zCVec2(1280.0f, 720.0f)) == zCVec2(1272.0f, 712.0f));
    const zC2dWatermark& rFps = m_oEngine.m_oWatermarkFps;
    EXPECT_TRUE(rFps.GetScreenPos(zCVec2(1280.0f, 720.0f)) == zCVec2(1272.0f, 8.0f));
    EXPECT_TRUE(m_oEngine.m_oWatermarkSectorizationInfos.GetScreenPos(zCVec2(1280.0f, 720.0f)) ==
                zCVec2(1180.0f, 550.0f));
}
