#pragma once

// The OpenGL render window: a native window (zCWinRenderWindowImpl) centred on
// its display, whose framebuffer configuration the OpenGL context will use. Its
// events (size, focus, mouse position, close requests) are read by PumpMessages
// once a frame. Offscreen it receives only what is injected.

#include "Engine/zCWinRenderWindowImpl.h"
#include "Render/zIRenderWindow.h"

class zCGlRenderWindow : public zIRenderWindow
{
public:
    explicit zCGlRenderWindow(zCUIWindowMgr* a_pWindowMgr) : m_pWindowMgr(a_pWindowMgr) {}
    ~zCGlRenderWindow() override;

    // A null size is the display's size. A full-screen window covers its display
    // from its left-top corner; any other is centred on it. False when no window
    // could be made (the native window tells why).
    bool Create(const zCTStr<char>& a_sTitle, const zCUInt2& a_ru2Size, bool a_bFullScreen,
                const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable, bool a_bOwnedByMainWindow);
    void Destroy();

    void SetTitle(const zCTStr<char>& a_sTitle) override { m_oImpl.SetWindowText(a_sTitle); }
    zWindows::zTWindowHandle GetNativeHandle() const override { return m_oImpl.GetWindowHandle(); }

    const zCWinRenderWindowImpl& GetImpl() const { return m_oImpl; }
    zCWinRenderWindowImpl& GrabImpl() { return m_oImpl; }
    zCUIWindowMgr* GetWindowMgr() const { return m_pWindowMgr; }

    // The user asked the window to close (its close button, or SIGTERM or SIGINT
    // for the main window); cleared by the reader.
    bool IsCloseRequested() const { return m_bCloseRequested; }
    void _SetCloseRequested(bool a_bVal) { m_bCloseRequested = a_bVal; }

    // Reads the pending events of every window: sizes, focus, mouse positions
    // and close requests.
    static void PumpMessages();
    // SIGTERM and SIGINT become the main window's close request.
    static void InstallCloseSignals();
    // Whether a window of the process has the keyboard focus.
    static bool IsApplicationActive();

private:
    void _RefreshFromImpl();

    zCWinRenderWindowImpl m_oImpl;
    zCUIWindowMgr* m_pWindowMgr = nullptr;
    bool m_bCloseRequested = false;
};
