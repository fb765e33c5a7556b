#pragma once

// The render settings section of the application settings: as far as the game
// base asks, the display devices the main window may open on.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

class zCRenderApplicationSettingsSection
{
public:
    // The device names; entry 0 is the default monitor. Without a display there
    // is one virtual monitor.
    static zCTVector<zCTString<char>> EnumerateMonitors();
};
