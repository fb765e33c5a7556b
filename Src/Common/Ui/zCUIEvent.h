#pragma once

// The event a UI window hands to its handlers; it names the window it comes from.

class zCUIMenu;

class zCUIEvent
{
public:
    explicit zCUIEvent(zCUIMenu& a_rMenu) : m_pMenu(&a_rMenu) {}

    zCUIMenu& GetMenu() const { return *m_pMenu; }

private:
    zCUIMenu* m_pMenu;
};
