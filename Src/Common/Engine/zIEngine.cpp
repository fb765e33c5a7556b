#include "Engine/zIEngine.h"

#include "Engine/zIGame.h"
#include "Files/zCFileDateChecker.h"
#include "Kernel/zCommandLine.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Render/zIRenderWindow.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zIGlobalResourceRef.h"
#include "Serialization/zIEngineModule.h"
#include "Ui/zCUIWindowMgr.h"

#include <cstdlib>
#include <ctime>

namespace
{
// A log scope at Info level on the general channel.
class zCEngineLogScope : public zCLogScope
{
public:
    zCEngineLogScope(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sText)
        : zCLogScope(
              zCLogData(&g_oLogChannelGeneral).SetLevel(zSLogLevel::Info).SetCodeRef(a_rCodeRef).SetText(a_sText))
    {
    }
};

// The platform's long processes go to the main window, which may draw the
// loading progress.
zPlatform::EProcessReturnMsg::Type _NotifyProcess(zPlatform::EProcessMsg::Type a_eMsg,
                                                  const zPlatform::zSProcessNotifyData& a_rData)
{
    if (zIEngine::HasSingle())
        if (zIRenderWindow* pMain = zIEngine::GetSingle().GetMainRenderWindow())
            pMain->OnNotifyProcess(a_eMsg, a_rData);
    return zPlatform::EProcessReturnMsg::Continue;
}

void _ModuleScopeText(zCTString<char>& a_rsOut, const char* a_szFormat, const zIEngineModule& a_rModule)
{
    a_rsOut.Clear();
    a_rsOut.AddPrint(a_szFormat, a_rModule.GetModuleName());
}
} // namespace

zIEngine::zIEngine() : m_sName(zCTStrLiteral<char>("Corvane"))
{
    SetAsSingle();
    std::srand(zUInt32(std::time(nullptr)));
}

zIEngine::~zIEngine()
{
    _ReleaseEngineConfigFile();
    _AssertConfigFileReleased();
    UnsetAsSingleIfSet();
}

zIRenderWindow* zIEngine::AddRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size, bool a_bFullScreen,
                                          const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable,
                                          bool a_bOwnedByMainWindow)
{
    zIRenderWindow* pWnd = CreatePlatformRenderWindow(a_pWindowMgr, a_ru2Size, a_bFullScreen, a_sDisplayDeviceName,
                                                      a_bResizable, a_bOwnedByMainWindow);
    // A window the platform could not open is not listed.
    if (pWnd == nullptr)
        return nullptr;
    if (m_vpRenderWindows.IsEmpty())
        m_pMainRenderWindow = pWnd;
    m_vpRenderWindows.AddCopy(pWnd);
    return pWnd;
}

void zIEngine::RemoveRenderWindow(zIRenderWindow& a_rWnd)
{
    if (m_bDispatchingInput)
    {
        AsyncRemoveRenderWindow(a_rWnd);
        return;
    }
    _DestroyRenderWindow(a_rWnd);
}

void zIEngine::AsyncRemoveRenderWindow(zIRenderWindow& a_rWnd)
{
    if (m_vpRenderWindowsToDelete.Contains(&a_rWnd)) [[unlikely]]
    {
        zAssertion::_Fail("m_vpRenderWindowsToDelete.Contains(&a_rWnd) == false",
                          "m_vpRenderWindowsToDelete.Contains(&a_rWnd) == false", zCODE_REF);
        return;
    }
    m_vpRenderWindowsToDelete.AddCopy(&a_rWnd);
}

void zIEngine::_DestroyRenderWindow(zIRenderWindow& a_rWnd)
{
    m_vpRenderWindows.Remove(&a_rWnd);
    if (m_pMainRenderWindow == &a_rWnd)
        m_pMainRenderWindow = nullptr;
    DestroyPlatformRenderWindow(a_rWnd);
}

