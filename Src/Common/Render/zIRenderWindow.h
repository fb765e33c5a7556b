#pragma once

// A window the engine renders into: its mouse position and the delta since the
// previous frame, its client size, focus, UI root and native handle. The platform
// back end derives from it and opens the real window.

#include "Kernel/zCTString.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"
#include "Math/zCInt2.h"
#include "Math/zCUInt2.h"

class zCUIWindow;
class zCUIWindowMgr;

class zIRenderWindow
{
public:
    zIRenderWindow() = default;
    virtual ~zIRenderWindow() = default;
    zIRenderWindow(const zIRenderWindow&) = delete;
    zIRenderWindow& operator=(const zIRenderWindow&) = delete;

    virtual void SetTitle(const zCTStr<char>& a_sTitle) = 0;
    virtual zWindows::zTWindowHandle GetNativeHandle() const = 0;
    // A long process of the platform: the window may redraw the loading progress.
    virtual void OnNotifyProcess(zPlatform::EProcessMsg::Type /*a_eMsg*/,
                                 const zPlatform::zSProcessNotifyData& /*a_rData*/)
    {
    }
    // At shutdown: the UI root goes back to the window manager, the render view
    // is destroyed.
    virtual void Release() {}

    const zCUInt2& GetClientSize() const { return m_u2ClientSize; }
    void _SetClientSize(const zCUInt2& a_ru2Size) { m_u2ClientSize = a_ru2Size; }
    const zCInt2& GetMousePos() const { return m_i2MousePos; }
    void SetMousePos(const zCInt2& a_ri2Pos) { m_i2MousePos = a_ri2Pos; }
    const zCInt2& GetPrevMousePos() const { return m_i2PrevMousePos; }
    const zCInt2& GetMouseDelta() const { return m_i2MouseDelta; }
    // Once a frame: the delta since the previous call.
    void UpdateMouseDelta()
    {
        m_i2MouseDelta = zCInt2(m_i2MousePos.m_iX - m_i2PrevMousePos.m_iX, m_i2MousePos.m_iY - m_i2PrevMousePos.m_iY);
        m_i2PrevMousePos = m_i2MousePos;
    }
    bool HasKeyboardFocus() const { return m_bHasKeyboardFocus; }
    void _SetKeyboardFocus(bool a_bVal) { m_bHasKeyboardFocus = a_bVal; }
    bool GetReceiveMouseOutside() const { return m_bReceiveMouseOutside; }
    void SetReceiveMouseOutside(bool a_bVal) { m_bReceiveMouseOutside = a_bVal; }
    zCUIWindow* GetUiRoot() const { return m_pUiRoot; }
    void _SetUiRoot(zCUIWindow* a_pRoot) { m_pUiRoot = a_pRoot; }

protected:
    zCInt2 m_i2MousePos{0, 0};
    zCInt2 m_i2PrevMousePos{0, 0};
    zCInt2 m_i2MouseDelta{0, 0};
    zCUInt2 m_u2ClientSize{0, 0};
    bool m_bHasKeyboardFocus = false;
    bool m_bReceiveMouseOutside = false;
    zCUIWindow* m_pUiRoot = nullptr;
};
