#include "Engine/zCLocalGameInfo.h"

#include "Engine/zPlatformFunctions.h"
#include "Files/zDirectory.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zPlatform.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zSTSerialize.h"

#include <utility>

namespace
{
zCLocalGameInfoManager g_oLocalGameInfoManager;

constexpr zCTStrLiteral<char> c_sFolderName("zProject\\");
constexpr zCTStrLiteral<char> c_sFileName("UserProfiles.ob");
} // namespace

void zCUserProfile::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 4);
}

zCStatus zCUserProfile::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const zUInt32 uMinor = a_rSerializer.IsSaving() ? 4 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (a_rSerializer.Serialize(m_sUniqueId, "").IsFailure() || a_rSerializer.Serialize(m_sUserName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor >= 1 && a_rSerializer.Serialize(m_sThirdString, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor >= 2 && (a_rSerializer.Serialize(m_sFourthString, "").IsFailure() ||
                        a_rSerializer.Serialize(m_sFifthString, "").IsFailure()))
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor >= 3 && a_rSerializer.Serialize(m_uFirstNumber, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor >= 4 && a_rSerializer.Serialize(m_uSecondNumber, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zCLocalGameInfo::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_vProfiles, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCLocalGameInfoManager::zCLocalGameInfoManager()
{
    SetAsSingle();
}

zCLocalGameInfoManager::~zCLocalGameInfoManager()
{
    m_iCurrentProfile = -1;
    m_vProfiles.Clear();
    UnsetAsSingleIfSet();
}

zCTString<char> zCLocalGameInfoManager::GetFolder()
{
    return zGetAppDataDirectory() + c_sFolderName;
}

zCTString<char> zCLocalGameInfoManager::GetFilePath()
{
    return GetFolder() + c_sFileName;
}

zCStatus zCLocalGameInfoManager::SaveToDisk()
{
    zCTString<char> sFolder;
    if (_GetCheckedFolder(sFolder).IsFailure())
        return zFailure;
    const zCTString<char> sPath = sFolder + c_sFileName;
    if (zCreateDirectory(sFolder, zSDirectoryCreate::AllowExisting, true).IsFailure())
    {
        // The file may still be writable; opening it tells.
        _zAddErrorLine(zCODE_REF, "Error creating user directory");
        _zStopError();
    }
    zCBinarySaver oSaver;
    if (oSaver.Open(sPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open file '{0}' to write user profile", sPath));
    if (oSaver.ProcessObjectAndPointers(*this, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot write user profile to {0}", sPath));
    return zSuccess;
}

zCStatus zCLocalGameInfoManager::LoadFromDisk()
{
    zCTString<char> sPath;
    if (_GetCheckedFolder(sPath).IsFailure())
        return zFailure;
    sPath += c_sFileName;
    zCBinaryLoader oLoader;
    if (oLoader.Open(sPath).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open file {0} to read user profile", sPath));
    return _Load(oLoader, sPath);
}

zCStatus zCLocalGameInfoManager::LoadFromStream(zIReadBinaryStream& a_rStream)
{
    zCBinaryLoader oLoader;
    if (oLoader.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot open user profile stream");
    return _Load(oLoader, zCTStrLiteral<char>("stream"));
}

// Into a fresh store: the profiles are replaced only when the whole load succeeds.
zCStatus zCLocalGameInfoManager::_Load(zCBinaryLoader& a_rLoader, const zCTStr<char>& a_sSource)
{
    zCLocalGameInfo oLoaded;
    if (a_rLoader.ProcessObjectAndPointers(oLoaded, "").IsFailure())
    {
        _zAbandonLoad(a_rLoader);
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot read user profile from {0}", a_sSource));
    }
    return _Replace(oLoaded);
}

zCStatus zCLocalGameInfoManager::_GetCheckedFolder(zCTString<char>& a_rsFolder)
{
    // Without $XDG_DATA_HOME and $HOME the path would start at the system's root.
    _zWinGetAppDataDirectory(a_rsFolder);
    if (a_rsFolder.IsEmpty())
        return _zStartError(zCODE_REF, "No application-data folder for the user profiles");
    a_rsFolder += zFilePath::c_cSeparator;
    a_rsFolder += c_sFolderName;
    return zSuccess;
}

zCStatus zCLocalGameInfoManager::_Replace(zCLocalGameInfo& a_rLoaded)
{
    m_vProfiles = std::move(a_rLoaded.m_vProfiles);
    m_iCurrentProfile = zInt32(m_vProfiles.GetLength()) - 1;
    return zSuccess;
}

zCUserProfile& zCLocalGameInfoManager::CreateProfile()
{
    zCUserProfile& rProfile = m_vProfiles.Add();
    zPlatformFunctions::GenerateUniqueIdText(rProfile.m_sUniqueId);
    zPlatform::GetOsUserName(rProfile.m_sUserName);
    m_iCurrentProfile = zInt32(m_vProfiles.GetLength()) - 1;
    return rProfile;
}

zCUserProfile* zCLocalGameInfoManager::GetCurrentProfile()
{
    if (m_iCurrentProfile < 0 || zUInt(m_iCurrentProfile) >= m_vProfiles.GetLength())
        return nullptr;
    return &m_vProfiles[zUInt(m_iCurrentProfile)];
}
