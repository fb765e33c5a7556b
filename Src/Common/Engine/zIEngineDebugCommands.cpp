#include "Engine/zIEngine.h"

#include "Files/zFile.h"
#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Render/zSRenderDebugSwitches.h"
#include "Resource/zCArchive.h"
#include "Resource/zCArchiveEntry.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zILibrary.h"

namespace
{
// "Dump loading time stats" is one action for the process, not a member.
zCInputKeyAction g_oDumpLoadingTimeStatsAction;

const zCTStrLiteral<char> c_sGroup("Engine");

zIEngine& _Engine()
{
    return zIEngine::GrabSingle();
}

// Asks the library of the resource class of that name to reload all it holds;
// nothing when the class has no library.
void _ReloadLibraryOfClass(const char* a_szClassName)
{
    if (!zCLibraryManager::HasSingle())
        return;
    const zCTVector<zILibrary*>& rvpLibraries = zCLibraryManager::GetSingle().GetLibraries();
    for (zUInt uIndex = 0; uIndex < rvpLibraries.GetLength(); ++uIndex)
    {
        zCTString<char> sName;
        rvpLibraries[uIndex]->GetResourceMetaClass().AppendName(sName);
        if (sName == zCTStr<char>(a_szClassName))
            rvpLibraries[uIndex]->ReloadAllResources();
    }
}

void _OnScreenShot(const zCInputKeyAction&)
{
    _Engine().m_bScreenShotRequested = true;
}
void _OnSceneGraph(const zCInputKeyAction&)
{
    _Engine().ToggleSceneGraphDebugRendering();
}
void _OnWireframe(const zCInputKeyAction&)
{
    _Engine().ToggleWireframeDebugRendering();
}
void _OnShadows(const zCInputKeyAction&)
{
    _Engine().ToggleShadowsDebugRendering();
}
void _OnForceShadowsRecompute(const zCInputKeyAction&)
{
    _Engine().ToggleForceShadowsRecompute();
}
void _OnImRender(const zCInputKeyAction&)
{
    _Engine().ToggleImRender();
}
void _OnReloadShaders(const zCInputKeyAction&)
{
    zLOG_INFO("Reloading all shaders...");
    _ReloadLibraryOfClass("zCShader");
}
void _OnReloadTextures(const zCInputKeyAction&)
{
    zLOG_INFO("------ Reload textures ------");
    _ReloadLibraryOfClass("zCTexture");
}
void _OnDefaultLights(const zCInputKeyAction&)
{
    _Engine().ToggleDefaultLightsDebugRendering();
}
void _OnLowFps(const zCInputKeyAction&)
{
    _Engine().ToggleLowFps();
}
void _OnSlowMode(const zCInputKeyAction&)
{
    _Engine().ToggleSlowMode();
}
void _OnDumpLoadingTimeStats(const zCInputKeyAction&)
{
    if (zCLibraryManager::HasSingle())
        zCLibraryManager::GetSingle().DumpAllLibraries();
    zLOG_INFO("");
}

struct zSDebugCommand
{
    zIEngine::EDebugKeyAction m_eAction;
    const char* m_szDescription;
    zUInt32 m_uKey;
    zUInt32 m_uModifiers;
    bool m_bUniqueKeys;
    void (*m_pfHandler)(const zCInputKeyAction&);
};

// In registration order; the last one is the process-wide action.
constexpr zUInt32 c_uKeyPrintScreen = 82;
constexpr zUInt32 c_uKeyDigit1 = zSInputKey::N0 + 1;
constexpr zUInt32 c_uCtrlShift = zSInputKeyModifier::ShiftCtrl;
const zSDebugCommand c_aoCommands[] = {
    {zIEngine::DebugKeyScreenShot, "Take screen shot", c_uKeyPrintScreen, 0, true, &_OnScreenShot},
    {zIEngine::DebugKeySceneGraph, "Toggle scene graph debug rendering", zSInputKey::A + 24, c_uCtrlShift, true,
     &_OnSceneGraph},
    {zIEngine::DebugKeyWireframe, "Toggle wireframe 3D debug rendering", zSInputKey::A + 22, c_uCtrlShift, true,
     &_OnWireframe},
    {zIEngine::DebugKeyShadows, "Toggle shadows debug rendering", zSInputKey::A + 9, c_uCtrlShift, true, &_OnShadows},
    {zIEngine::DebugKeyForceShadowsRecompute, "Toggle force shadows recompute", zSInputKey::A + 9,
     zSInputKeyModifier::ShiftCtrlAlt, true, &_OnForceShadowsRecompute},
    {zIEngine::DebugKeyImRender, "Toggle ImRender debug rendering", zSInputKey::A + 8, c_uCtrlShift, true,
     &_OnImRender},
    {zIEngine::DebugKeyReloadShaders, "Reload all shaders", zSInputKey::A + 17, c_uCtrlShift, true, &_OnReloadShaders},
    {zIEngine::DebugKeyReloadTextures, "Reload all textures", zSInputKey::A + 19, c_uCtrlShift, true,
     &_OnReloadTextures},
    {zIEngine::DebugKeyDefaultLights, "Toggle default lights debug rendering", zSInputKey::A + 4, c_uCtrlShift, true,
     &_OnDefaultLights},
    {zIEngine::DebugKeyLowFps, "Toggle low FPS", zSInputKey::A + 12, c_uCtrlShift, true, &_OnLowFps},
    {zIEngine::DebugKeySlowMode, "Toggle slow mode", zSInputKey::A + 14, c_uCtrlShift, true, &_OnSlowMode},
    {zIEngine::_DebugKeyCount, "Dump loading time stats", c_uKeyDigit1, c_uCtrlShift, false, &_OnDumpLoadingTimeStats},
};

zCInputKeyAction& _GrabAction(zIEngine& a_rEngine, zIEngine::EDebugKeyAction a_eAction)
{
    return a_eAction == zIEngine::_DebugKeyCount ? g_oDumpLoadingTimeStatsAction
                                                 : a_rEngine.m_aoDebugKeyActions[a_eAction];
}

void _SetUpAction(zCInputKeyAction& a_rAction, const char* a_szDescription,
                  void (*a_pfHandler)(const zCInputKeyAction&))
{
    a_rAction.SetCategory(c_sGroup);
    a_rAction.SetLabel(zCTStr<char>(a_szDescription));
    a_rAction.SetOnJustStroke(zCInputKeyAction::zTCallback::FromFunction(a_pfHandler));
}
} // namespace