void zIEngine::_RemoveSecondaryRenderWindows()
{
    const zCTVector<zIRenderWindow*> vpWindows(m_vpRenderWindows);
    for (zUInt uIndex = 0; uIndex < vpWindows.GetLength(); ++uIndex)
        if (vpWindows[uIndex] != m_pMainRenderWindow)
            RemoveRenderWindow(*vpWindows[uIndex]);
}

zUInt zIEngine::GetRenderWindowCount() const
{
    return m_vpRenderWindows.GetLength();
}

zIRenderWindow* zIEngine::GetMainRenderWindow() const
{
    return m_vpRenderWindows.IsEmpty() ? nullptr : m_vpRenderWindows[0];
}

zIRenderWindow* zIEngine::FindRenderWindow(zWindows::zTWindowHandle a_hWnd) const
{
    for (zUInt uIndex = 0; uIndex < m_vpRenderWindows.GetLength(); ++uIndex)
        if (m_vpRenderWindows[uIndex]->GetNativeHandle() == a_hWnd)
            return m_vpRenderWindows[uIndex];
    return nullptr;
}

void zIEngine::RegisterEngineModule(zIEngineModule& a_rModule)
{
    if (m_vpEngineModules.Find(&a_rModule)) [[unlikely]]
    {
        zAssertion::_Fail("m_vpEngineModules.Find(&a_rModule) == false", "m_vpEngineModules.Find(&a_rModule) == false",
                          zCODE_REF);
        return;
    }
    m_vpEngineModules.AddCopy(&a_rModule);
}

bool zIEngine::UnregisterEngineModule(zIEngineModule& a_rModule)
{
    return m_vpEngineModules.Remove(&a_rModule);
}

void zIEngine::RegisterGame(zIGame& a_rGame)
{
    if (m_pMainGame != nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pMainGame == 0", "m_pMainGame == 0", zCODE_REF);
        return;
    }
    m_pMainGame = &a_rGame;
}

void zIEngine::UnregisterGame(zIGame& a_rGame)
{
    if (m_pMainGame != &a_rGame) [[unlikely]]
    {
        zAssertion::_Fail("m_pMainGame == &a_rGame", "m_pMainGame == &a_rGame", zCODE_REF);
        return;
    }
    m_pMainGame = nullptr;
}

