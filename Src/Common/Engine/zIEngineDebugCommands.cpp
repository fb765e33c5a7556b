#include "Engine/zIEngine.h"

void zIEngine::RegisterDebugCommands()
{
}

void zIEngine::UnregisterDebugCommands()
{
}

void zIEngine::SetSlowMode(bool a_bVal)
{
    m_bSlowMode = a_bVal;
}

bool zIEngine::ToggleSlowMode()
{
    SetSlowMode(!m_bSlowMode);
    return m_bSlowMode;
}

bool zIEngine::ToggleLowFps()
{
    m_bSimulateLowFps = !m_bSimulateLowFps;
    return m_bSimulateLowFps;
}

bool zIEngine::ToggleImRender()
{
    m_bImRender = !m_bImRender;
    return m_bImRender;
}

void zIEngine::SetWatermarksAllowed(bool /*a_bVal*/)
{
}

void zIEngine::RefreshWatermarks()
{
}

void zIEngine::_UpdateFpsWatermark()
{
}

void zIEngine::_PlaceWatermarks()
{
}
