#pragma once

// The zone a group of navigables is registered with: it keeps the current
// selection.

#include "Ui/zCUIWindow.h"

class zCUINavigable;

class zCUINavigableZone : public zCUIWindow
{
    zMETA_CLASS(zCUINavigableZone, zCUIWindow, 257004346) public : zCUINavigable* m_pCurrent = nullptr;
};