void zIEngine::InitializeModules()
{
    OnBeforeModulesInitialization();
    if (m_pIntData != nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pIntData == 0",
                          "IEngine internal data not null. Maybe zIEngine::Initialize() was called twice ?", zCODE_REF);
        return;
    }
    m_pIntData = new zUInt8(0);

    zIGlobalResourceRef::UpdateAllResourceTypes();
    zCConfigFile& rConfigFile = GrabEngineConfigFile();
    zCLibraryManager::GetSingle().RegisterAllLibraries();

    // Each static module put itself at the front of the list: the last built
    // comes first.
    if (zIEngineModule::zCGlobalList* pList = zIEngineModule::GetBuiltGlobalList())
        for (zIEngineModule* pModule = pList->Begin(); pModule != pList->End(); pModule = pList->Next(pModule))
            RegisterEngineModule(*pModule);

    bool bEnableCookedVariants = true;
    _zSilentErrorOnFailure(rConfigFile.ReadBool("Debug", "EnableCookedVariants", bEnableCookedVariants));
    if (zCCommandLine::HasSingle())
    {
        const zCCommandLine& rCommandLine = zCCommandLine::GetSingle();
        if (rCommandLine.Has(zCTStrLiteral<char>("-enablecookedvariants")))
            bEnableCookedVariants = true;
        else if (rCommandLine.Has(zCTStrLiteral<char>("-disablecookedvariants")))
            bEnableCookedVariants = false;
    }
    ms_bEnableCookedVariants = bEnableCookedVariants;
    zLOG_INFO("EnableCookedVariants={0}", zUInt32(bEnableCookedVariants));

    zCTString<char> sScope;
    {
        const zCEngineLogScope oScope(zCODE_REF, zCTStrLiteral<char>("Engine modules pre-initialization"));
        for (zUInt uIndex = 0; uIndex < m_vpEngineModules.GetLength(); ++uIndex)
        {
            zIEngineModule& rModule = *m_vpEngineModules[uIndex];
            _ModuleScopeText(sScope, "Engine module '%s' pre-initialization", rModule);
            const zCEngineLogScope oModuleScope(zCODE_REF, sScope);
            rModule.SetConfigFile(&rConfigFile);
            m_vConfigFileCallbacks.AddCopy(
                zTConfigFileCallback::FromMethod<&zIEngineModule::_ConfigFileModified>(rModule));
        }
    }
    {
        const zCEngineLogScope oScope(zCODE_REF, zCTStrLiteral<char>("Engine modules initialization"));
        for (zUInt uIndex = 0; uIndex < m_vpEngineModules.GetLength(); ++uIndex)
        {
            zIEngineModule& rModule = *m_vpEngineModules[uIndex];
            if (rModule.IsGraphicsModule())
                continue;
            _ModuleScopeText(sScope, "Engine module '%s' initialization", rModule);
            const zCEngineLogScope oModuleScope(zCODE_REF, sScope);
            rModule.InitializeModule();
            rModule.ReadModuleSettings();
        }
    }

    m_vConfigFileCallbacks.AddCopy(zTConfigFileCallback::FromMethod<&zIEngine::_ReadEngineSettings>(*this));
    _ReadEngineSettings(rConfigFile);
    zCTString<char> sVersion;
    zPlatform::GetVersionLabel(sVersion);
    m_oWatermarkBuild.SetText(sVersion);
    _PlaceWatermarks();
    _InitInternalEngineSettings();
    OnAfterModulesInitialization();
    if (zCArchiveManager::HasSingle())
        zCArchiveManager::GetSingle().InitArchives(rConfigFile);

    if (m_pWindowMgr != nullptr) [[unlikely]]
        zAssertion::_Fail("m_pWindowMgr == 0", "m_pWindowMgr == 0", zCODE_REF);
    else
        m_pWindowMgr = new zCUIWindowMgr();

    if (zCLogChannel::zCGlobalList* pChannels = zCLogChannel::GetBuiltGlobalList())
        for (zCLogChannel* pChannel = pChannels->Begin(); pChannel != pChannels->End();
             pChannel = pChannels->Next(pChannel))
            zLOG_INFO("LogChannel : {0}.Active = {1}", pChannel->GetName(), zUInt32(pChannel->IsActive()));

    _InitializeGraphics();

    {
        const zCEngineLogScope oScope(zCODE_REF, zCTStrLiteral<char>("Engine modules initialization"));
        for (zUInt uIndex = 0; uIndex < m_vpEngineModules.GetLength(); ++uIndex)
            m_vpEngineModules[uIndex]->OnGraphicsInitialized();
        if (m_pWindowMgr != nullptr)
            m_pWindowMgr->_LoadFonts();
        RegisterDebugCommands();
        if (zPlatform::GetNotifyProcessFunction() != nullptr)
            zPlatform::NotifyProcessEnd();
    }
}

