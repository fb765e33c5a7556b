#pragma once

// The UI window manager: one object, created by the engine after its modules
// started and destroyed at shutdown. It receives the frame time and the mouse,
// character and key input the engine hands to the UI, and owns the desktops.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTVector.h"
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

    // Moves the windows' fades, then deletes the windows queued for deletion.
    virtual void Update(const zSTime& a_rTime);
    // The mouse over the UI root of one render window.
    virtual void _InjectMouseInformation(zCUIWindow* a_pRoot, const zCInt2& a_ri2MousePos,
                                         const zSUIMouseState& a_rState);
    virtual void _InjectCharEvent(zUInt32 a_uKeyCode, wchar_t a_cChar);
    virtual void _InjectKeyEvent(zUInt32 a_uKey, bool a_bDown);
    virtual void _LoadFonts();
    // Destroys every root window with its tree.
    virtual void DestroyDesktops();

    // A new root window of that size, owned by the manager; the first one is the
    // main render window's.
    zCUIWindow& CreateDesktop(const zCInt2& a_ri2Size);
    zCUIWindow* GetFirstRootWindow() const { return m_vpRootWindows.IsEmpty() ? nullptr : m_vpRootWindows[0]; }
    const zCTVector<zCUIWindow*>& GetRootWindows() const { return m_vpRootWindows; }
    // The first root window of the manager; null without a manager or a desktop.
    static zCUIWindow* FindFirstRootWindow() { return HasSingle() ? GetSingle().GetFirstRootWindow() : nullptr; }

    // The modal windows, the top one last; while one is shown the game states
    // below count as focused.
    void PushModal(zCUIWindow& a_rWindow) { m_vpModalStack.AddCopy(&a_rWindow); }
    bool PopModal(zCUIWindow& a_rWindow);
    bool HasTopModal() const { return !m_vpModalStack.IsEmpty(); }

    // The window that receives key and character events.
    zCUIWindow* GetFocusWindow() const { return m_pFocusWindow; }
    // The old focus window hears that it lost the focus, then the new one that it
    // gained it.
    void SetFocusWindow(zCUIWindow* a_pWindow);

    // Destroys and deletes the window at the end of this frame's update, so that
    // code still running on it in this frame finds it whole.
    void DelayDeleteWindow(zCUIWindow& a_rWindow);
    const zCTVector<zCUIWindow*>& GetDelayedDeletions() const { return m_vpDelayedDeletions; }

    // The windows whose fade has not reached its target: a window joins when a
    // fade starts, and leaves when the fade ends or the window is destroyed.
    void _AddFadingWindow(zCUIWindow& a_rWindow);
    void _RemoveFadingWindow(zCUIWindow& a_rWindow) { m_vpFadingWindows.Remove(&a_rWindow); }

private:
    // Destroys and deletes the queued windows, and those queued meanwhile.
    void _FlushDelayedDeletions();

    zCTVector<zCUIWindow*> m_vpRootWindows;
    zCTVector<zCUIWindow*> m_vpModalStack;
    zCTVector<zCUIWindow*> m_vpDelayedDeletions;
    zCTVector<zCUIWindow*> m_vpFadingWindows;
    zCUIWindow* m_pFocusWindow = nullptr;
};
