#include "Engine/zCWinRenderWindowImpl.h"

#include "Kernel/zAssert.h"
#include "Kernel/zLog.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdlib>
#include <cstring>
#include <poll.h>

// Last: the X11 headers define short macros (None, Bool, Status...).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

namespace
{
// The registered class: the display connection of every window, opened once and
// kept for the life of the process, and the class cursor.
struct zSWindowClass
{
    bool m_bRegistered = false;
    bool m_bOffscreen = false;
    Display* m_pDisplay = nullptr;
    Cursor m_hArrow = 0;
    zPlatform::zCustomCursor* m_pCursor = nullptr;
    EGLDisplay m_pEglDisplay = EGL_NO_DISPLAY;
    bool m_bEglTried = false;
    zSPixelFormatDesc m_oPixelFormat;
    zCWinRenderWindowImpl* m_pCurrent = nullptr;
    // Offscreen: the window holding the keyboard focus, and the last handle given.
    zWindows::zTWindowHandle m_hOffscreenFocus = nullptr;
    zPtrInt m_uLastOffscreenHandle = 0;
    int m_iLastXError = 0;
};

zSWindowClass& _GetClass()
{
    static zSWindowClass s_oClass;
    return s_oClass;
}

// Xlib ends the process on a protocol error unless a handler takes it: the
// window calls check their result instead.
int _OnXError(Display*, XErrorEvent* a_pEvent)
{
    _GetClass().m_iLastXError = a_pEvent->error_code;
    return 0;
}

bool _RegisterClass()
{
    zSWindowClass& rClass = _GetClass();
    if (rClass.m_bRegistered)
        return true;
    const char* szDisplay = std::getenv("DISPLAY");
    if (szDisplay == nullptr || szDisplay[0] == 0)
    {
        rClass.m_bOffscreen = true;
        rClass.m_bRegistered = true;
        return true;
    }
    Display* pDisplay = ::XOpenDisplay(nullptr);
    if (pDisplay == nullptr)
    {
        zLOG_ERROR("Could not register the window class {0}: display '{1}' cannot be opened",
                   zCTStr<char>(zCWinRenderWindowImpl::c_szClassName), zCTStr<char>(szDisplay));
        return false;
    }
    ::XSetErrorHandler(&_OnXError);
    rClass.m_pDisplay = pDisplay;
    rClass.m_hArrow = ::XCreateFontCursor(pDisplay, XC_left_ptr);
    rClass.m_bRegistered = true;
    return true;
}

Window _ToWindow(zWindows::zTWindowHandle a_hWnd)
{
    return Window(reinterpret_cast<zPtrInt>(a_hWnd));
}

Atom _Atom(const char* a_szName)
{
    return ::XInternAtom(_GetClass().m_pDisplay, a_szName, False);
}

EGLDisplay _GetEglDisplay()
{
    zSWindowClass& rClass = _GetClass();
    if (rClass.m_bEglTried)
        return rClass.m_pEglDisplay;
    rClass.m_bEglTried = true;
    EGLDisplay pDisplay = rClass.m_bOffscreen
                              ? ::eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                              : ::eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, rClass.m_pDisplay, nullptr);
    EGLint iMajor = 0;
    EGLint iMinor = 0;
    if (pDisplay == EGL_NO_DISPLAY || ::eglInitialize(pDisplay, &iMajor, &iMinor) == EGL_FALSE)
    {
        zLOG_ERROR("EGL cannot be initialised (error 0x{0})", zUInt32(::eglGetError()));
        return EGL_NO_DISPLAY;
    }
    rClass.m_pEglDisplay = pDisplay;
    return pDisplay;
}

// A checked call of the window operations that failed: an assertion whose message
// is the text of the last X error.
void _AssertXCall(bool a_bSuccess, const char* a_szExpression, const zCCodeRef& a_rCodeRef)
{
    if (a_bSuccess) [[likely]]
        return;
    char acText[256] = "no X error reported";
    if (_GetClass().m_iLastXError != 0)
        ::XGetErrorText(_GetClass().m_pDisplay, _GetClass().m_iLastXError, acText, sizeof(acText));
    _GetClass().m_iLastXError = 0;
    zAssertion::_Fail(a_szExpression, acText, a_rCodeRef);
}

