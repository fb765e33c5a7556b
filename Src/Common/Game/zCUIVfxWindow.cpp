#include "Game/zCUIVfxWindow.h"

zCUIVfxWindow::zCUIVfxWindow()
{
    SetMargins(0, 0, 0, 0);
}
