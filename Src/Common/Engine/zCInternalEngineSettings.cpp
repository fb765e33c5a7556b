#include "Engine/zCInternalEngineSettings.h"

#include "Files/zCConfigFile.h"
#include "Files/zFile.h"
#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Resource/zCArchiveManager.h"

namespace
{
void _ReadBool(const zCConfigFile& a_rFile, const char* a_szSection, const char* a_szEntry, bool& a_rbValue)
{
    _zSilentErrorOnFailure(a_rFile.ReadBool(a_szSection, a_szEntry, a_rbValue));
}

void _ReadUInt(const zCConfigFile& a_rFile, const char* a_szSection, const char* a_szEntry, zUInt32& a_ruValue)
{
    _zSilentErrorOnFailure(a_rFile.ReadUInt(a_szSection, a_szEntry, a_ruValue));
}

// Emptied first, also when the entry is missing; each run between commas is one
// element, empty runs skipped and nothing trimmed.
void _ReadList(const zCConfigFile& a_rFile, const char* a_szSection, const char* a_szEntry,
               zCTVector<zCTString<char>>& a_rvsOut)
{
    a_rvsOut.Clear();
    zCTString<char> sValue;
    if (!_zSilentErrorOnFailure(a_rFile.ReadString(a_szSection, a_szEntry, sValue)))
        return;
    zCInternalEngineSettings::SplitList(sValue, a_rvsOut);
}
} // namespace

zCInternalEngineSettings::zCInternalEngineSettings()
{
    Reset();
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

void zCInternalEngineSettings::SplitList(const zCTStr<char>& a_sText, zCTVector<zCTString<char>>& a_rvsOut)
{
    const char* const szText = a_sText.GetBuffer();
    const zUInt uLength = a_sText.GetLength();
    zUInt uStart = 0;
    for (zUInt uIndex = 0; uIndex <= uLength; ++uIndex)
    {
        if (uIndex < uLength && szText[uIndex] != ',')
            continue;
        if (uIndex > uStart)
            // A view of part of the text: not terminated.
            a_rvsOut.AddCopy(zCTString<char>(zCTStr<char>(szText + uStart, uIndex - uStart, 0, 0)));
        uStart = uIndex + 1;
    }
}

zCStatus zCInternalEngineSettings::Load()
{
    const zCTString<char>& sRootDir = zCArchiveManager::GetRootDirectory();
    if (sRootDir.IsEmpty()) [[unlikely]]
    {
        zAssertion::_Fail("sRootDir.IsNotEmpty()", "sRootDir.IsNotEmpty()", zCODE_REF);
        return _zStartError(zCODE_REF, "No resource root directory");
    }
    zCTString<char> sPath(sRootDir);
    sPath += "EngineSettingsInternal.ini";
    return LoadFile(sPath);
}

zCStatus zCInternalEngineSettings::LoadFile(const zCTStr<char>& a_sPath)
{
    if (!zFile::GetFileExists(a_sPath))
        return _zStartError(zCODE_REF, zCTString<char>("Internal engine settings file not found at '{}'", a_sPath));
    zCConfigFile oFile;
    if (oFile.Open(a_sPath).IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Error opening internal engine settings file at '{}'", a_sPath));
    _ReadBool(oFile, "Watermark", "enableAll", m_bEnableAll);
    _ReadBool(oFile, "Watermark", "showBuild", m_bShowBuild);
    _ReadBool(oFile, "Watermark", "showFps", m_bShowFps);
    _ReadUInt(oFile, "Watermark", "fpsWarnLimit", m_uFpsWarnLimit);
    _ReadUInt(oFile, "Watermark", "fpsErrorLimit", m_uFpsErrorLimit);
    _ReadBool(oFile, "Watermark", "showGraphicsInfos", m_bShowGraphicsInfos);
    _ReadBool(oFile, "Watermark", "showSectorizationInfos", m_bShowSectorizationInfos);
    _ReadBool(oFile, "Watermark", "showUser", m_bShowUser);
    _ReadBool(oFile, "Watermark", "showCameraContext", m_bShowCameraContext);
    _ReadBool(oFile, "Watermark", "showEntityCount", m_bShowEntityCount);
    _ReadBool(oFile, "Cheats", "cheatsAllowed", m_bCheatsAllowed);
    _zSilentErrorOnFailure(oFile.ReadString("Build", "buildLabel", m_sBuildLabel));
    _ReadList(oFile, "Webhooks", "assertUrls", m_vsAssertUrls);
    _ReadList(oFile, "Webhooks", "buildInfoUrls", m_vsBuildInfoUrls);
    oFile.Close();
    return zSuccess;
}