// The outer rectangle of the X11 window (its frame when a window manager put one
// around it) on the screen.
void _GetScreenRect(Display* a_pDisplay, Window a_hWindow, zCInt2& a_ri2Pos, zCUInt2& a_ru2Size)
{
    XWindowAttributes oAttributes = {};
    const Status bGetWnd = ::XGetWindowAttributes(a_pDisplay, a_hWindow, &oAttributes);
    _AssertXCall(bGetWnd != 0, "(bGetWnd != 0)", zCODE_REF);
    Window hChild = 0;
    int iX = 0;
    int iY = 0;
    const Bool bConvTopLeft =
        ::XTranslateCoordinates(a_pDisplay, a_hWindow, DefaultRootWindow(a_pDisplay), 0, 0, &iX, &iY, &hChild);
    _AssertXCall(bConvTopLeft != 0, "(bConvTopLeft != 0)", zCODE_REF);
    a_ri2Pos = zCInt2(iX - oAttributes.border_width, iY - oAttributes.border_width);
    a_ru2Size = zCUInt2(zUInt32(oAttributes.width + 2 * oAttributes.border_width),
                        zUInt32(oAttributes.height + 2 * oAttributes.border_width));
}

// Waits until the server has mapped the window (at most half a second: a window
// manager may hold the map back).
void _WaitMapped(Display* a_pDisplay, Window a_hWindow)
{
    for (int iTry = 0; iTry < 50; ++iTry)
    {
        XEvent oEvent;
        if (::XCheckTypedWindowEvent(a_pDisplay, a_hWindow, MapNotify, &oEvent))
            return;
        pollfd oPoll = {ConnectionNumber(a_pDisplay), POLLIN, 0};
        ::poll(&oPoll, 1, 10);
    }
}
} // namespace

zCWinRenderWindowImpl::~zCWinRenderWindowImpl()
{
    if (m_hWnd != nullptr)
        WinDestroyWindow();
    if (IsCurrent(this))
        SetCurrent(nullptr);
}

bool zCWinRenderWindowImpl::IsOffscreen()
{
    _RegisterClass();
    return _GetClass().m_bOffscreen;
}

void* zCWinRenderWindowImpl::GetNativeDisplay()
{
    _RegisterClass();
    return _GetClass().m_pDisplay;
}

const zSPixelFormatDesc& zCWinRenderWindowImpl::GetPixelFormatDesc()
{
    return _GetClass().m_oPixelFormat;
}

bool zCWinRenderWindowImpl::GetDisplaySize(const zCTStr<char>& a_sDisplayDeviceName, zCUInt2& a_ru2Size)
{
    if (!_RegisterClass())
        return false;
    // One display here; "Default monitor" is the name the settings give it.
    if (a_sDisplayDeviceName.IsNotEmpty() && a_sDisplayDeviceName != zCTStr<char>("Default monitor"))
        return false;
    const zSWindowClass& rClass = _GetClass();
    if (rClass.m_bOffscreen)
    {
        a_ru2Size = zCUInt2(c_uOffscreenWidth, c_uOffscreenHeight);
        return true;
    }
    const int iScreen = DefaultScreen(rClass.m_pDisplay);
    a_ru2Size =
        zCUInt2(zUInt32(DisplayWidth(rClass.m_pDisplay, iScreen)), zUInt32(DisplayHeight(rClass.m_pDisplay, iScreen)));
    return true;
}

bool zCWinRenderWindowImpl::ChangeDisplayMode(const zCTStr<char>& a_sDisplayDeviceName, zUInt32 a_uWidth,
                                              zUInt32 a_uHeight, zUInt32 a_uBitsPerPixel)
{
    zCUInt2 u2Size;
    if (!GetDisplaySize(a_sDisplayDeviceName, u2Size))
        return false;
    // The screens here have 24 colour bits in 32-bit pixels.
    if (!IsOffscreen() && DefaultDepth(_GetClass().m_pDisplay, DefaultScreen(_GetClass().m_pDisplay)) < 24)
        return false;
    return a_uBitsPerPixel == 32 && u2Size == zCUInt2(a_uWidth, a_uHeight);
}

