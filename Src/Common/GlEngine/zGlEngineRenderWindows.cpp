#include "GlEngine/zCGlRenderWindow.h"
#include "GlEngine/zGlEngine.h"
#include "Kernel/zAssert.h"

zIRenderWindow* zGlEngine::CreatePlatformRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size,
                                                      bool a_bFullScreen, const zCTStr<char>& a_sDisplayDeviceName,
                                                      bool a_bResizable, bool a_bOwnedByMainWindow)
{
    zCGlRenderWindow* pWindow = new zCGlRenderWindow(a_pWindowMgr);
    if (!pWindow->Create(m_sName, a_ru2Size, a_bFullScreen, a_sDisplayDeviceName, a_bResizable, a_bOwnedByMainWindow))
    {
        delete pWindow;
        return nullptr;
    }
    return pWindow;
}

void zGlEngine::DestroyPlatformRenderWindow(zIRenderWindow& a_rWnd)
{
    // Only this engine makes render windows: every one is an OpenGL window.
    delete static_cast<zCGlRenderWindow*>(&a_rWnd);
}

void zGlEngine::_CreateMainRenderWindow()
{
    zIRenderWindow* pWindow = AddRenderWindow(m_pWindowMgr, m_u2MainWindowSize, m_bFullScreen, m_sDisplayDeviceName,
                                              m_bMainWindowResizable, false);
    zASSERT(pWindow != nullptr);
    if (pWindow == nullptr)
        return;
    static_cast<zCGlRenderWindow*>(pWindow)->GrabImpl().BringToFront();
    zCGlRenderWindow::InstallCloseSignals();
}

void zGlEngine::_PumpMessages()
{
    zCGlRenderWindow::PumpMessages();
    zIRenderWindow* pMain = GetMainRenderWindow();
    if (pMain != nullptr && static_cast<zCGlRenderWindow*>(pMain)->IsCloseRequested())
    {
        static_cast<zCGlRenderWindow*>(pMain)->_SetCloseRequested(false);
        RequestStop();
    }
}

void zGlEngine::_PresentRenderWindows()
{
    // Nothing is drawn until the OpenGL context exists.
}

bool zGlEngine::_IsApplicationActive()
{
    return zCGlRenderWindow::IsApplicationActive();
}
