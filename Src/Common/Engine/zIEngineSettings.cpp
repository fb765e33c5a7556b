#include "Engine/zIEngine.h"

zCTString<char> g_sEngineSettingsPath;

namespace
{
zCConfigFile& _GrabConfigFile()
{
    static zCConfigFile s_oFile;
    return s_oFile;
}
} // namespace

zCConfigFile& zIEngine::GrabEngineConfigFile()
{
    return _GrabConfigFile();
}

void zIEngine::_ReleaseEngineConfigFile()
{
}

void zIEngine::_ReadEngineSettings(const zCConfigFile& /*a_rFile*/)
{
}

void zIEngine::AddConfigFileCallback(const zTConfigFileCallback& a_rCall)
{
    m_vConfigFileCallbacks.AddCopy(a_rCall);
}

bool zIEngine::RemoveConfigFileCallback(const zTConfigFileCallback& /*a_rCall*/)
{
    return false;
}

void zIEngine::_InitInternalEngineSettings()
{
}

void zIEngine::_TerminateInternalEngineSettings()
{
}
