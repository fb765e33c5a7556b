#pragma once

// The one owner of the render windows of the process. The first window added is
// the main window; native handles find their windows again.

#include "Kernel/zCTString.h"
#include "Kernel/zWindows.h"
#include "Math/zCUInt2.h"

class zIRenderWindow;
class zIRenderWindowMgr;
class zCUIWindowMgr;

// Recorded by the constructor; null when no manager exists.
extern zIRenderWindowMgr* g_pSingleRenderWindowMgr;

class zIRenderWindowMgr
{
public:
    // Asserts that no other manager exists.
    zIRenderWindowMgr();
    virtual ~zIRenderWindowMgr();
    zIRenderWindowMgr(const zIRenderWindowMgr&) = delete;
    zIRenderWindowMgr& operator=(const zIRenderWindowMgr&) = delete;

    virtual zIRenderWindow* AddRenderWindow(zCUIWindowMgr* a_pWindowMgr, const zCUInt2& a_ru2Size, bool a_bFullScreen,
                                            const zCTStr<char>& a_sDisplayDeviceName, bool a_bResizable,
                                            bool a_bOwnedByMainWindow) = 0;
    virtual void RemoveRenderWindow(zIRenderWindow& a_rWnd) = 0;
    // Removed at the end of the next input dispatch.
    virtual void AsyncRemoveRenderWindow(zIRenderWindow& a_rWnd) = 0;
    virtual zUInt GetRenderWindowCount() const = 0;
    virtual zIRenderWindow* GetMainRenderWindow() const = 0;
    virtual zIRenderWindow* FindRenderWindow(zWindows::zTWindowHandle a_hWnd) const = 0;
};
