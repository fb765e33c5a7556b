#include "Engine/zIEngine.h"

#include "Files/zCFileDateChecker.h"
#include "Files/zFile.h"
#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"

#include <cstring>

zCTString<char> g_sEngineSettingsPath;

namespace
{
// The engine configuration file and the checker that watches its date.
zCConfigFile& _GrabConfigFile()
{
    static zCConfigFile s_oFile;
    return s_oFile;
}

zCFileDateChecker& _GrabDateChecker()
{
    static zCFileDateChecker s_oChecker(1);
    return s_oChecker;
}

// A failed read keeps the value; the error goes without a line.
template <class T>
void _Read(zCStatus (zCConfigFile::*a_pfRead)(const char*, const char*, T&) const, const zCConfigFile& a_rFile,
           const char* a_szSection, const char* a_szEntry, T& a_rtValue)
{
    _zSilentErrorOnFailure((a_rFile.*a_pfRead)(a_szSection, a_szEntry, a_rtValue));
}

// Three floats "%f %f %f"; all three or none are taken.
void _ReadVec3(const zCConfigFile& a_rFile, const char* a_szEntry, zCVec3& a_rv3Out)
{
    float afValue[3] = {a_rv3Out.m_fX, a_rv3Out.m_fY, a_rv3Out.m_fZ};
    if (_zSilentErrorOnFailure(
            a_rFile._ReadType("ParticleEmitterSettings", a_szEntry, "%f %f %f", &afValue[0], &afValue[1], &afValue[2])))
        a_rv3Out = zCVec3(afValue[0], afValue[1], afValue[2]);
}

constexpr const char* c_aszShapeTypes[] = {"None", "Box", "Cone", "Cylinder", "Point", "Hemisphere", "Sphere"};
} // namespace

zCFileDateChecker& zIEngine::_GrabEngineConfigDateChecker()
{
    return _GrabDateChecker();
}

zCConfigFile& zIEngine::GrabEngineConfigFile()
{
    zCConfigFile& rFile = _GrabConfigFile();
    zCFileDateChecker& rChecker = _GrabDateChecker();
    const zCTString<char>& sRoot = zCArchiveManager::GetRootDirectory();
    if (sRoot.IsEmpty()) [[unlikely]]
    {
        zAssertion::_Fail("zCArchiveManager::GetSingle().GetRootDirectory().IsNotEmpty()",
                          "zCArchiveManager::GetSingle().GetRootDirectory().IsNotEmpty()", zCODE_REF);
        return rFile;
    }
    if (g_sEngineSettingsPath.IsEmpty())
    {
        g_sEngineSettingsPath = sRoot;
        g_sEngineSettingsPath += "EngineSettings.ini";
        if (zFile::GetFileExists(g_sEngineSettingsPath))
            rChecker.SetPath(g_sEngineSettingsPath, false);
    }
    bool bReload = false;
    if (rChecker.GetPath().IsNotEmpty() && rChecker.IsModified() && rFile.IsOpen())
    {
        rFile.Close();
        bReload = true;
    }
    if (rFile.IsOpen())
        return rFile;
    if (!_zSilentErrorOnFailure(rFile.Open(g_sEngineSettingsPath)))
        return rFile;
    if (bReload)
    {
        // A reader may add or remove readers: the list is walked from a copy.
        const zCTVector<zTConfigFileCallback> vCallbacks(m_vConfigFileCallbacks);
        for (zUInt uIndex = 0; uIndex < vCallbacks.GetLength(); ++uIndex)
            vCallbacks[uIndex].Call(rFile);
    }
    return rFile;
}

void zIEngine::_ReleaseEngineConfigFile()
{
    zCFileDateChecker& rChecker = _GrabDateChecker();
    if (rChecker.GetPath().IsNotEmpty())
        rChecker.Clear();
    zCConfigFile& rFile = _GrabConfigFile();
    if (rFile.IsOpen())
        rFile.Close();
    g_sEngineSettingsPath.Clear();
}

void zIEngine::_AssertConfigFileReleased() const
{
    zASSERT_MSG(g_sEngineSettingsPath.IsEmpty(), g_sEngineSettingsPath.GetBuffer());
    zASSERT_MSG(!_GrabConfigFile().IsOpen(), "EngineSettings.ini");
    zASSERT_MSG(_GrabDateChecker().GetPath().IsEmpty(), _GrabDateChecker().GetPath().GetBuffer());
}

