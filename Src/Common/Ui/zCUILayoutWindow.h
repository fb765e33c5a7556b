#pragma once

// A window that only arranges its children: no margins, nothing drawn of its own.

#include "Ui/zCUIWindow.h"

class zCUILayoutWindow : public zCUIWindow
{
    zMETA_CLASS(zCUILayoutWindow, zCUIWindow, 5736) public : zCUILayoutWindow() { SetMargins(0, 0, 0, 0); }
};
