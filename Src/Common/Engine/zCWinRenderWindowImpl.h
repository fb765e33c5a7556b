#pragma once

// The native half of a render window: the window of class "CorvaneWndClass" with
// the styles its mode needs, the display-mode change of a full-screen window,
// the choice of the OpenGL framebuffer configuration, and the small window
// operations a render window needs (sizes, margins, position, cursor, title,
// focus, capture). The OpenGL render window holds one and builds its context on
// the configuration chosen here.
//
// With an X11 display (DISPLAY set) the window is a real X11 window and the
// configuration an EGL config matching its visual. Without one the window is
// offscreen: a rectangle of the requested size on one virtual monitor of
// 1280 x 720, without frame, that receives injected input, and the configuration
// is asked of surfaceless EGL.

#include "Kernel/zCTString.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"
#include "Math/zCInt2.h"
#include "Math/zCUInt2.h"

// The framebuffer configuration asked for, and after a successful choice what
// the system gave.
struct zSPixelFormatDesc
{
    zUInt16 m_uSize = 40;
    zUInt16 m_uVersion = 1;
    // Draw to window, OpenGL, double buffer; RGBA of 8 bits each, 16 depth bits.
    zUInt32 m_uFlags = 0x25;
    zUInt8 m_uColorBits = 32;
    zUInt8 m_uRedBits = 8;
    zUInt8 m_uGreenBits = 8;
    zUInt8 m_uBlueBits = 8;
    zUInt8 m_uAlphaBits = 8;
    zUInt8 m_uDepthBits = 16;
    zUInt8 m_uStencilBits = 0;
    // The chosen EGL config's id and its native visual (0 offscreen).
    zInt32 m_iConfigId = 0;
    zInt32 m_iNativeVisualId = 0;
};

class zCWinRenderWindowImpl
{
public:
    static constexpr const char* c_szClassName = "CorvaneWndClass";
    static constexpr zUInt32 c_uOffscreenWidth = 1280;
    static constexpr zUInt32 c_uOffscreenHeight = 720;

    zCWinRenderWindowImpl() = default;
    // A window still open is destroyed.
    ~zCWinRenderWindowImpl();
    zCWinRenderWindowImpl(const zCWinRenderWindowImpl&) = delete;
    zCWinRenderWindowImpl& operator=(const zCWinRenderWindowImpl&) = delete;

    // Leaves the object without a window when the class cannot be registered, the
    // window cannot be made or no framebuffer configuration fits; the owner checks
    // GetWindowHandle. An unsupported full-screen mode is told in a message box and
    // the window is made windowed. A_iUnused is not used.
    void WinCreateWindow(const zCTStr<char>& a_sCaption, zInt32 a_iX, zInt32 a_iY, zInt32 a_iRequiredWidth,
                         zInt32 a_iRequiredHeight, zInt32 a_iUnused, bool a_bFullScreen, bool a_bChangeDisplayMode,
                         const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable, bool a_bOwnedByMainWindow);
    // True when a window was destroyed.
    bool WinDestroyWindow();

    void SetPixelSize(const zCUInt2& a_ru2Size);
    zCUInt2 GetPixelSize() const;
    // From the outer rectangle's left-top corner to the client area's, and from
    // the client area's right-bottom corner to the outer rectangle's.
    void GetOuterMargins(zCUInt2& a_ru2TopLeft, zCUInt2& a_ru2BottomRight) const;
    void SetOuterScreenPos(const zCInt2& a_ri2Pos);
    zCInt2 GetOuterScreenPos() const;
    zCUInt2 GetOuterSize() const;
    // Null: the standard arrow.
    void SetDefaultCustomCursor(zPlatform::zCustomCursor* a_pCursor);
    static zPlatform::zCustomCursor* GetDefaultCustomCursor();
    void BringToFront();
    void SetWindowText(const zCTStr<char>& a_sText);
    const zCTString<char>& GetWindowText() const { return m_sTitle; }
    void SetFocus();
    void SetMouseCapture(bool a_bCapture);
    bool HasMouseCapture() const { return m_bMouseCaptured; }
    bool HasFocus() const;
    bool IsFullScreenPopup() const { return m_bPopup; }

    zWindows::zTWindowHandle GetWindowHandle() const { return m_hWnd; }
    // The EGL display the framebuffer configuration belongs to.
    void* GetDeviceContext() const { return m_hDc; }
    // The chosen EGL config.
    void* GetConfig() const { return m_pConfig; }
    zPtrInt GetOldProc() const { return m_uOldProc; }
    void SetOldProc(zPtrInt a_uProc) { m_uOldProc = a_uProc; }

    // The size of a display: the X11 screen, or the virtual monitor offscreen.
    // False for a device that does not exist (an empty name is the default one).
    static bool GetDisplaySize(const zCTStr<char>& a_sDisplayDeviceName, zCUInt2& a_ru2Size);
    // Only a mode the display already has can be set here: no other is offered.
    static bool ChangeDisplayMode(const zCTStr<char>& a_sDisplayDeviceName, zUInt32 a_uWidth, zUInt32 a_uHeight,
                                  zUInt32 a_uBitsPerPixel);
    static bool IsOffscreen();
    static const zSPixelFormatDesc& GetPixelFormatDesc();
    // The X11 display connection of the windows, null offscreen.
    static void* GetNativeDisplay();

    static void SetCurrent(zCWinRenderWindowImpl* a_pImpl);
    static bool IsCurrent(const zCWinRenderWindowImpl* a_pImpl);

private:
    bool _ChoosePixelFormat();
    void _ReleaseDeviceContext();
    void _GetOuterRect(zCInt2& a_ri2Pos, zCUInt2& a_ru2Size) const;
    // The X11 window that the window manager put around the window, else the window.
    zUInt64 _GetFrame() const;

    zPtrInt m_uOldProc = 0;
    zWindows::zTWindowHandle m_hWnd = nullptr;
    void* m_hDc = nullptr;
    void* m_pConfig = nullptr;
    zCTString<char> m_sTitle;
    // Offscreen: the client rectangle on the virtual monitor.
    zCInt2 m_i2OffscreenPos;
    zCUInt2 m_u2OffscreenSize;
    bool m_bPopup = false;
    bool m_bMouseCaptured = false;
};
