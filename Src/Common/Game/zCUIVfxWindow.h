#pragma once

// A UI window that plays a visual effect in a scene graph of its own. The
// effect's settings are not owned; the playing comes with the visual effects.

#include "Ui/zCUIWindow.h"

class zCScheduledVfxSettings;

class zCUIVfxWindow : public zCUIWindow
{
    zMETA_CLASS(zCUIVfxWindow, zCUIWindow, 263736416) public :
        // No margins, as the plain 2D element windows.
        zCUIVfxWindow();

    zCScheduledVfxSettings* m_pSettings = nullptr;
};
