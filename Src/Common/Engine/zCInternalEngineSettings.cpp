#include "Engine/zCInternalEngineSettings.h"

zCInternalEngineSettings::zCInternalEngineSettings()
{
    Reset();
}

zCInternalEngineSettings::zCInternalEngineSettings(const zCInternalEngineSettings& a_rOther)
    : m_bEnableAll(a_rOther.m_bEnableAll), m_bShowBuild(a_rOther.m_bShowBuild), m_bShowFps(a_rOther.m_bShowFps),
      m_uFpsWarnLimit(a_rOther.m_uFpsWarnLimit), m_uFpsErrorLimit(a_rOther.m_uFpsErrorLimit),
      m_bShowGraphicsInfos(a_rOther.m_bShowGraphicsInfos),
      m_bShowSectorizationInfos(a_rOther.m_bShowSectorizationInfos), m_bShowUser(a_rOther.m_bShowUser),
      m_bShowCameraContext(a_rOther.m_bShowCameraContext), m_bShowEntityCount(a_rOther.m_bShowEntityCount),
      m_bCheatsAllowed(a_rOther.m_bCheatsAllowed), m_sBuildLabel(a_rOther.m_sBuildLabel),
      m_vsAssertUrls(a_rOther.m_vsAssertUrls), m_vsBuildInfoUrls(a_rOther.m_vsBuildInfoUrls)
{
}

zCInternalEngineSettings::~zCInternalEngineSettings() = default;

void zCInternalEngineSettings::Reset()
{
    m_bEnableAll = false;
    m_bShowBuild = false;
    m_bShowFps = false;
    m_uFpsWarnLimit = 30;
    m_uFpsErrorLimit = 15;
    m_bShowGraphicsInfos = false;
    m_bShowSectorizationInfos = false;
    m_bShowUser = false;
    m_bShowCameraContext = false;
    m_bShowEntityCount = false;
    m_bCheatsAllowed = false;
    m_sBuildLabel.Clear();
    m_vsAssertUrls.Clear();
    m_vsBuildInfoUrls.Clear();
}

zCStatus zCInternalEngineSettings::Load()
{
    return zCStatus::Success();
}

zCStatus zCInternalEngineSettings::LoadFile(const zCTStr<char>& /*a_sPath*/)
{
    return zCStatus::Success();
}
