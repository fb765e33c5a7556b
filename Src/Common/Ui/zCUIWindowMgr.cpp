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

// Windows and fonts come with the UI windows; until then the input ends here.
void zCUIWindowMgr::Update(const zSTime& /*a_rTime*/)
{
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