void zIEngine::RegisterDebugCommands()
{
    for (const zSDebugCommand& rCommand : c_aoCommands)
    {
        zCInputKeyAction& rAction = _GrabAction(*this, rCommand.m_eAction);
        if (rAction.IsInModule())
            continue;
        _SetUpAction(rAction, rCommand.m_szDescription, rCommand.m_pfHandler);
        rAction.GrabValue(0).Set(rCommand.m_uKey, rCommand.m_uModifiers);
        rAction.SetCheckUnique(rCommand.m_bUniqueKeys);
        zCInputModule::AddKeyActionOnTop(rAction);
    }
    _SetUpAction(m_aoDebugKeyActions[DebugKeyDumpArchiveEntries], "Dump archive entries", &_zDumpArchiveEntries);
    _SetUpAction(m_aoDebugKeyActions[DebugKeyDumpLibraryResources], "Dump library resources to CSV",
                 &_zDumpLibraryResourcesToCsv);
    _SetUpAction(m_aoDebugKeyActions[DebugKeyLogFrameFull], "Log render frame (full)", &_zLogFrameFull);
    _SetUpAction(m_aoDebugKeyActions[DebugKeyLogFrameShort], "Log render frame (short)", &_zLogFrameShort);
    _SetUpAction(m_aoDebugKeyActions[DebugKeyReloadAllMaterials], "Reload all materials", &_zReloadAllMaterials);
}

