#pragma once

// The UI window manager: one object, created by the engine after its modules
// started and destroyed at shutdown. It receives the frame time and the mouse,
// character and key input the engine hands to the UI, and owns the desktops.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zSTime.h"
#include "Math/zCInt2.h"

class zCUIWindow;

// The mouse as the UI sees it in one frame.
struct zSUIMouseState
{
    enum EButton : zUInt32
    {
        Left,
        Right,
        Middle,
        Back,
        Forward,
        _ButtonCount
    };

    bool m_abHeld[_ButtonCount] = {};
    bool m_abJustPressed[_ButtonCount] = {};
    bool m_abJustReleased[_ButtonCount] = {};
    bool m_bLeftDoubleClick = false;
    bool m_bRightDoubleClick = false;
    // +1 up, -1 down, 0 none.
    zInt32 m_iWheel = 0;
};

class zCUIWindowMgr : public zCTSingleton<zCUIWindowMgr>
{
public:
    zCUIWindowMgr();
    virtual ~zCUIWindowMgr();
    zCUIWindowMgr(const zCUIWindowMgr&) = delete;
    zCUIWindowMgr& operator=(const zCUIWindowMgr&) = delete;

    virtual void Update(const zSTime& a_rTime);
    // The mouse over the UI root of one render window.
    virtual void _InjectMouseInformation(zCUIWindow* a_pRoot, const zCInt2& a_ri2MousePos,
                                         const zSUIMouseState& a_rState);
    virtual void _InjectCharEvent(zUInt32 a_uKeyCode, wchar_t a_cChar);
    virtual void _InjectKeyEvent(zUInt32 a_uKey, bool a_bDown);
    virtual void _LoadFonts();
    virtual void DestroyDesktops();
};
