#pragma once

// The per-user store of local game information, apart from the save games: the
// user profiles, each with a generated unique id and the system user name. The
// store lives in "UserProfiles.ob" in the folder "zProject\" of the user's
// roaming application-data folder ($XDG_DATA_HOME, else ~/.local/share), in the
// binary object format. Nothing in the engine loads or saves it by itself: the
// game does, through the one manager.
//
//     zCLocalGameInfoManager& rInfo = *zCLocalGameInfoManager::GetSinglePtr();
//     if (rInfo.LoadFromDisk().IsFailure())
//         _zStopError();
//     if (rInfo.GetProfiles().IsEmpty())
//     {
//         rInfo.CreateProfile();
//         rInfo.SaveToDisk();
//     }

#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zISerializable.h"

class zCBinaryLoader;
class zIReadBinaryStream;

class zCUserProfile : public zISerializable
{
    zMETA_CLASS(zCUserProfile, zISerializable, 5782) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCUserProfile() = default;
    zCUserProfile(const zCUserProfile& a_rOther) = default;
    zCUserProfile& operator=(const zCUserProfile& a_rOther) = default;
    ~zCUserProfile() override = default;

    // The strings, then the numbers; a file of an older minor version holds
    // fewer fields, and those it lacks keep their defaults.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTString<char> m_sUniqueId;
    zCTString<char> m_sUserName;
    // The values below are the game's: the engine stores them only.
    zCTString<char> m_sThirdString;
    zUInt32 m_uFirstNumber = 100;
    zUInt32 m_uSecondNumber = 50;
    zCTString<char> m_sFourthString;
    zCTString<char> m_sFifthString;
};

class zCLocalGameInfo : public zISerializable
{
    zMETA_CLASS(zCLocalGameInfo, zISerializable, 5785) public : zCLocalGameInfo() = default;
    zCLocalGameInfo(const zCLocalGameInfo&) = default;
    zCLocalGameInfo& operator=(const zCLocalGameInfo&) = default;
    ~zCLocalGameInfo() override = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTVector<zCUserProfile> m_vProfiles;
};

class zCLocalGameInfoManager : public zCLocalGameInfo, public zCTSingleton<zCLocalGameInfoManager, 0>
{
public:
    // The one static instance registers itself.
    zCLocalGameInfoManager();
    ~zCLocalGameInfoManager() override;
    zCLocalGameInfoManager(const zCLocalGameInfoManager&) = delete;
    zCLocalGameInfoManager& operator=(const zCLocalGameInfoManager&) = delete;

    // Creates the folder and writes the file.
    zCStatus SaveToDisk();
    // Reads the file into a fresh store: on success its profiles replace the
    // current ones and the last becomes current (none when the file holds none);
    // on failure nothing changes.
    zCStatus LoadFromDisk();
    zCStatus LoadFromStream(zIReadBinaryStream& a_rStream);
    // Appends a profile with a new unique id and the system user name and makes
    // it current.
    zCUserProfile& CreateProfile();

    const zCTVector<zCUserProfile>& GetProfiles() const { return m_vProfiles; }
    zCUserProfile* GetCurrentProfile();

    // "<application-data folder>\zProject\".
    static zCTString<char> GetFolder();
    static zCTString<char> GetFilePath();

private:
    // "<application-data folder>\zProject\", or a failure when the user has no data folder.
    static zCStatus _GetCheckedFolder(zCTString<char>& a_rsFolder);
    zCStatus _Load(zCBinaryLoader& a_rLoader, const zCTStr<char>& a_sSource);
    zCStatus _Replace(zCLocalGameInfo& a_rLoaded);

    // An index rather than a pointer: the vector's storage moves as it grows.
    zInt32 m_iCurrentProfile = -1;
};
