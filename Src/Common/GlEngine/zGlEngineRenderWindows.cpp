#include "GlEngine/zGlEngine.h"

// Placeholders until the OpenGL render window exists.

zIRenderWindow* zGlEngine::CreatePlatformRenderWindow(zCUIWindowMgr* /*a_pWindowMgr*/, const zCUInt2& /*a_ru2Size*/,
                                                      bool /*a_bFullScreen*/,
                                                      const zCTStr<char>& /*a_sDisplayDeviceName*/,
                                                      bool /*a_bResizable*/, bool /*a_bOwnedByMainWindow*/)
{
    return nullptr;
}

void zGlEngine::DestroyPlatformRenderWindow(zIRenderWindow& /*a_rWnd*/)
{
}

void zGlEngine::_CreateMainRenderWindow()
{
}

void zGlEngine::_PumpMessages()
{
}

void zGlEngine::_PresentRenderWindows()
{
}

bool zGlEngine::_IsApplicationActive()
{
    return true;
}
