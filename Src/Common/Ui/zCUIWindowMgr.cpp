#include "Ui/zCUIWindowMgr.h"

#include "Ui/zCUIWindow.h"

zCUIWindowMgr::zCUIWindowMgr()
{
    SetAsSingle();
}

zCUIWindowMgr::~zCUIWindowMgr()
{
    DestroyDesktops();
    UnsetAsSingleIfSet();
}

void zCUIWindowMgr::Update(const zSTime& a_rTime)
{
    // Only the windows under a desktop move.
    for (zUInt uIndex = 0; uIndex < m_vpFadingWindows.GetLength();)
    {
        zCUIWindow& rWindow = *m_vpFadingWindows[uIndex];
        zCUIWindow* pRoot = &rWindow;
        while (pRoot->GetParent() != nullptr)
            pRoot = pRoot->GetParent();
        if (m_vpRootWindows.Contains(pRoot))
            rWindow.UpdateFade(a_rTime.m_fDeltaTime);
        if (rWindow.IsFading())
            ++uIndex;
        else
            m_vpFadingWindows.RemoveAt(uIndex);
    }
    _FlushDelayedDeletions();
}

void zCUIWindowMgr::_FlushDelayedDeletions()
{
    // In queue order. Deleting may queue more at the end, reached in the same
    // pass; a taken slot is emptied so that a new window at a freed address is
    // not mistaken for a queued one.
    for (zUInt uIndex = 0; uIndex < m_vpDelayedDeletions.GetLength(); ++uIndex)
    {
        zCUIWindow* pWindow = m_vpDelayedDeletions[uIndex];
        m_vpDelayedDeletions[uIndex] = nullptr;
        zCUIWindow::DestroyAndDelete(pWindow);
    }
    m_vpDelayedDeletions.Clear();
}

void zCUIWindowMgr::SetFocusWindow(zCUIWindow* a_pWindow)
{
    if (a_pWindow == m_pFocusWindow)
        return;
    zCUIWindow* pOld = m_pFocusWindow;
    m_pFocusWindow = a_pWindow;
    if (pOld != nullptr)
        pOld->OnFocusLost();
    if (a_pWindow != nullptr)
        a_pWindow->OnFocusGained();
}

void zCUIWindowMgr::_AddFadingWindow(zCUIWindow& a_rWindow)
{
    if (!m_vpFadingWindows.Contains(&a_rWindow))
        m_vpFadingWindows.AddCopy(&a_rWindow);
}

void zCUIWindowMgr::DelayDeleteWindow(zCUIWindow& a_rWindow)
{
    // A queued window leaves its parent now: its parent may die before the end of
    // the frame.
    if (zCUIWindow* pParent = a_rWindow.GetParent())
        pParent->RemoveChild(a_rWindow);
    if (!m_vpDelayedDeletions.Contains(&a_rWindow))
        m_vpDelayedDeletions.AddCopy(&a_rWindow);
}

void zCUIWindowMgr::_InjectMouseInformation(zCUIWindow* /*a_pRoot*/, const zCInt2& /*a_ri2MousePos*/,
                                            const zSUIMouseState& /*a_rState*/)
{
}

void zCUIWindowMgr::_InjectCharEvent(zUInt32 /*a_uKeyCode*/, wchar_t /*a_cChar*/)
{
}

void zCUIWindowMgr::_InjectKeyEvent(zUInt32 /*a_uKey*/, bool /*a_bDown*/)
{
}

void zCUIWindowMgr::_LoadFonts()
{
}

void zCUIWindowMgr::DestroyDesktops()
{
    m_vpModalStack.Clear();
    _FlushDelayedDeletions();
    while (!m_vpRootWindows.IsEmpty())
    {
        zCUIWindow* pRoot = m_vpRootWindows[m_vpRootWindows.GetLength() - 1];
        m_vpRootWindows.RemoveAt(m_vpRootWindows.GetLength() - 1);
        zCUIWindow::DestroyAndDelete(pRoot);
    }
}

zCUIWindow& zCUIWindowMgr::CreateDesktop(const zCInt2& a_ri2Size)
{
    zCUIWindow* pRoot = new zCUIWindow;
    pRoot->SetMargins(0, 0, 0, 0);
    pRoot->SetSize(a_ri2Size);
    m_vpRootWindows.AddCopy(pRoot);
    return *pRoot;
}

bool zCUIWindowMgr::PopModal(zCUIWindow& a_rWindow)
{
    for (zUInt uIndex = m_vpModalStack.GetLength(); uIndex-- > 0;)
        if (m_vpModalStack[uIndex] == &a_rWindow)
        {
            m_vpModalStack.RemoveAt(uIndex);
            return true;
        }
    return false;
}
