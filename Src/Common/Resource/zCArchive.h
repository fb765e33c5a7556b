#pragma once

// One archive: a folder under the resource root (and the folders its "Archive.ini"
// includes) with the table of its resource files, kept in a list and in an index
// sorted by the case-insensitive hash of the stream id. An archive that loads on
// demand lists its folders on its first lookup.

#include "Kernel/zCTFreeList.h"
#include "Kernel/zCTIndexVector.h"
#include "Kernel/zCTVector.h"
#include "Resource/zCArchiveEntry.h"
#include "Serialization/zISerializable.h"

class zCConfigFile;

class zCArchive : public zISerializable
{
    zMETA_CLASS(zCArchive, zISerializable, 5904) public : zCArchive() = default;
    ~zCArchive() override;
    zCArchive(const zCArchive&) = delete;
    zCArchive& operator=(const zCArchive&) = delete;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    void SetMainDirectory(const zCTStr<char>& a_sDirectory);
    void SetArchiveId(const zCTStr<char>& a_sId, bool a_bPrefixed);
    void Setup(const zCTStr<char>& a_sMainDirectory, bool a_bWatchUpdates, bool a_bLoadOnDemand);
    const zCTString<char>& GetMainDirectory() const { return m_sMainDirectory; }
    const zCTString<char>& GetArchiveId() const { return m_oArchiveId; }
    const zCTString<char>& GetArchiveFolder() const { return m_sArchiveFolder; }
    const zCTString<char>& GetCookingBaseDir() const { return m_sCookingBaseDir; }
    const zCTVector<zCTString<char>>& GetIncludedDirectories() const { return m_vIncludedDirectories; }

    // The flag has no effect.
    void IncludeFromDirectory(const zCTStr<char>& a_sDirectory, bool a_bUnused = false);
    void ApplyCommonInclusions(const zCConfigFile& a_rIniFile, const zCTStr<char>& a_sResourceDirectory);
    void _LazyLoad();
    void LoadIfNeeded();

    zCTFreeList<zCArchiveEntry>& GetEntries();
    zCArchiveEntry& AddEntry(const zCTStr<char>& a_sFilePath, const zCTStr<char>& a_sStreamId);
    // By hash of the stream id ("/" taken as "\"), letter case ignored; of two
    // names with one hash, each finds its own entry.
    zCArchiveEntry* FindEntry(const zCTStr<char>& a_sStreamId);
    zCArchiveEntry* FindEntryByName(const zCTStr<char>& a_sStreamId) const;
    // The first entry whose stream ends with the name at a folder boundary, starts
    // with the prefix and whose source file exists.
    zCArchiveEntry* FindEntryFromFileName(const zCTStr<char>& a_sFileName, bool a_bUnused,
                                          const zCTStr<char>& a_sPrefix) const;
    void ClearEntries();

    // A cooked file's name relative to its archive's cooking folder, back to a stream id.
    static void _ComputeBaseFileName(zCTString<char>& a_rsName);
    void _ComputeCookedBaseFileName(const zCTStr<char>& a_sStreamId, bool a_bUnused,
                                    const zCTStr<char>& a_sCookingFolder, zCTString<char>& a_rsResult) const;
    void ComputeCookedBaseFileName(const zCArchiveEntry& a_rEntry, bool a_bUnused, const zCTStr<char>& a_sCookingFolder,
                                   zCTString<char>& a_rsResult) const;
    static void AddResourceTypeCookName(const zIMetaClass& a_rResourceClass, const zCTStr<char>& a_sVariant,
                                        zCTString<char>& a_rsResult);

    bool m_bLoadOnDemand = false;
    bool m_bWatchUpdates = false;
    bool m_bLoaded = false;
    bool m_bPrefixed = true;
    zCTFreeList<zCArchiveEntry> m_lResourceEntries;
    zCTIndexVector<zUInt32, zCArchiveEntry*> m_vEntryIndex;
    // The entries whose hash an entry of the index has already, under another name:
    // found by their name, never by the hash alone.
    zCTVector<zCArchiveEntry*> m_vpCollidingEntries;
    zCTString<char> m_oArchiveId;
    zCArchive* m_pOverriddenArchive = nullptr;
    zCArchive* m_pOverridingArchive = nullptr;
    zCTVector<zCTString<char>> m_vIncludedDirectories;
    zCTString<char> m_sMainDirectory;
    zCTString<char> m_sArchiveFolder;
    zCTString<char> m_sCookingBaseDir;
};
