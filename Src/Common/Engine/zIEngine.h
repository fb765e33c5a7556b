#pragma once

// The engine object: one for the process, built as a static object before the
// process entry runs. It owns the engine modules and drives their start-up and
// shutdown, owns the render windows and the UI window manager, holds the game,
// runs the frame step with its timing, and keeps the debug key actions, the
// watermarks and the internal engine settings. A platform back end derives from
// it and opens the real windows.
//
//     engine.RegisterGame(game);        // by the application
//     engine.InitializeModules();
//     while (!engine.IsClosing()) engine.MainStep();
//     engine._Close(true);
//     engine.ShutDownModules();

#include "Engine/zCInternalEngineSettings.h"
#include "Files/zCConfigFile.h"
#include "Input/zCInputKeyAction.h"
#include "Kernel/zCNullClass.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zSTime.h"
#include "Math/zCUInt2.h"
#include "Math/zCVec3.h"
#include "Reflection/zMetaClassDeclaration.h"
#include "Render/zIRenderWindowMgr.h"
#include "Ui/zC2dWatermark.h"

class zCFileDateChecker;
class zCUIWindowMgr;
class zIEngineModule;
class zIGame;
class zIRenderWindow;

// The path of the engine configuration file; empty until its first use and after
// its release.
extern zCTString<char> g_sEngineSettingsPath;

// The clock the frame step reads and the sleep it paces with. Tests replace both
// to drive the step without waiting.
struct zSEngineClock
{
    // Milliseconds of the multimedia timer.
    zUInt32 (*m_pfTimeGetTime)() = nullptr;
    // Microseconds, slept in whole milliseconds.
    void (*m_pfSleep)(zInt64 a_i64Microseconds) = nullptr;
};

// The initial values of new particle emitter settings, read from the engine
// configuration file.
struct zSParticleEmitterDefaults
{
    float m_fLifeTimeMin = 1.0f;
    float m_fLifeTimeMax = 1.0f;
    bool m_bInfiniteLifeTime = false;
    float m_fEmissionRate = 0.0f;
    zUInt32 m_uEmissionBurst = 1;
    zUInt32 m_uEmissionBurstBias = 0;
    // "None", "Box", "Cone", "Cylinder", "Point", "Hemisphere", "Sphere".
    zUInt32 m_uShapeType = 4;
    zCVec3 m_v3SpeedMean{0.0f, 0.0f, 0.0f};
    zCVec3 m_v3SpeedBias{0.0f, 0.0f, 0.0f};
};

class zIEngine : public zIRenderWindowMgr, public zCTSingleton<zIEngine>
{
    zMETA_CLASS_ABSTRACT(zIEngine, zCNullClass, 1941940) public
        : using zTConfigFileCallback = zCTCall1<const zCConfigFile&, void>;

    // The engine's debug key actions, by place.
    enum EDebugKeyAction : zUInt
    {
        DebugKeyScreenShot,
        DebugKeySceneGraph,
        DebugKeyWireframe,
        DebugKeyShadows,
        DebugKeyForceShadowsRecompute,
        DebugKeyImRender,
        DebugKeyReloadShaders,
        DebugKeyReloadTextures,
        DebugKeyDefaultLights,
        DebugKeyLowFps,
        DebugKeySlowMode,
        DebugKeyDumpArchiveEntries,
        DebugKeyDumpLibraryResources,
        DebugKeyLogFrameFull,
        DebugKeyLogFrameShort,
        DebugKeyReloadAllMaterials,
        _DebugKeyCount = 18
    };

    // Frame-time clamp and frame-rate sample period, in microseconds.
    static constexpr zInt64 c_i64MaxDeltaTime = 100000;
    static constexpr zInt64 c_i64FpsSamplePeriod = 1000000;

    zIEngine();
    ~zIEngine() override;
    zIEngine(const zIEngine&) = delete;
    zIEngine& operator=(const zIEngine&) = delete;