void zIEngine::UnregisterDebugCommands()
{
    for (zUInt uIndex = 0; uIndex < _DebugKeyCount; ++uIndex)
        zCInputModule::RemoveKeyAction(m_aoDebugKeyActions[uIndex]);
    zCInputModule::RemoveKeyAction(g_oDumpLoadingTimeStatsAction);
}

const zCInputKeyAction& zIEngine::GetDumpLoadingTimeStatsAction()
{
    return g_oDumpLoadingTimeStatsAction;
}

void zIEngine::SetSlowMode(bool a_bVal)
{
    if (a_bVal == m_bSlowMode)
        return;
    m_bSlowMode = a_bVal;
    zLOG_INFO(a_bVal ? "Slow mode: on" : "Slow mode: off");
    OnDebugRenderingToggled();
}

bool zIEngine::ToggleSlowMode()
{
    SetSlowMode(!m_bSlowMode);
    return m_bSlowMode;
}

bool zIEngine::ToggleLowFps()
{
    m_bSimulateLowFps = !m_bSimulateLowFps;
    zLOG_INFO(m_bSimulateLowFps ? "Low FPS mode: on" : "Low FPS mode: off");
    OnDebugRenderingToggled();
    return m_bSimulateLowFps;
}

bool zIEngine::ToggleImRender()
{
    m_bImRender = !m_bImRender;
    zLOG_INFO(m_bImRender ? "Debug draw mode: on" : "Debug draw mode: off");
    OnDebugRenderingToggled();
    return m_bImRender;
}

bool zIEngine::_ToggleRenderSwitch(bool& a_rbSwitch)
{
    a_rbSwitch = !a_rbSwitch;
    OnDebugRenderingToggled();
    return a_rbSwitch;
}

bool zIEngine::ToggleSceneGraphDebugRendering()
{
    return _ToggleRenderSwitch(zSRenderDebugSwitches::ms_bDefaultVisible);
}

bool zIEngine::ToggleWireframeDebugRendering()
{
    return _ToggleRenderSwitch(zSRenderDebugSwitches::ms_bWireframe);
}

bool zIEngine::ToggleShadowsDebugRendering()
{
    return _ToggleRenderSwitch(zSRenderDebugSwitches::ms_bShadows);
}

bool zIEngine::ToggleForceShadowsRecompute()
{
    return _ToggleRenderSwitch(zSRenderDebugSwitches::ms_bForceShadowsRecompute);
}

bool zIEngine::ToggleDefaultLightsDebugRendering()
{
    return _ToggleRenderSwitch(zSRenderDebugSwitches::ms_bDefaultLights);
}

void zIEngine::SetWatermarksAllowed(bool a_bVal)
{
    ms_bWatermarksAllowed = a_bVal;
    RefreshWatermarks();
}

void zIEngine::RefreshWatermarks()
{
    zC2dWatermark::SetDrawEnabled(ms_bWatermarksUserSwitch && ms_bWatermarksAllowed);
}

void zIEngine::_UpdateFpsWatermark()
{
    if (!m_oInternalSettings.m_bShowFps)
        return;
    const zUInt32 uFps = zUInt32(m_fFps);
    m_oWatermarkFps.SetText(zCTString<char>("{} FPS\n", uFps));
    if (uFps <= m_oInternalSettings.m_uFpsErrorLimit)
        m_oWatermarkFps.m_oColor = zCColor(1.0f, 0.0f, 0.0f, 1.0f);
    else if (uFps <= m_oInternalSettings.m_uFpsWarnLimit)
        m_oWatermarkFps.m_oColor = zCColor(1.0f, 0.6f, 0.0f, 1.0f);
    else
        m_oWatermarkFps.m_oColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_oWatermarkFps.m_bLayoutDirty = true;
}

