#pragma once

// A window whose subtree is drawn through a render target of its own; the game
// UI layers are such windows.

#include "Ui/zCUIWindow.h"

class zCUIDeferredRenderWindow : public zCUIWindow
{
    zMETA_CLASS(zCUIDeferredRenderWindow, zCUIWindow, 211167767)
};
