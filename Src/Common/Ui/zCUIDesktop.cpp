#include "Ui/zCUIDesktop.h"

zCUIDesktop::~zCUIDesktop()
{
    for (zUInt uIndex = 0; uIndex < m_vpOpenMenus.GetLength(); ++uIndex)
        delete m_vpOpenMenus[uIndex];
    m_vpOpenMenus.Clear();
}

zCUIDesktop& zCUIDesktop::GetSingle()
{
    static zCUIDesktop s_oDesktop;
    return s_oDesktop;
}

void zCUIDesktop::OpenMenu(zCUIMenu& a_rMenu)
{
    zCUIMenu* pMenu = &a_rMenu;
    zASSERT(m_vpOpenMenus.Contains(pMenu) == false);
    if (!m_vpOpenMenus.Contains(pMenu))
        m_vpOpenMenus.AddCopy(pMenu);
}

bool zCUIDesktop::CloseMenu(zCUIMenu& a_rMenu, zUInt a_uChosenItem)
{
    zCUIMenu* pMenu = &a_rMenu;
    if (!m_vpOpenMenus.Remove(pMenu))
        return false;
    pMenu->_Close(a_uChosenItem);
    delete pMenu;
    return true;
}