void zCWinRenderWindowImpl::WinCreateWindow(const zCTStr<char>& a_sCaption, zInt32 a_iX, zInt32 a_iY,
                                            zInt32 a_iRequiredWidth, zInt32 a_iRequiredHeight, zInt32 /*a_iUnused*/,
                                            bool a_bFullScreen, bool a_bChangeDisplayMode,
                                            const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable,
                                            bool a_bOwnedByMainWindow)
{
    if (!_RegisterClass())
        return;
    zASSERT(a_iRequiredWidth != 0);
    zASSERT(a_iRequiredHeight != 0);
    if (a_iRequiredWidth <= 0 || a_iRequiredHeight <= 0)
        return;
    zASSERT(m_hWnd == nullptr);
    if (m_hWnd != nullptr)
        WinDestroyWindow();

    bool bFullScreen = a_bFullScreen;
    if (a_bFullScreen && a_bChangeDisplayMode &&
        !ChangeDisplayMode(a_sDisplayDeviceName, zUInt32(a_iRequiredWidth), zUInt32(a_iRequiredHeight), 32))
    {
        zPlatform::MessageBoxOk(
            zCTStr<char>("The Requested Fullscreen Mode Is Not Supported. Use Windowed Mode Instead."), a_sCaption,
            nullptr, zPlatform::zSMessageBoxIcon::Information);
        bFullScreen = false;
    }
    m_bPopup = bFullScreen;
    m_sTitle = a_sCaption;
    const zUInt32 uWidth = zUInt32(a_iRequiredWidth);
    const zUInt32 uHeight = zUInt32(a_iRequiredHeight);

    zSWindowClass& rClass = _GetClass();
    if (rClass.m_bOffscreen)
    {
        rClass.m_uLastOffscreenHandle += 0x10;
        m_hWnd = reinterpret_cast<zWindows::zTWindowHandle>(rClass.m_uLastOffscreenHandle);
        m_i2OffscreenPos = zCInt2(a_iX, a_iY);
        m_u2OffscreenSize = zCUInt2(uWidth, uHeight);
        // A new top window takes the focus, as a shown window does.
        rClass.m_hOffscreenFocus = m_hWnd;
    }
    else
    {
        Display* pDisplay = rClass.m_pDisplay;
        XSetWindowAttributes oAttributes = {};
        oAttributes.background_pixel = BlackPixel(pDisplay, DefaultScreen(pDisplay));
        oAttributes.cursor = rClass.m_hArrow;
        oAttributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                                 PointerMotionMask | StructureNotifyMask | FocusChangeMask | ExposureMask;
        const Window hWindow =
            ::XCreateWindow(pDisplay, DefaultRootWindow(pDisplay), a_iX, a_iY, uWidth, uHeight, 0, CopyFromParent,
                            InputOutput, CopyFromParent, CWBackPixel | CWCursor | CWEventMask, &oAttributes);
        if (hWindow == 0)
            return;
        XClassHint oClass = {const_cast<char*>(c_szClassName), const_cast<char*>(c_szClassName)};
        ::XSetClassHint(pDisplay, hWindow, &oClass);
        // The position asked for is kept by the window manager, and the size too
        // when the window has no sizing frame.
        XSizeHints* pHints = ::XAllocSizeHints();
        pHints->flags = USPosition | USSize | PPosition | PSize;
        pHints->x = a_iX;
        pHints->y = a_iY;
        pHints->width = int(uWidth);
        pHints->height = int(uHeight);
        // Owned windows always get a sizing frame.
        const bool bOwned = !bFullScreen && a_bOwnedByMainWindow && zWindows::GetMainWindowHandle() != nullptr;
        if (bFullScreen || (!a_bResizable && !bOwned))
        {
            pHints->flags |= PMinSize | PMaxSize;
            pHints->min_width = pHints->max_width = int(uWidth);
            pHints->min_height = pHints->max_height = int(uHeight);
        }
        ::XSetWMNormalHints(pDisplay, hWindow, pHints);
        ::XFree(pHints);
        if (bFullScreen)
        {
            // A pop-up: no decorations (the Motif hints, flags = decorations, none).
            const long alHints[5] = {2, 0, 0, 0, 0};
            const Atom hMotif = _Atom("_MOTIF_WM_HINTS");
            ::XChangeProperty(pDisplay, hWindow, hMotif, hMotif, 32, PropModeReplace,
                              reinterpret_cast<const unsigned char*>(alHints), 5);
        }
        else if (bOwned)
            ::XSetTransientForHint(pDisplay, hWindow, _ToWindow(zWindows::GetMainWindowHandle()));
        Atom hDelete = _Atom("WM_DELETE_WINDOW");
        ::XSetWMProtocols(pDisplay, hWindow, &hDelete, 1);
        m_hWnd = reinterpret_cast<zWindows::zTWindowHandle>(zPtrInt(hWindow));
        SetWindowText(a_sCaption);
        ::XMapRaised(pDisplay, hWindow);
        ::XSync(pDisplay, False);
        _WaitMapped(pDisplay, hWindow);
    }

    if (!_ChoosePixelFormat())
    {
        _ReleaseDeviceContext();
        WinDestroyWindow();
    }
}

