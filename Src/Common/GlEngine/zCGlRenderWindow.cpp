#include "GlEngine/zCGlRenderWindow.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCTVector.h"

#include <csignal>

// Last: the X11 headers define short macros (None, Bool, Status...).
#include <X11/Xlib.h>

namespace
{
// Every open window, for the message pump.
zCTVector<zCGlRenderWindow*>& _GetWindows()
{
    static zCTVector<zCGlRenderWindow*> s_vpWindows;
    return s_vpWindows;
}

volatile std::sig_atomic_t g_iCloseSignal = 0;

void _OnCloseSignal(int)
{
    g_iCloseSignal = 1;
}

zCGlRenderWindow* _FindWindow(Window a_hWindow)
{
    const zCTVector<zCGlRenderWindow*>& rvpWindows = _GetWindows();
    for (zUInt uIndex = 0; uIndex < rvpWindows.GetLength(); ++uIndex)
        if (Window(reinterpret_cast<zPtrInt>(rvpWindows[uIndex]->GetNativeHandle())) == a_hWindow)
            return rvpWindows[uIndex];
    return nullptr;
}
} // namespace

zCGlRenderWindow::~zCGlRenderWindow()
{
    Destroy();
}

bool zCGlRenderWindow::Create(const zCTStr<char>& a_sTitle, const zCUInt2& a_ru2Size, bool a_bFullScreen,
                              const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable, bool a_bOwnedByMainWindow)
{
    zCUInt2 u2Display(zCWinRenderWindowImpl::c_uOffscreenWidth, zCWinRenderWindowImpl::c_uOffscreenHeight);
    // An unknown display device falls back to the default display.
    if (!zCWinRenderWindowImpl::GetDisplaySize(a_sDisplayDeviceName, u2Display))
        zCWinRenderWindowImpl::GetDisplaySize(zCTStr<char>(""), u2Display);
    zCUInt2 u2Size = a_ru2Size;
    if (u2Size.m_uX == 0 || u2Size.m_uY == 0)
        u2Size = u2Display;
    zInt32 iX = 0;
    zInt32 iY = 0;
    if (!a_bFullScreen)
    {
        iX = (zInt32(u2Display.m_uX) - zInt32(u2Size.m_uX)) / 2;
        iY = (zInt32(u2Display.m_uY) - zInt32(u2Size.m_uY)) / 2;
    }
    m_oImpl.WinCreateWindow(a_sTitle, iX, iY, zInt32(u2Size.m_uX), zInt32(u2Size.m_uY), 0, a_bFullScreen, a_bFullScreen,
                            a_sDisplayDeviceName, a_bResizable, a_bOwnedByMainWindow);
    zASSERT(m_oImpl.GetWindowHandle() != nullptr);
    if (m_oImpl.GetWindowHandle() == nullptr)
        return false;
    // The events are read by the pump: nothing else handles the window.
    m_oImpl.SetOldProc(0);
    zCWinRenderWindowImpl::SetCurrent(&m_oImpl);
    _GetWindows().AddCopy(this);
    _RefreshFromImpl();
    return true;
}

void zCGlRenderWindow::Destroy()
{
    zCTVector<zCGlRenderWindow*>& rvpWindows = _GetWindows();
    rvpWindows.Remove(this);
    if (zCWinRenderWindowImpl::IsCurrent(&m_oImpl))
        zCWinRenderWindowImpl::SetCurrent(nullptr);
    m_oImpl.WinDestroyWindow();
}

void zCGlRenderWindow::_RefreshFromImpl()
{
    _SetClientSize(m_oImpl.GetPixelSize());
    _SetKeyboardFocus(m_oImpl.HasFocus());
}

void zCGlRenderWindow::InstallCloseSignals()
{
    struct sigaction oAction = {};
    oAction.sa_handler = &_OnCloseSignal;
    // A second signal ends the process, should the engine be too busy to close.
    oAction.sa_flags = SA_RESETHAND;
    sigemptyset(&oAction.sa_mask);
    ::sigaction(SIGTERM, &oAction, nullptr);
    ::sigaction(SIGINT, &oAction, nullptr);
}

void zCGlRenderWindow::PumpMessages()
{
    zCTVector<zCGlRenderWindow*>& rvpWindows = _GetWindows();
    if (g_iCloseSignal != 0 && rvpWindows.IsNotEmpty())
    {
        g_iCloseSignal = 0;
        zCGlRenderWindow* pMain = rvpWindows[0];
        for (zUInt uIndex = 0; uIndex < rvpWindows.GetLength(); ++uIndex)
            if (rvpWindows[uIndex]->GetNativeHandle() == zWindows::GetMainWindowHandle())
                pMain = rvpWindows[uIndex];
        pMain->_SetCloseRequested(true);
    }
    Display* pDisplay = static_cast<Display*>(zCWinRenderWindowImpl::GetNativeDisplay());
    if (pDisplay != nullptr)
    {
        const Atom hDelete = ::XInternAtom(pDisplay, "WM_DELETE_WINDOW", False);
        while (::XPending(pDisplay) > 0)
        {
            XEvent oEvent;
            ::XNextEvent(pDisplay, &oEvent);
            zCGlRenderWindow* pWindow = _FindWindow(oEvent.xany.window);
            if (pWindow == nullptr)
                continue;
            switch (oEvent.type)
            {
            case ClientMessage:
                if (Atom(oEvent.xclient.data.l[0]) == hDelete)
                    pWindow->_SetCloseRequested(true);
                break;
            case MotionNotify:
                pWindow->SetMousePos(zCInt2(oEvent.xmotion.x, oEvent.xmotion.y));
                break;
            case ButtonPress:
            case ButtonRelease:
                pWindow->SetMousePos(zCInt2(oEvent.xbutton.x, oEvent.xbutton.y));
                break;
            default:
                break;
            }
        }
    }
    for (zUInt uIndex = 0; uIndex < rvpWindows.GetLength(); ++uIndex)
        rvpWindows[uIndex]->_RefreshFromImpl();
}

bool zCGlRenderWindow::IsApplicationActive()
{
    const zCTVector<zCGlRenderWindow*>& rvpWindows = _GetWindows();
    for (zUInt uIndex = 0; uIndex < rvpWindows.GetLength(); ++uIndex)
        if (rvpWindows[uIndex]->GetImpl().HasFocus())
            return true;
    return false;
}