void zIEngine::_ReadEngineSettings(const zCConfigFile& a_rFile)
{
    _Read(&zCConfigFile::ReadUInt, a_rFile, "Render", "LowFPS", m_uLowFps);
    _Read(&zCConfigFile::ReadUInt, a_rFile, "Render", "SlowMode", m_uSlowModeDivisor);
    // A divisor of 0 would divide the frame time by zero: it stands for 1.
    if (m_uSlowModeDivisor == 0)
        m_uSlowModeDivisor = 1;
    _Read(&zCConfigFile::ReadBool, a_rFile, "Render", "ShowLoadingProgress", ms_bShowLoadingProgress);
    _Read(&zCConfigFile::ReadBool, a_rFile, "Render", "RunIfNoFocus", ms_bRunIfNoFocus);
    _Read(&zCConfigFile::ReadBool, a_rFile, "Render", "LastFrameLensFlareQuery", ms_bLastFrameLensFlareQuery);
    _Read(&zCConfigFile::ReadBool, a_rFile, "Render", "VSync", ms_bVSync);
    _Read(&zCConfigFile::ReadBool, a_rFile, "Render", "SimulateLowFps", m_bSimulateLowFps);
    _Read(&zCConfigFile::ReadUInt, a_rFile, "Render", "ShadowMapSize", ms_uShadowMapSize);
    _Read(&zCConfigFile::ReadUInt, a_rFile, "Render", "FpsIfNoFocus", ms_uFpsIfNoFocus);
    if (ms_uFpsIfNoFocus == 0)
        ms_uFpsIfNoFocus = 1;
    _Read(&zCConfigFile::ReadBool, a_rFile, "Render", "GlobalInstantiation", ms_bGlobalInstantiation);
    _Read(&zCConfigFile::ReadUInt, a_rFile, "Render", "GlobalInstantiationMinInstance",
          ms_uGlobalInstantiationMinInstance);
    _Read(&zCConfigFile::ReadBool, a_rFile, "Input", "WindowsPadDriverHid", ms_bWindowsPadDriverHid);

    if (zCLogChannel::zCGlobalList* pChannels = zCLogChannel::GetBuiltGlobalList())
        for (zCLogChannel* pChannel = pChannels->Begin(); pChannel != pChannels->End();
             pChannel = pChannels->Next(pChannel))
        {
            bool bActive = pChannel->IsActive();
            if (_zSilentErrorOnFailure(a_rFile.ReadBool("LogChannel", pChannel->GetName().GetBuffer(), bActive)))
                pChannel->SetActive(bActive);
        }

    zSParticleEmitterDefaults& rDefaults = ms_oParticleEmitterDefaults;
    float afLifeTime[2] = {rDefaults.m_fLifeTimeMin, rDefaults.m_fLifeTimeMax};
    if (_zSilentErrorOnFailure(
            a_rFile._ReadType("ParticleEmitterSettings", "DefaultLifeTime", "%f %f", &afLifeTime[0], &afLifeTime[1])))
    {
        // Outside data: a minimum above the maximum is said and the interval kept.
        if (!(afLifeTime[0] <= afLifeTime[1]))
            zLOG_WARN("DefaultLifeTime minimum {0} exceeds its maximum {1}: the default life time is kept",
                      afLifeTime[0], afLifeTime[1]);
        else
        {
            rDefaults.m_fLifeTimeMin = afLifeTime[0];
            rDefaults.m_fLifeTimeMax = afLifeTime[1];
        }
    }
    _Read(&zCConfigFile::ReadBool, a_rFile, "ParticleEmitterSettings", "DefaultInfiniteLifeTime",
          rDefaults.m_bInfiniteLifeTime);
    _Read(&zCConfigFile::ReadFloat, a_rFile, "ParticleEmitterSettings", "DefaultEmissionRate",
          rDefaults.m_fEmissionRate);
    _Read(&zCConfigFile::ReadUInt, a_rFile, "ParticleEmitterSettings", "DefaultEmissionBurst",
          rDefaults.m_uEmissionBurst);
    _Read(&zCConfigFile::ReadUInt, a_rFile, "ParticleEmitterSettings", "DefaultEmissionBurstBias",
          rDefaults.m_uEmissionBurstBias);
    zCTString<char> sShape;
    if (_zSilentErrorOnFailure(a_rFile.ReadString("ParticleEmitterSettings", "DefaultShapeType", sShape)))
        for (zUInt32 uShape = 0; uShape < zUInt32(std::size(c_aszShapeTypes)); ++uShape)
            if (std::strcmp(sShape.GetBuffer(), c_aszShapeTypes[uShape]) == 0)
                rDefaults.m_uShapeType = uShape;
    _ReadVec3(a_rFile, "DefaultSpeedMean", rDefaults.m_v3SpeedMean);
    _ReadVec3(a_rFile, "DefaultSpeedBias", rDefaults.m_v3SpeedBias);
}