bool zCWinRenderWindowImpl::_ChoosePixelFormat()
{
    EGLDisplay pDisplay = _GetEglDisplay();
    if (pDisplay == EGL_NO_DISPLAY)
        return false;
    m_hDc = pDisplay;
    zSPixelFormatDesc& rDesc = _GetClass().m_oPixelFormat;
    rDesc = zSPixelFormatDesc();
    const bool bOffscreen = _GetClass().m_bOffscreen;
    const EGLint aiAttributes[] = {EGL_RED_SIZE,
                                   rDesc.m_uRedBits,
                                   EGL_GREEN_SIZE,
                                   rDesc.m_uGreenBits,
                                   EGL_BLUE_SIZE,
                                   rDesc.m_uBlueBits,
                                   EGL_ALPHA_SIZE,
                                   rDesc.m_uAlphaBits,
                                   EGL_DEPTH_SIZE,
                                   rDesc.m_uDepthBits,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_BIT,
                                   EGL_SURFACE_TYPE,
                                   bOffscreen ? 0 : EGL_WINDOW_BIT,
                                   EGL_NONE};
    EGLConfig apConfigs[64];
    EGLint iCount = 0;
    if (::eglChooseConfig(pDisplay, aiAttributes, apConfigs, 64, &iCount) == EGL_FALSE || iCount == 0)
        return false;
    // The window was made with the screen's visual: the config must draw to it.
    EGLint iVisual = 0;
    if (!bOffscreen)
    {
        XWindowAttributes oAttributes = {};
        ::XGetWindowAttributes(_GetClass().m_pDisplay, _ToWindow(m_hWnd), &oAttributes);
        iVisual = EGLint(::XVisualIDFromVisual(oAttributes.visual));
    }
    for (EGLint iConfig = 0; iConfig < iCount; ++iConfig)
    {
        EGLint iConfigVisual = 0;
        ::eglGetConfigAttrib(pDisplay, apConfigs[iConfig], EGL_NATIVE_VISUAL_ID, &iConfigVisual);
        if (!bOffscreen && iConfigVisual != iVisual)
            continue;
        EGLint aiValues[7] = {};
        const EGLint aiNames[7] = {EGL_BUFFER_SIZE, EGL_RED_SIZE,   EGL_GREEN_SIZE,  EGL_BLUE_SIZE,
                                   EGL_ALPHA_SIZE,  EGL_DEPTH_SIZE, EGL_STENCIL_SIZE};
        for (zUInt uName = 0; uName < 7; ++uName)
            ::eglGetConfigAttrib(pDisplay, apConfigs[iConfig], aiNames[uName], &aiValues[uName]);
        rDesc.m_uColorBits = zUInt8(aiValues[0]);
        rDesc.m_uRedBits = zUInt8(aiValues[1]);
        rDesc.m_uGreenBits = zUInt8(aiValues[2]);
        rDesc.m_uBlueBits = zUInt8(aiValues[3]);
        rDesc.m_uAlphaBits = zUInt8(aiValues[4]);
        rDesc.m_uDepthBits = zUInt8(aiValues[5]);
        rDesc.m_uStencilBits = zUInt8(aiValues[6]);
        ::eglGetConfigAttrib(pDisplay, apConfigs[iConfig], EGL_CONFIG_ID, &rDesc.m_iConfigId);
        rDesc.m_iNativeVisualId = iConfigVisual;
        m_pConfig = apConfigs[iConfig];
        return true;
    }
    return false;
}

