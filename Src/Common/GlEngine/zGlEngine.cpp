#include "GlEngine/zGlEngine.h"

#include "Engine/zIGame.h"
#include "Kernel/zLog.h"
#include "Render/zIRenderWindow.h"
#include "Serialization/zIEngineModule.h"

void zGlEngine::StaticConstructor(zCMetaClass& /*a_rMetaClass*/)
{
}

zGlEngine::zGlEngine() = default;

zGlEngine::~zGlEngine() = default;

void zGlEngine::SetImRenderEnabled(bool a_bVal)
{
    m_bImRender = a_bVal;
    OnDebugRenderingToggled();
}

zWindows::zTWindowHandle zGlEngine::GetMainWindowHandle() const
{
    zIRenderWindow* pMain = GetMainRenderWindow();
    return pMain != nullptr ? pMain->GetNativeHandle() : nullptr;
}

// The 3D render module of the OpenGL renderer is created here once it exists.
void zGlEngine::OnBeforeModulesInitialization()
{
}

void zGlEngine::OnAfterModulesShutDown()
{
}

void zGlEngine::OnAfterModulesInitialization()
{
    AddConfigFileCallback(zTConfigFileCallback::FromMethod<&zGlEngine::_ReadGlEngineSettings>(*this));
    GrabEngineConfigFile();
    _SetApplicationActiveQuery(&zGlEngine::_IsApplicationActive);
}

void zGlEngine::OnBeforeModulesShutDown()
{
    RemoveConfigFileCallback(zTConfigFileCallback::FromMethod<&zGlEngine::_ReadGlEngineSettings>(*this));
    if (_GetApplicationActiveQuery() == &zGlEngine::_IsApplicationActive)
        _SetApplicationActiveQuery(nullptr);
}

void zGlEngine::OnInitializeGraphics()
{
    _CreateMainRenderWindow();
    if (zIRenderWindow* pMain = GetMainRenderWindow())
    {
        pMain->SetTitle(m_sName);
        SetMainWindowHandle(pMain->GetNativeHandle());
    }
    // The graphics modules start once the main window exists.
    zCLogData oData(&g_oLogChannelGeneral);
    oData.SetLevel(zSLogLevel::Info).SetCodeRef(zCODE_REF).SetText("Engine modules delayed initialization");
    const zCLogScope oScope(oData);
    const zCTVector<zIEngineModule*>& rvpModules = GetEngineModules();
    for (zUInt uIndex = 0; uIndex < rvpModules.GetLength(); ++uIndex)
        if (rvpModules[uIndex]->IsGraphicsModule())
        {
            rvpModules[uIndex]->InitializeModule();
            rvpModules[uIndex]->ReadModuleSettings();
        }
}

bool zGlEngine::Update(const zSTime& a_rTime)
{
    if (m_bStopRequested)
        return false;
    _PumpMessages();
    if (IsClosing() || (GetMainGame() != nullptr && !GetMainGame()->IsRunning()))
        return false;
    // The swap interval follows the setting when it changed.
    m_bVSyncApplied = ms_bVSync;
    const bool bResult = zIEngine::Update(a_rTime);
    _PresentRenderWindows();
    return bResult;
}

// The renderer's own settings join the engine's with the renderer.
void zGlEngine::_ReadGlEngineSettings(const zCConfigFile& /*a_rFile*/)
{
}
