#include "Engine/zIEngine.h"

#include "Engine/zIGame.h"
#include "Render/zIRenderWindow.h"
#include "Serialization/zIEngineModule.h"
#include "Ui/zCUIWindowMgr.h"

#include <cstdlib>
#include <ctime>

void zIEngine::StaticConstructor(zCMetaClass& /*a_rMetaClass*/)
{
}

zIEngine::zIEngine() : m_sName(zCTStrLiteral<char>("Corvane"))
{
    SetAsSingle();
    std::srand(zUInt32(std::time(nullptr)));
}

zIEngine::~zIEngine()
{
    UnsetAsSingleIfSet();
}

zIRenderWindow* zIEngine::AddRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size, bool a_bFullScreen,
                                          const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable,
                                          bool a_bOwnedByMainWindow)
{
    zIRenderWindow* pWnd = CreatePlatformRenderWindow(a_pWindowMgr, a_ru2Size, a_bFullScreen, a_sDisplayDeviceName,
                                                      a_bResizable, a_bOwnedByMainWindow);
    if (pWnd == nullptr)
        return nullptr;
    if (m_vpRenderWindows.IsEmpty())
        m_pMainRenderWindow = pWnd;
    m_vpRenderWindows.AddCopy(pWnd);
    return pWnd;
}

void zIEngine::RemoveRenderWindow(zIRenderWindow& /*a_rWnd*/)
{
}

void zIEngine::AsyncRemoveRenderWindow(zIRenderWindow& /*a_rWnd*/)
{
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

bool zIEngine::Update(const zSTime& /*a_rTime*/)
{
    return true;
}

void zIEngine::RegisterEngineModule(zIEngineModule& /*a_rModule*/)
{
}

bool zIEngine::UnregisterEngineModule(zIEngineModule& /*a_rModule*/)
{
    return false;
}

void zIEngine::RegisterGame(zIGame& a_rGame)
{
    m_pMainGame = &a_rGame;
}

void zIEngine::UnregisterGame(zIGame& /*a_rGame*/)
{
    m_pMainGame = nullptr;
}

void zIEngine::InitializeModules()
{
}

void zIEngine::ShutDownModules()
{
}

void zIEngine::_Close(bool /*a_bStopGame*/)
{
    m_bClosing = true;
}

void zIEngine::_InitializeGraphics()
{
}

void zIEngine::_ShutDownGraphics()
{
}

void zIEngine::PrepareStart()
{
}

void zIEngine::SetName(const zCTStr<char>& a_sName)
{
    m_sName = a_sName;
}

void zIEngine::SetMainWindowHandle(zWindows::zTWindowHandle a_hWnd)
{
    zWindows::SetMainWindowHandle(a_hWnd);
}