void zCWinRenderWindowImpl::_ReleaseDeviceContext()
{
    // The EGL display is shared by every window and stays for the process.
    m_hDc = nullptr;
    m_pConfig = nullptr;
}

bool zCWinRenderWindowImpl::WinDestroyWindow()
{
    if (m_hWnd != nullptr && zWindows::GetMainWindowHandle() == m_hWnd)
        zWindows::SetMainWindowHandle(nullptr);
    _ReleaseDeviceContext();
    if (m_hWnd == nullptr)
        return false;
    zSWindowClass& rClass = _GetClass();
    if (rClass.m_bOffscreen)
    {
        if (rClass.m_hOffscreenFocus == m_hWnd)
            rClass.m_hOffscreenFocus = nullptr;
    }
    else
    {
        if (m_bMouseCaptured)
            ::XUngrabPointer(rClass.m_pDisplay, CurrentTime);
        ::XDestroyWindow(rClass.m_pDisplay, _ToWindow(m_hWnd));
        ::XSync(rClass.m_pDisplay, False);
    }
    m_hWnd = nullptr;
    m_bMouseCaptured = false;
    return true;
}

zUInt64 zCWinRenderWindowImpl::_GetFrame() const
{
    Display* pDisplay = _GetClass().m_pDisplay;
    Window hWindow = _ToWindow(m_hWnd);
    for (;;)
    {
        Window hRoot = 0;
        Window hParent = 0;
        Window* phChildren = nullptr;
        unsigned int uCount = 0;
        if (::XQueryTree(pDisplay, hWindow, &hRoot, &hParent, &phChildren, &uCount) == 0)
            return hWindow;
        if (phChildren != nullptr)
            ::XFree(phChildren);
        if (hParent == hRoot || hParent == 0)
            return hWindow;
        hWindow = hParent;
    }
}

zCUInt2 zCWinRenderWindowImpl::GetPixelSize() const
{
    if (m_hWnd == nullptr)
        return zCUInt2();
    if (_GetClass().m_bOffscreen)
        return m_u2OffscreenSize;
    XWindowAttributes oAttributes = {};
    const Status bGetClt = ::XGetWindowAttributes(_GetClass().m_pDisplay, _ToWindow(m_hWnd), &oAttributes);
    _AssertXCall(bGetClt != 0, "(bGetClt != 0)", zCODE_REF);
    return zCUInt2(zUInt32(oAttributes.width), zUInt32(oAttributes.height));
}

void zCWinRenderWindowImpl::SetPixelSize(const zCUInt2& a_ru2Size)
{
    if (m_hWnd == nullptr || a_ru2Size == GetPixelSize() || a_ru2Size.m_uX == 0 || a_ru2Size.m_uY == 0)
        return;
    if (_GetClass().m_bOffscreen)
    {
        m_u2OffscreenSize = a_ru2Size;
        return;
    }
    Display* pDisplay = _GetClass().m_pDisplay;
    // A window without sizing frame holds its size in its hints: they follow.
    XSizeHints* pHints = ::XAllocSizeHints();
    long lSupplied = 0;
    ::XGetWMNormalHints(pDisplay, _ToWindow(m_hWnd), pHints, &lSupplied);
    if ((pHints->flags & PMaxSize) != 0)
    {
        pHints->min_width = pHints->max_width = int(a_ru2Size.m_uX);
        pHints->min_height = pHints->max_height = int(a_ru2Size.m_uY);
        ::XSetWMNormalHints(pDisplay, _ToWindow(m_hWnd), pHints);
    }
    ::XFree(pHints);
    ::XResizeWindow(pDisplay, _ToWindow(m_hWnd), a_ru2Size.m_uX, a_ru2Size.m_uY);
    ::XSync(pDisplay, False);
}

