#include "Resource/zCResourceApplication.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zCResourceApplicationSettingsSection.h"
#include "Serialization/zCApplicationSettings.h"
#include "Serialization/zISerializer.h"

namespace
{
zCGlobalFunction g_oResourceRootGlobalFunction(&_zInitTermResourceRoot, 9600);
zCGlobalFunction g_oSetupApplicationSettingsGlobalFunction(&_zInitTermSetupApplicationSettings, 3300);
zCGlobalFunction g_oResourceSettingsSectionGlobalFunction(&_zInitTermResourceSettingsSection, 3200);
} // namespace

bool zAcceptsResourceLevel()
{
    const zIApplication* pApplication = zIApplication::GetSinglePtr();
    return pApplication != nullptr && pApplication->IsKind(zIApplication::eKind_Resource);
}

zCResourceApplication::zCResourceApplication(const zCTStr<char>& a_sResourceFolderName)
    : m_sResourceFolderName(a_sResourceFolderName)
{
    ms_pResourceApplication = this;
}

zCResourceApplication::~zCResourceApplication()
{
    if (ms_pResourceApplication == this)
        ms_pResourceApplication = nullptr;
}

bool zCResourceApplication::IsKind(zUInt a_uKind) const
{
    return a_uKind == eKind_Kernel || a_uKind == eKind_Resource;
}

void zCResourceApplication::Terminate()
{
    zCApplicationSettings::DeleteAllSections();
    zIApplication::Terminate();
}

void zCResourceApplication::OnLowMemory()
{
    zCLibraryManager& rLibraries = zCLibraryManager::GetSingle();
    zLOG_INFO("Resources flush");
    const zUInt32 uFilesBefore = rLibraries.GetFileResourceCount();
    const zUInt32 uDynamicsBefore = rLibraries.GetDynamicResourceCount();
    zLOG_INFO("Resource Count BEFORE FLUSH : {} files + {} dynamics", uFilesBefore, uDynamicsBefore);
    rLibraries.FlushUnusedResources();
    const zUInt32 uFilesAfter = rLibraries.GetFileResourceCount();
    const zUInt32 uDynamicsAfter = rLibraries.GetDynamicResourceCount();
    zLOG_INFO("Resource Count AFTER FLUSH : {} files + {} dynamics", uFilesAfter, uDynamicsAfter);
    zLOG_INFO("Flushed : {} files and {} dynamics", uFilesBefore - uFilesAfter, uDynamicsBefore - uDynamicsAfter);
}

void zCResourceApplication::CleanResourceFolderName(zCTString<char>& a_rsName)
{
    a_rsName.Replace('/', '\\');
    if (a_rsName.IsNotEmpty() && a_rsName.GetLast() != '\\')
        a_rsName += '\\';
}

zCTStr<char> zCResourceApplication::GetResourceFolderName() const
{
    // Read once: the value stays what the command line said at the first call.
    static zCTString<char> s_sOrdValue;
    static bool s_bOrdRead = false;
    if (!s_bOrdRead)
    {
        const char* szValue = GetCommandLine().FindValue(zCTStrLiteral<char>("-ord="));
        if (szValue != nullptr && szValue[0] != '\0')
        {
            s_sOrdValue = zCTStr<char>(szValue);
            CleanResourceFolderName(s_sOrdValue);
            s_bOrdRead = true;
        }
    }
    return s_bOrdRead ? zCTStr<char>(s_sOrdValue) : zCTStr<char>(m_sResourceFolderName);
}

void zCResourceApplication::GetApplicationSettingsFileName(bool a_bBinary, zCTString<char>& a_rsOut)
{
    a_rsOut = zCTString<char>(zCArchiveManager::GetRootDirectory(), zCTStrLiteral<char>("ApplicationSettings"),
                              a_bBinary ? zCTStrLiteral<char>(".ob") : zCTStrLiteral<char>(".ot"));
}

zCStatus zCResourceApplication::LoadApplicationSettings(bool)
{
    zCTString<char> sPath;
    GetApplicationSettingsFileName(false, sPath);
    if (zISerializable::LoadContentFromFile(zCApplicationSettings::GetInstance(), sPath, false).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading application settings");
    return zSuccess;
}

zCStatus zCResourceApplication::SaveApplicationSettings(bool a_bBinary)
{
    zCTString<char> sPath;
    GetApplicationSettingsFileName(a_bBinary, sPath);
    if (zISerializable::SaveContentToFile(zCApplicationSettings::GetInstance(), sPath, a_bBinary).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving application settings");
    return zSuccess;
}

void zCResourceApplication::SetupApplicationSettings()
{
    if (LoadApplicationSettings(false).IsSuccess())
        return;
    _zAddErrorLine(zCODE_REF, "Could not load application settings");
    _zStopError();
    zCApplicationSettings::DeleteAllSections();
}

void _zInitTermResourceRoot(bool a_bInit)
{
    if (!a_bInit || !zAcceptsResourceLevel())
        return;
    if (const zCResourceApplication* pApplication = zCResourceApplication::GetResourceApplication())
        zCArchiveManager::GetSingle().Init(pApplication->GetResourceFolderName());
}

void _zInitTermSetupApplicationSettings(bool a_bInit)
{
    if (a_bInit && zAcceptsResourceLevel())
        zCResourceApplication::SetupApplicationSettings();
}

void _zInitTermResourceSettingsSection(bool a_bInit)
{
    if (a_bInit && zAcceptsResourceLevel())
        zCApplicationSettings::AddMissingSectionT<zCResourceApplicationSettingsSection>(
            zCTStrLiteral<char>("Resources"));
}

void zCResourceApplicationSettingsSection::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Resources"));
}

zCStatus zCResourceApplicationSettingsSection::Serialize(zISerializer& a_rSerializer)
{
    if (zIApplicationSettingsSection::Serialize(a_rSerializer).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} parent class {1}",
                                                         zCTStr<char>(a_rSerializer.GetDirectionText()),
                                                         zGetMetaClass<zIApplicationSettingsSection>().GetName()));
    return zSuccess;
}
