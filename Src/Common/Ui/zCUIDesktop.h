#pragma once

// The desktop of the tool UI: it shows the menus opened on it, owns them until
// they close, and carries the editor's request to refresh its property view.
// Without a display, the user's choice is given to CloseMenu.

#include "Kernel/zCTVector.h"
#include "Ui/zCUIMenu.h"

class zCUIDesktop
{
public:
    zCUIDesktop() = default;
    zCUIDesktop(const zCUIDesktop&) = delete;
    zCUIDesktop& operator=(const zCUIDesktop&) = delete;
    ~zCUIDesktop();

    static zCUIDesktop& GetSingle();

    // Takes the menu; it stays open until CloseMenu.
    void OpenMenu(zCUIMenu& a_rMenu);
    // Closes and deletes the menu with a row chosen (zCUIMenu::c_uNoItem for none);
    // false when the menu is not open here.
    bool CloseMenu(zCUIMenu& a_rMenu, zUInt a_uChosenItem);
    const zCTVector<zCUIMenu*>& GetOpenMenus() const { return m_vpOpenMenus; }

    void RefreshPropertyView() { ++m_uPropertyViewRefreshes; }
    zUInt GetPropertyViewRefreshCount() const { return m_uPropertyViewRefreshes; }

private:
    zCTVector<zCUIMenu*> m_vpOpenMenus;
    zUInt m_uPropertyViewRefreshes = 0;
};