void zCWinRenderWindowImpl::GetOuterMargins(zCUInt2& a_ru2TopLeft, zCUInt2& a_ru2BottomRight) const
{
    a_ru2TopLeft = zCUInt2();
    a_ru2BottomRight = zCUInt2();
    if (m_hWnd == nullptr || _GetClass().m_bOffscreen)
        return;
    Display* pDisplay = _GetClass().m_pDisplay;
    zCInt2 i2ClientPos;
    zCUInt2 u2ClientSize;
    _GetScreenRect(pDisplay, _ToWindow(m_hWnd), i2ClientPos, u2ClientSize);
    const zCUInt2 u2Client = GetPixelSize();
    zCInt2 i2OuterPos;
    zCUInt2 u2OuterSize;
    _GetOuterRect(i2OuterPos, u2OuterSize);
    // The client area starts inside the window's own border.
    XWindowAttributes oAttributes = {};
    ::XGetWindowAttributes(pDisplay, _ToWindow(m_hWnd), &oAttributes);
    const zInt32 iLeft = i2ClientPos.m_iX + oAttributes.border_width;
    const zInt32 iTop = i2ClientPos.m_iY + oAttributes.border_width;
    a_ru2TopLeft = zCUInt2(zUInt32(std::abs(iLeft - i2OuterPos.m_iX)), zUInt32(std::abs(iTop - i2OuterPos.m_iY)));
    const zInt32 iRight = i2OuterPos.m_iX + zInt32(u2OuterSize.m_uX);
    const zInt32 iBottom = i2OuterPos.m_iY + zInt32(u2OuterSize.m_uY);
    a_ru2BottomRight = zCUInt2(zUInt32(std::abs(iRight - (iLeft + zInt32(u2Client.m_uX)))),
                               zUInt32(std::abs(iBottom - (iTop + zInt32(u2Client.m_uY)))));
}

void zCWinRenderWindowImpl::SetOuterScreenPos(const zCInt2& a_ri2Pos)
{
    if (m_hWnd == nullptr)
        return;
    if (_GetClass().m_bOffscreen)
    {
        m_i2OffscreenPos = a_ri2Pos;
        return;
    }
    Display* pDisplay = _GetClass().m_pDisplay;
    const Window hFrame = Window(_GetFrame());
    ::XMoveWindow(pDisplay, hFrame, a_ri2Pos.m_iX, a_ri2Pos.m_iY);
    ::XSync(pDisplay, False);
}

void zCWinRenderWindowImpl::_GetOuterRect(zCInt2& a_ri2Pos, zCUInt2& a_ru2Size) const
{
    a_ri2Pos = zCInt2();
    a_ru2Size = zCUInt2();
    if (m_hWnd == nullptr)
        return;
    if (_GetClass().m_bOffscreen)
    {
        a_ri2Pos = m_i2OffscreenPos;
        a_ru2Size = m_u2OffscreenSize;
        return;
    }
    _GetScreenRect(_GetClass().m_pDisplay, Window(_GetFrame()), a_ri2Pos, a_ru2Size);
}

zCInt2 zCWinRenderWindowImpl::GetOuterScreenPos() const
{
    zCInt2 i2Pos;
    zCUInt2 u2Size;
    _GetOuterRect(i2Pos, u2Size);
    return i2Pos;
}

zCUInt2 zCWinRenderWindowImpl::GetOuterSize() const
{
    zCInt2 i2Pos;
    zCUInt2 u2Size;
    _GetOuterRect(i2Pos, u2Size);
    return u2Size;
}

