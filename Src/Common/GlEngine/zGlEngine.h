#pragma once

// The OpenGL engine: the platform back end of the engine object. It opens the
// render windows, wraps the engine update with the window-message pump, vertical
// sync and the presentation of the frame, and reads its own engine settings.

#include "Engine/zIEngine.h"

class zGlEngine : public zIEngine
{
    zMETA_CLASS(zGlEngine, zIEngine, 6004) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zGlEngine();
    ~zGlEngine() override;

    zIRenderWindow* CreatePlatformRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size,
                                               bool a_bFullScreen, const zCTStr<char>& a_sDisplayDeviceName,
                                               bool a_bResizable, bool a_bOwnedByMainWindow) override;
    void DestroyPlatformRenderWindow(zIRenderWindow& a_rWnd) override;
    zUInt32 GetClassTypeId() const override { return c_uMetaClassId; }

    void SetImRenderEnabled(bool a_bVal) override;
    bool IsImRenderEnabled() const override { return m_bImRender; }
    zWindows::zTWindowHandle GetMainWindowHandle() const override;
    void OnBeforeModulesInitialization() override;
    void OnAfterModulesShutDown() override;
    void OnAfterModulesInitialization() override;
    void OnBeforeModulesShutDown() override;
    void OnInitializeGraphics() override;
    void OnShutDownGraphics() override {}
    bool Update(const zSTime& a_rTime) override;

    // Stops the stepping at the next update.
    void RequestStop() { m_bStopRequested = true; }
    // The configuration file changed: the OpenGL engine's own settings.
    void _ReadGlEngineSettings(const zCConfigFile& a_rFile);

    // The window side (zGlEngineRenderWindows.cpp).
    // Opens the main render window from the engine's window members.
    void _CreateMainRenderWindow();
    // The window messages of every render window.
    void _PumpMessages();
    // Shows the frame of every render window.
    void _PresentRenderWindows();
    // Whether the application has the focus.
    static bool _IsApplicationActive();

    // The vertical sync the windows were last given.
    bool GetAppliedVSync() const { return m_bVSyncApplied; }

private:
    bool m_bStopRequested = false;
    // The vertical sync last applied.
    bool m_bVSyncApplied = true;
};