void zIEngine::AddConfigFileCallback(const zTConfigFileCallback& a_rCall)
{
    m_vConfigFileCallbacks.AddCopy(a_rCall);
}

bool zIEngine::RemoveConfigFileCallback(const zTConfigFileCallback& a_rCall)
{
    return m_vConfigFileCallbacks.Remove(a_rCall);
}

void zIEngine::_InitInternalEngineSettings()
{
    const zCStatus oLoad = m_oInternalSettings.Load();
    if (oLoad.IsFailure())
    {
        _zAddErrorLine(zCODE_REF, "Error loading internal engine settings");
        _zStopError();
    }
    else
    {
        const zCInternalEngineSettings& rSettings = m_oInternalSettings;
        m_oWatermarkFps.m_bVisible = rSettings.m_bShowFps || rSettings.m_bShowGraphicsInfos;
        m_oWatermarkGraphicsInfos.m_bVisible = rSettings.m_bShowGraphicsInfos;
        m_oWatermarkSectorizationInfos.m_bVisible = rSettings.m_bShowSectorizationInfos;
        m_oWatermarkCheats.m_bVisible = rSettings.m_bCheatsAllowed;
        m_oWatermarkBuild.m_bVisible = rSettings.m_bShowBuild;

        zCInputKeyAction& rKeys = m_oKeyActionToggleWatermarks;
        rKeys.SetCategory(zCTStrLiteral<char>("Engine"));
        rKeys.SetLabel(zCTStrLiteral<char>("Show/Hide Watermarks"));
        rKeys.SetOnJustStroke(zCInputKeyAction::zTCallback::FromFunction(&_zIEngine_ToggleAllWatermarks));
        // W: the letters follow A.
        rKeys.GrabValue(0).Set(zSInputKey::A + 22, false, true, true);
        rKeys.SetCheckUnique(true);
        zCInputModule::AddKeyActionOnTop(rKeys);

        zCInputKeyAction& rPad = m_oKeyActionToggleWatermarksPad;
        rPad.SetCategory(zCTStrLiteral<char>("Engine"));
        rPad.SetLabel(zCTStrLiteral<char>("Show/Hide Watermarks"));
        rPad.SetOnJustStroke(zCInputKeyAction::zTCallback::FromFunction(&_zIEngine_ToggleAllWatermarks));
        rPad.GrabValue(0).Set(zSInputKey::FirstPadButton0 + 6, false, false, false);
        rPad.GrabValue(1).Set(zSInputKey::FirstPadButton0 + 7, false, false, false);
        rPad.GrabValue(2).Set(zSInputKey::FirstPadButton0 + 9, false, false, false);
        rPad.SetCombine(true);
        zCInputModule::AddKeyActionOnTop(rPad);

        if (rSettings.m_sBuildLabel.IsNotEmpty())
            zPlatform::SetProductName(rSettings.m_sBuildLabel);
    }
    zC2dWatermark::SetDrawEnabled(m_oInternalSettings.m_bEnableAll);
    if (!m_oInternalSettings.m_bEnableAll)
        zLOG_WARN("CAUTION: watermark disabled from internal engine settings file.");
}

void zIEngine::_TerminateInternalEngineSettings()
{
    zCInputModule::RemoveKeyAction(m_oKeyActionToggleWatermarks);
    zCInputModule::RemoveKeyAction(m_oKeyActionToggleWatermarksPad);
    m_oInternalSettings.Reset();
}

void zIEngine::_zIEngine_ToggleAllWatermarks(const zCInputKeyAction& /*a_rAction*/)
{
    zLOG_INFO("------ Toggle watermarks ------");
    ms_bWatermarksUserSwitch = !ms_bWatermarksUserSwitch;
    zC2dWatermark::SetDrawEnabled(ms_bWatermarksUserSwitch && ms_bWatermarksAllowed);
}