void zCWinRenderWindowImpl::SetDefaultCustomCursor(zPlatform::zCustomCursor* a_pCursor)
{
    zSWindowClass& rClass = _GetClass();
    rClass.m_pCursor = a_pCursor;
    if (a_pCursor != nullptr)
    {
        // Cursor files are not read here: the windows keep the arrow.
        zLOG_ERROR("Error setting windows cursor to {0}: {1}", a_pCursor->m_sFileName,
                   zCTStr<char>("cursor files cannot be shown on this platform"));
    }
    if (m_hWnd != nullptr && !rClass.m_bOffscreen)
    {
        ::XDefineCursor(rClass.m_pDisplay, _ToWindow(m_hWnd), rClass.m_hArrow);
        ::XFlush(rClass.m_pDisplay);
    }
}

zPlatform::zCustomCursor* zCWinRenderWindowImpl::GetDefaultCustomCursor()
{
    return _GetClass().m_pCursor;
}

void zCWinRenderWindowImpl::BringToFront()
{
    // Offscreen windows have no stacking order: only the focus moves.
    if (m_hWnd != nullptr && !_GetClass().m_bOffscreen)
    {
        ::XMapRaised(_GetClass().m_pDisplay, _ToWindow(m_hWnd));
        ::XSync(_GetClass().m_pDisplay, False);
    }
    SetFocus();
}

void zCWinRenderWindowImpl::SetWindowText(const zCTStr<char>& a_sText)
{
    m_sTitle = a_sText;
    if (m_hWnd == nullptr || _GetClass().m_bOffscreen)
        return;
    Display* pDisplay = _GetClass().m_pDisplay;
    ::XStoreName(pDisplay, _ToWindow(m_hWnd), m_sTitle.GetBuffer());
    ::XChangeProperty(pDisplay, _ToWindow(m_hWnd), _Atom("_NET_WM_NAME"), _Atom("UTF8_STRING"), 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(m_sTitle.GetBuffer()), int(m_sTitle.GetLength()));
    ::XFlush(pDisplay);
}

void zCWinRenderWindowImpl::SetFocus()
{
    if (m_hWnd == nullptr)
        return;
    zSWindowClass& rClass = _GetClass();
    if (rClass.m_bOffscreen)
    {
        rClass.m_hOffscreenFocus = m_hWnd;
        return;
    }
    ::XSetInputFocus(rClass.m_pDisplay, _ToWindow(m_hWnd), RevertToParent, CurrentTime);
    ::XSync(rClass.m_pDisplay, False);
}

bool zCWinRenderWindowImpl::HasFocus() const
{
    if (m_hWnd == nullptr)
        return false;
    const zSWindowClass& rClass = _GetClass();
    if (rClass.m_bOffscreen)
        return rClass.m_hOffscreenFocus == m_hWnd;
    Window hFocus = 0;
    int iRevert = 0;
    ::XGetInputFocus(rClass.m_pDisplay, &hFocus, &iRevert);
    return hFocus == _ToWindow(m_hWnd);
}

void zCWinRenderWindowImpl::SetMouseCapture(bool a_bCapture)
{
    if (m_hWnd == nullptr || a_bCapture == m_bMouseCaptured)
        return;
    zSWindowClass& rClass = _GetClass();
    if (!rClass.m_bOffscreen)
    {
        if (a_bCapture)
        {
            const int iGrab = ::XGrabPointer(rClass.m_pDisplay, _ToWindow(m_hWnd), False,
                                             ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                                             GrabModeAsync, 0, 0, CurrentTime);
            if (iGrab != GrabSuccess)
                return;
        }
        else
            ::XUngrabPointer(rClass.m_pDisplay, CurrentTime);
        ::XFlush(rClass.m_pDisplay);
    }
    m_bMouseCaptured = a_bCapture;
}

void zCWinRenderWindowImpl::SetCurrent(zCWinRenderWindowImpl* a_pImpl)
{
    _GetClass().m_pCurrent = a_pImpl;
}

bool zCWinRenderWindowImpl::IsCurrent(const zCWinRenderWindowImpl* a_pImpl)
{
    return _GetClass().m_pCurrent == a_pImpl;
}