void zIEngine::ShutDownModules()
{
    if (m_pIntData == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pIntData != 0", "m_pIntData != 0", zCODE_REF);
        return;
    }
    UnregisterDebugCommands();
    _TerminateInternalEngineSettings();
    zIGlobalResourceRef::UnloadAll();
    RemoveConfigFileCallback(zTConfigFileCallback::FromMethod<&zIEngine::_ReadEngineSettings>(*this));
    OnBeforeModulesShutDown();
    for (zUInt uIndex = m_vpEngineModules.GetLength(); uIndex-- > 0;)
        m_vpEngineModules[uIndex]->PrepareTerminateModule();

    _RemoveSecondaryRenderWindows();
    if (m_pMainRenderWindow != nullptr)
        m_pMainRenderWindow->Release();

    if (m_pWindowMgr != nullptr)
        m_pWindowMgr->DestroyDesktops();
    zCLibraryManager& rLibraries = zCLibraryManager::GetSingle();
    rLibraries.FlushAllLibraries(true);
    // Without any resource type linked there is nothing to clear.
    if (rLibraries.GetLibraries().GetLength() != 0)
        rLibraries.ClearAllLibraries();

    _ShutDownGraphics();

    if (m_pWindowMgr == nullptr) [[unlikely]]
        zAssertion::_Fail("m_pWindowMgr != 0", "m_pWindowMgr != 0", zCODE_REF);
    delete m_pWindowMgr;
    m_pWindowMgr = nullptr;

    for (zUInt uIndex = m_vpEngineModules.GetLength(); uIndex-- > 0;)
        m_vpEngineModules[uIndex]->TerminateModule();
    if (zCArchiveManager::HasSingle() && zCArchiveManager::IsRootDirectorySet())
        zCArchiveManager::GetSingle().Terminate();
    while (m_vpEngineModules.IsNotEmpty())
    {
        m_vpEngineModules.GetLast()->SetConfigFile(nullptr);
        m_vpEngineModules.RemoveAt(m_vpEngineModules.GetLength() - 1);
    }
    OnAfterModulesShutDown();

    delete m_pIntData;
    m_pIntData = nullptr;
    _ReleaseEngineConfigFile();
    m_vConfigFileCallbacks.Clear();
    m_sDisplayDeviceName.Clear();
    m_sName.Clear();
    m_oWatermarkBuild.SetText(zCTStrLiteral<char>(""));
    m_oWatermarkFps.SetText(zCTStrLiteral<char>(""));
    m_oWatermarkGraphicsInfos.SetText(zCTStrLiteral<char>(""));
    m_oWatermarkSectorizationInfos.SetText(zCTStrLiteral<char>(""));
    m_oWatermarkCheats.SetText(zCTStrLiteral<char>(""));
}

void zIEngine::_Close(bool a_bStopGame)
{
    m_bClosing = true;
    if (a_bStopGame)
    {
        const zSTime oTime(m_fLastDeltaTime, m_fTotalTime);
        if (m_pMainGame != nullptr && m_pMainGame->IsRunning())
            m_pMainGame->Stopping();
        _RemoveSecondaryRenderWindows();
        if (m_pMainGame != nullptr && m_pMainGame->IsRunning())
        {
            m_pMainGame->ExitGame(oTime);
            m_pMainGame->Stop(oTime);
        }
    }
    if (zCLibraryManager::HasSingle())
        zCLibraryManager::GetSingle().FlushAllLibraries(true);
}

void zIEngine::_InitializeGraphics()
{
    const zCEngineLogScope oScope(zCODE_REF, zCTStrLiteral<char>("Initialize graphics"));
    OnInitializeGraphics();
}

void zIEngine::_ShutDownGraphics()
{
    const zCEngineLogScope oScope(zCODE_REF, zCTStrLiteral<char>("Shut down graphics"));
    OnShutDownGraphics();
    if (m_pMainRenderWindow != nullptr)
        RemoveRenderWindow(*m_pMainRenderWindow);
    m_pMainRenderWindow = nullptr;
}

void zIEngine::PrepareStart()
{
    m_i64PrevTime = zInt64(_ReadTimeMs()) * 1000;
    m_i64GameTime = m_i64PrevTime;
    zPlatform::g_pfNotifyProcess = &_NotifyProcess;
    zPlatform::NotifyProcessBegin(-3.4028235e38f);
}

void zIEngine::SetName(const zCTStr<char>& a_sName)
{
    m_sName = a_sName;
    if (m_pMainRenderWindow != nullptr)
        m_pMainRenderWindow->SetTitle(m_sName);
}

void zIEngine::SetMainWindowHandle(zWindows::zTWindowHandle a_hWnd)
{
    zWindows::SetMainWindowHandle(a_hWnd);
}