    // The render windows (zIRenderWindowMgr).
    zIRenderWindow* AddRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size, bool a_bFullScreen,
                                    const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable,
                                    bool a_bOwnedByMainWindow) override;
    void RemoveRenderWindow(zIRenderWindow& a_rWnd) override;
    void AsyncRemoveRenderWindow(zIRenderWindow& a_rWnd) override;
    zUInt GetRenderWindowCount() const override;
    zIRenderWindow* GetMainRenderWindow() const override;
    zIRenderWindow* FindRenderWindow(zWindows::zTWindowHandle a_hWnd) const override;

    virtual zUInt32 GetClassTypeId() const { return c_uMetaClassId; }

    // The platform's windows.
    virtual zIRenderWindow* CreatePlatformRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size,
                                                       bool a_bFullScreen, const zCTStr<char>& a_sDisplayDeviceName,
                                                       bool a_bResizable, bool a_bOwnedByMainWindow) = 0;
    virtual void DestroyPlatformRenderWindow(zIRenderWindow& a_rWnd) = 0;

    // Hooks of the back end.
    virtual void OnDebugRenderingToggled() {}
    virtual void _Reserved() {}
    virtual void SetImRenderEnabled(bool /*a_bVal*/) {}
    virtual bool IsImRenderEnabled() const { return false; }
    virtual zWindows::zTWindowHandle GetMainWindowHandle() const { return nullptr; }
    virtual void OnBeforeModulesInitialization() {}
    virtual void OnAfterModulesShutDown() {}
    virtual void OnAfterModulesInitialization() {}
    virtual void OnBeforeModulesShutDown() {}
    virtual void OnInitializeGraphics() {}
    virtual void OnShutDownGraphics() {}
    virtual void RegisterDebugCommands();
    virtual void UnregisterDebugCommands();
    // The engine update of one frame; false asks the engine to close.
    virtual bool Update(const zSTime& a_rTime);

    // Modules and game.
    void RegisterEngineModule(zIEngineModule& a_rModule);
    bool UnregisterEngineModule(zIEngineModule& a_rModule);
    void RegisterGame(zIGame& a_rGame);
    void UnregisterGame(zIGame& a_rGame);
    zIGame* GetMainGame() const { return m_pMainGame; }
    const zCTVector<zIEngineModule*>& GetEngineModules() const { return m_vpEngineModules; }

    void InitializeModules();
    void ShutDownModules();
    bool IsInitialized() const { return m_pIntData != nullptr; }
    // Closing; with a_bStopGame the game stops and the secondary windows go.
    void _Close(bool a_bStopGame);
    bool IsClosing() const { return m_bClosing; }
    void _InitializeGraphics();
    void _ShutDownGraphics();
    // Seeds the step's clock and announces the long start-up to the platform.
    void PrepareStart();
    void SetName(const zCTStr<char>& a_sName);
    const zCTString<char>& GetName() const { return m_sName; }
    const zCInternalEngineSettings& GetInternalEngineSettings() const { return m_oInternalSettings; }
    void SetMainWindowHandle(zWindows::zTWindowHandle a_hWnd);
    zCUIWindowMgr* GetWindowMgr() const { return m_pWindowMgr; }

    // The engine configuration file "EngineSettings.ini" of the resource root,
    // opened on first use and reopened after it changed on disk.
    zCConfigFile& GrabEngineConfigFile();
    void _ReleaseEngineConfigFile();
    void _ReadEngineSettings(const zCConfigFile& a_rFile);
    void AddConfigFileCallback(const zTConfigFileCallback& a_rCall);
    bool RemoveConfigFileCallback(const zTConfigFileCallback& a_rCall);
    void _InitInternalEngineSettings();
    // The key actions' handler: every watermark shown or hidden.
    static void _zIEngine_ToggleAllWatermarks(const zCInputKeyAction& a_rAction);
    void _TerminateInternalEngineSettings();

    // One application step: pacing, frame time, then the frame.
    void MainStep();
    void _RunFrame(const zSTime& a_rTime);
    void _DispatchUiInput(const zSTime& a_rTime);

    // Debug commands and watermarks.
    void SetSlowMode(bool a_bVal);
    bool ToggleSlowMode();
    bool ToggleLowFps();
    bool ToggleImRender();
    // Each flips one of the renderer's debug switches and returns its new value.
    bool ToggleSceneGraphDebugRendering();
    bool ToggleWireframeDebugRendering();
    bool ToggleShadowsDebugRendering();
    bool ToggleForceShadowsRecompute();
    bool ToggleDefaultLightsDebugRendering();
    // "Dump loading time stats": one action for the process.
    static const zCInputKeyAction& GetDumpLoadingTimeStatsAction();
    void SetWatermarksAllowed(bool a_bVal);
    void RefreshWatermarks();
    void _UpdateFpsWatermark();
    void _PlaceWatermarks();

    // Destroys the window and takes it off the list.
    void _DestroyRenderWindow(zIRenderWindow& a_rWnd);
    // Every render window but the main one, from a copy of the list.
    void _RemoveSecondaryRenderWindows();
    void _AssertConfigFileReleased() const;
    // The checker that watches the engine configuration file's date.
    static zCFileDateChecker& _GrabEngineConfigDateChecker();

    // The clock seam of the frame step; null members take the system's.
    static void _SetClock(const zSEngineClock* a_pClock);
    static zUInt32 _ReadTimeMs();
    static void _Sleep(zInt64 a_i64Microseconds);
    // The platform's application-active query, installed by the back end.
    using zTIsApplicationActive = bool (*)();
    static void _SetApplicationActiveQuery(zTIsApplicationActive a_pfQuery) { ms_pfIsApplicationActive = a_pfQuery; }
    static zTIsApplicationActive _GetApplicationActiveQuery() { return ms_pfIsApplicationActive; }

    // Engine settings that are not members: read from the configuration file.
    static inline bool ms_bRunIfNoFocus = true;
    static inline zUInt32 ms_uFpsIfNoFocus = 5;
    static inline bool ms_bShowLoadingProgress = false;
    static inline bool ms_bLastFrameLensFlareQuery = true;
    static inline bool ms_bVSync = true;
    static inline zUInt32 ms_uShadowMapSize = 512;
    static inline bool ms_bGlobalInstantiation = false;
    static inline zUInt32 ms_uGlobalInstantiationMinInstance = 1;
    static inline bool ms_bWindowsPadDriverHid = false;
    static inline zSParticleEmitterDefaults ms_oParticleEmitterDefaults;
    // Watermarks are drawn while both switches are on: the user's, flipped by the
    // "Show/Hide Watermarks" actions, and the permission.
    static inline bool ms_bWatermarksUserSwitch = true;
    static inline bool ms_bWatermarksAllowed = true;
    // Read by the resource system; set at module start-up.
    static inline bool ms_bEnableCookedVariants = true;
    // Rewritten every frame for the debug displays.
    static inline zCColor ms_oPulsingErrorColor = zCColor(1.0f, 0.0f, 0.0f, 1.0f);
    static inline zCColor ms_oPulsingWarningColor = zCColor(1.0f, 1.0f, 0.0f, 1.0f);

    zCUInt2 m_u2MainWindowSize{0, 0};
    zCTString<char> m_sDisplayDeviceName;
    bool m_bMainWindowResizable = true;
    bool m_bFullScreen = false;
    bool m_bClosing = false;
    float m_fFps = 0.0f;
    zInt64 m_i64FpsSampleTime = 0;
    zUInt32 m_uFpsFrameCount = 0;
    zCUIWindowMgr* m_pWindowMgr = nullptr;
    zUInt8* m_pIntData = nullptr;
    zIGame* m_pMainGame = nullptr;
    zCTVector<zIEngineModule*> m_vpEngineModules;
    bool m_bSlowMode = false;
    bool m_bSimulateLowFps = false;
    zUInt32 m_uLowFps = 8;
    zUInt32 m_uSlowModeDivisor = 10;
    float m_fLastDeltaTime = 0.0f;
    float m_fTotalTime = 0.0f;
    zInt64 m_i64PrevTime = 0;
    zInt64 m_i64GameTime = 0;
    bool m_bDispatchingInput = false;
    zCTVector<zIRenderWindow*> m_vpRenderWindows;
    zCTVector<zIRenderWindow*> m_vpRenderWindowsToDelete;
    zIRenderWindow* m_pMainRenderWindow = nullptr;
    bool m_bImRender = false;
    bool m_bScreenShotRequested = false;
    zCTVector<zTConfigFileCallback> m_vConfigFileCallbacks;
    zCTString<char> m_sName;
    zCInputKeyAction m_aoDebugKeyActions[_DebugKeyCount];
    zC2dWatermark m_oWatermarkBuild;
    zC2dWatermark m_oWatermarkFps;
    zC2dWatermark m_oWatermarkGraphicsInfos;
    zC2dWatermark m_oWatermarkSectorizationInfos;
    zC2dWatermark m_oWatermarkCheats;
    zCInternalEngineSettings m_oInternalSettings;
    zCInputKeyAction m_oKeyActionToggleWatermarks;
    zCInputKeyAction m_oKeyActionToggleWatermarksPad;

    // Collected by the window procedure, handed to the UI by the next dispatch.
    zCTVector<wchar_t> m_vcTypedChars;
    zCTVector<zUInt32> m_vuPendingKeyCodes;
    // Phase in [0, 1) of the 2-second oscillator of the pulsing colours.
    float m_fPulsePhase = 0.0f;

private:
    // The mouse buttons held at the previous dispatch.
    bool m_abPrevMouseHeld[5] = {};

    bool _ToggleRenderSwitch(bool& a_rbSwitch);

    static inline zTIsApplicationActive ms_pfIsApplicationActive = nullptr;
};

// Handlers of the key actions the engine offers without binding them to keys.
void _zDumpArchiveEntries(const zCInputKeyAction& a_rAction);
void _zDumpLibraryResourcesToCsv(const zCInputKeyAction& a_rAction);
void _zLogFrameFull(const zCInputKeyAction& a_rAction);
void _zLogFrameShort(const zCInputKeyAction& a_rAction);
void _zReloadAllMaterials(const zCInputKeyAction& a_rAction);