void zIEngine::_PlaceWatermarks()
{
    // The build watermark's text is the version, set by the module start-up.
    m_oWatermarkBuild.Place(zCVec2(0.0f, 0.0f), zCVec2(-8.0f, -8.0f), zC2dWatermark::c_uAlignFar,
                            zC2dWatermark::c_uAlignFar);
    m_oWatermarkFps.SetText(zCTStrLiteral<char>("{} FPS\n"));
    m_oWatermarkFps.Place(zCVec2(0.0f, 0.0f), zCVec2(-8.0f, 8.0f), zC2dWatermark::c_uAlignFar,
                          zC2dWatermark::c_uAlignNear);
    m_oWatermarkGraphicsInfos.Place(zCVec2(0.0f, 0.0f), zCVec2(-100.0f, 0.0f), zC2dWatermark::c_uAlignFar,
                                    zC2dWatermark::c_uAlignNear);
    m_oWatermarkSectorizationInfos.Place(zCVec2(0.0f, 275.0f), zCVec2(-100.0f, 275.0f), zC2dWatermark::c_uAlignFar,
                                         zC2dWatermark::c_uAlignNear);
    m_oWatermarkCheats.SetText(zCTStr<char>(m_oInternalSettings.m_bCheatsAllowed ? "Cheats ON" : "Cheats OFF"));
    m_oWatermarkCheats.Place(zCVec2(0.0f, 0.0f), zCVec2(-8.0f, -64.0f), zC2dWatermark::c_uAlignFar,
                             zC2dWatermark::c_uAlignFar);
}

void _zDumpArchiveEntries(const zCInputKeyAction&)
{
    zCTString<char> sText;
    if (zCArchiveManager::HasSingle())
    {
        const zCTFreeList<zCArchive>& rArchives = zCArchiveManager::GetSingle().GetArchives();
        for (zCArchive& rArchive : rArchives)
        {
            rArchive._LazyLoad();
            for (zCArchiveEntry& rEntry : rArchive.GetEntries())
            {
                sText += rArchive.GetArchiveId();
                sText += zCTStrLiteral<char>(" | ");
                sText += rEntry.GetFilePath();
                sText += zCTStrLiteral<char>("\n");
            }
        }
    }
    zSOutputTextFileOptions oOptions;
    oOptions.m_bOpen = false;
    _zStopErrorOnFailure(zFile::WriteOutputTextFile(zCTStrLiteral<char>("ArchiveEntries"),
                                                    zCTStrLiteral<char>("ArchiveEntries"), sText, oOptions),
                         zCODE_REF, zCTStrLiteral<char>("Could not writing output txt"));
}

void _zDumpLibraryResourcesToCsv(const zCInputKeyAction&)
{
    zCTString<char> sText;
    if (zCLibraryManager::HasSingle())
        zCLibraryManager::GetSingle().BuildResourceReport(sText);
    else
        sText = zCTStrLiteral<char>("F/D;Type;Path;Refs;Ram;VRam;Info;DbgName;\n");
    zSOutputTextFileOptions oOptions;
    oOptions.m_sExtension = zCTStrLiteral<char>(".csv");
    oOptions.m_bOpen = false;
    _zStopErrorOnFailure(zFile::WriteOutputTextFile(zCTStrLiteral<char>("LibraryResources"),
                                                    zCTStrLiteral<char>("LibraryResources"), sText, oOptions),
                         zCODE_REF, zCTStrLiteral<char>("Could not writing output CSV"));
}

void _zLogFrameFull(const zCInputKeyAction&)
{
    zLOG_INFO("------ Log render frame (full) ------");
}

void _zLogFrameShort(const zCInputKeyAction&)
{
    zLOG_INFO("------ Log render frame (short) ------");
}

void _zReloadAllMaterials(const zCInputKeyAction&)
{
    zLOG_INFO("Reloading all materials...");
    _ReloadLibraryOfClass("zCMaterial");
    if (zIEngine::HasSingle())
        _Engine().OnDebugRenderingToggled();
}
