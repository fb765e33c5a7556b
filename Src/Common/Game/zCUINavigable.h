#pragma once

// A window the navigable game UI moves between: its zone, its four resolved
// neighbours (found by their identifiers) and the clicks it hears. The navigation
// itself comes with the navigable UI; here is what the game folder's screens
// hold of it.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTString.h"
#include "Ui/zCUIWindow.h"

class zCUINavigableZone;

class zCUINavigable : public zCUIWindow
{
    zMETA_CLASS(zCUINavigable, zCUIWindow, 256136032) public :
        // Navigables draw no inner margin.
        zCUINavigable();

    // The click handler, when one is bound; none does nothing.
    void Click();

    bool m_bClickOnPress = false;
    zCUINavigableZone* m_pNavZone = nullptr;
    zCUINavigable* m_pNavUp = nullptr;
    zCUINavigable* m_pNavDown = nullptr;
    zCUINavigable* m_pNavLeft = nullptr;
    zCUINavigable* m_pNavRight = nullptr;
    zCTString<char> m_sNavUpId;
    zCTString<char> m_sNavDownId;
    zCTString<char> m_sNavLeftId;
    zCTString<char> m_sNavRightId;
    zCTCall1<zCUINavigable&, void> m_oOnClick;
};
