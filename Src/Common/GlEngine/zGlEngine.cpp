#include "GlEngine/zGlEngine.h"

#include "Render/zIRenderWindow.h"

void zGlEngine::StaticConstructor(zCMetaClass& /*a_rMetaClass*/)
{
}

zGlEngine::zGlEngine() = default;

zGlEngine::~zGlEngine() = default;

void zGlEngine::SetImRenderEnabled(bool a_bVal)
{
    m_bImRender = a_bVal;
    OnDebugRenderingToggled();
}

zWindows::zTWindowHandle zGlEngine::GetMainWindowHandle() const
{
    zIRenderWindow* pMain = GetMainRenderWindow();
    return pMain != nullptr ? pMain->GetNativeHandle() : nullptr;
}

void zGlEngine::OnBeforeModulesInitialization()
{
}

void zGlEngine::OnAfterModulesShutDown()
{
}

void zGlEngine::OnAfterModulesInitialization()
{
}

void zGlEngine::OnBeforeModulesShutDown()
{
}

void zGlEngine::OnInitializeGraphics()
{
    _CreateMainRenderWindow();
}

bool zGlEngine::Update(const zSTime& a_rTime)
{
    if (m_bStopRequested)
        return false;
    _PumpMessages();
    const bool bResult = zIEngine::Update(a_rTime);
    _PresentRenderWindows();
    return bResult;
}

void zGlEngine::_ReadGlEngineSettings(const zCConfigFile& /*a_rFile*/)
{
}
