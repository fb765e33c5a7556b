#pragma once

// The single manager of the resource root: it finds the root, scans the archives
// (from their folders, from the cooking folder or from the used-resource cache),
// links the archive overrides of the command line, and answers the lookups of
// archive entries by reference, by file name and by source path.

#include "Kernel/zCTFreeList.h"
#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTVector.h"
#include "Resource/zCArchive.h"

class zCCommandLine;
class zCConfigFile;
class zCResourceRef;

// One "-override@Overriding@Overridden" switch.
struct zSArchiveOverride
{
    zCTString<char> m_sOverridingArchiveId;
    zCTString<char> m_sOverriddenArchiveId;
    zCArchive* m_pOverridingArchive = nullptr;
    zCArchive* m_pOverriddenArchive = nullptr;
};

class zCArchiveManager : public zCTSingleton<zCArchiveManager>
{
public:
    zCArchiveManager();
    ~zCArchiveManager();
    zCArchiveManager(const zCArchiveManager&) = delete;
    zCArchiveManager& operator=(const zCArchiveManager&) = delete;

    // Finds the root from the folder name, then as _InitRoot.
    void Init(const zCTStr<char>& a_sFolderName);
    // Stores the root (ending with "\") and the common directory, names the default
    // archive and reads the override switches of the command line.
    void _InitRoot(const zCTStr<char>& a_sRoot);
    static void ComputeResourceRootDirectory(const zCTStr<char>& a_sFolderName, zCTString<char>& a_rsResult);
    // Reads the cache and cooking settings and the switches, then scans.
    bool InitArchives(const zCConfigFile& a_rConfigFile);
    bool _ScanArchives(const zCTStr<char>& a_sResourceDirectory, bool a_bUnused = false);
    bool _ScanCookingFolder();
    void _ParseOverrideSwitches(const zCCommandLine& a_rCommandLine);
    void Terminate();

    zCArchive* FindArchive(const zCTStr<char>& a_sId, bool a_bFollowOverrides);
    zCArchiveEntry* FindArchiveEntry(const zCResourceRef& a_rResRef);
    zCArchiveEntry* FindArchiveEntryFromFileName(const zCTStr<char>& a_sFileName);
    zCArchiveEntry* FindArchiveEntryFromSourceFilePath(const zCTStr<char>& a_sPath);

    static const zCTString<char>& GetRootDirectory();
    static bool IsRootDirectorySet();
    static const zCTString<char>& GetCommonDirectory();
    static void GetCookingPlatformsFileName(zCTString<char>& a_rsOut);
    static void GetResourceCacheFileName(zCTString<char>& a_rsOut);
    static zCArchive& GetDefaultArchive();

    zCArchive& _CreateArchive(const zCTStr<char>& a_sId, bool a_bPrefixed);
    void _DeleteArchive(zCArchive& a_rArchive);

    const zCTFreeList<zCArchive>& GetArchives() const { return m_lArchives; }
    const zCTVector<zSArchiveOverride>& GetOverrides() const { return m_vOverrides; }

    zCTFreeList<zCArchive> m_lArchives;
    zCTVector<zSArchiveOverride> m_vOverrides;
    bool m_bLoadCooking = false;
    bool m_bUseRscCache = false;
    bool m_bLoadNotCooked = false;

private:
    zCArchive* _FindListedArchive(const zCTStr<char>& a_sId);
    // The default archive, the listed one, or null.
    zCArchive* _FindScanArchive(const zCTStr<char>& a_sId);
    void _ReadCache(const zCTStr<char>& a_sDirectory);
    void _OfferToOverrides(zCArchive& a_rArchive);
    void _LinkOverrides();
};

extern zCTString<char> g_sArchiveManagerResourceRootDirectory;
extern zCTString<char> g_sArchiveManagerResourceCommonDirectory;
