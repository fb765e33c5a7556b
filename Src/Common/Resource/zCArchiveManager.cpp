#include "Resource/zCArchiveManager.h"

#include "Files/zCConfigFile.h"
#include "Files/zCFileTextStream.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zCommandLine.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Resource/zCResourceRef.h"
#include "Resource/zResourceCommon.h"

zCTString<char> g_sArchiveManagerResourceRootDirectory;
zCTString<char> g_sArchiveManagerResourceCommonDirectory;

namespace
{
zCArchiveManager g_oArchiveManager;

constexpr zCTStrLiteral<char> c_sCookingFolder("_Cooking");
constexpr zCTStrLiteral<char> c_sCacheFileName("UsedRscCache.ot.PC");

bool _IsSameId(const zCTStr<char>& a_sId1, const zCTStr<char>& a_sId2)
{
    return zStrICmp(a_sId1.GetBuffer(), a_sId2.GetBuffer()) == 0;
}

// One line of the cache, of any length; false at the end of the file.
bool _ReadCacheLine(zCFileTextStream& a_rStream, zCTString<char>& a_rsLine)
{
    if (a_rStream.IsEof())
        return false;
    const zUInt32 uLength = a_rStream.ReadLine(a_rsLine);
    if (uLength == zIReadTextStream::c_uReadLineError)
        return false;
    return uLength != 0 || !a_rStream.IsEof();
}

// "Name" without a leading "@", and whether it had one.
zCTStr<char> _SplitPrefix(const zCTStr<char>& a_sFolderName, bool& a_rbPrefixed)
{
    a_rbPrefixed = a_sFolderName.GetLength() != 0 && a_sFolderName.GetFirst() == '@';
    return a_rbPrefixed ? a_sFolderName + 1u : a_sFolderName;
}

// A listed sub-folder's name without its final separator.
zCTString<char> _GetFolderName(const zSDirectoryContentEntry& a_rEntry)
{
    zCTString<char> sName(a_rEntry.m_sRelative);
    if (sName.IsNotEmpty() && sName.GetLast() == '\\')
        sName.Truncate(sName.GetLength() - 1);
    return sName;
}
} // namespace

zCArchiveManager::zCArchiveManager()
{
    SetAsSingle();
}

zCArchiveManager::~zCArchiveManager()
{
    m_vOverrides.Clear();
    // Archives left by a run that did not terminate go with the manager.
    while (m_lArchives.IsNotEmpty())
        m_lArchives.RemoveFirst();
    UnsetAsSingle();
}

void zCArchiveManager::ComputeResourceRootDirectory(const zCTStr<char>& a_sFolderName, zCTString<char>& a_rsResult)
{
    zCTString<char> sExeDir;
    zCTString<char> sCurDir;
    zPlatform::GetExecutableDirectory(sExeDir);
    zPlatform::GetCurrentDirectory(sCurDir);
    // A folder given from the root of the system is the one place to look.
    if (zFilePath::IsAbsolute(a_sFolderName))
    {
        a_rsResult = a_sFolderName;
        zFilePath::NormalizePath(a_rsResult, true);
        if (!zDirectoryExists(a_rsResult))
            zLOG_ERROR("Cannot find resource directory {}", a_rsResult);
        return;
    }
    const zCTString<char> asCandidates[] = {
        zCTString<char>(sExeDir, a_sFolderName), zCTString<char>(sCurDir, a_sFolderName),
        zCTString<char>(sExeDir, zCTStrLiteral<char>("..\\..\\"), a_sFolderName),
        zCTString<char>(sExeDir, zCTStrLiteral<char>("..\\..\\..\\"), a_sFolderName),
        zCTString<char>(sExeDir, zCTStrLiteral<char>("..\\..\\..\\..\\"), a_sFolderName)};
    for (const zCTString<char>& rsCandidate : asCandidates)
    {
        a_rsResult = rsCandidate;
        zFilePath::NormalizePath(a_rsResult, true);
        if (zDirectoryExists(a_rsResult))
            return;
    }
    zLOG_ERROR("Cannot find resource directory in any location.");
    zLOG_ERROR("ExecutableDirectory={}", sExeDir);
    zLOG_ERROR("CurrentDirectory={}", sCurDir);
    zLOG_ERROR("Returning {}", a_rsResult);
    zFilePath::NormalizePath(a_rsResult, true);
}

void zCArchiveManager::Init(const zCTStr<char>& a_sFolderName)
{
    zCTString<char> sRoot;
    ComputeResourceRootDirectory(a_sFolderName, sRoot);
    zLOG_INFO("Resources root directory : {0}", sRoot);
    _InitRoot(sRoot);
}

void zCArchiveManager::_InitRoot(const zCTStr<char>& a_sRoot)
{
    m_bLoadCooking = false;
    m_bUseRscCache = false;
    m_bLoadNotCooked = true;
    zASSERT_MSG(a_sRoot.EndsWith('\\'), a_sRoot.GetBuffer());
    g_sArchiveManagerResourceRootDirectory = a_sRoot;
    g_sArchiveManagerResourceCommonDirectory =
        zCTString<char>(a_sRoot, zCTStrLiteral<char>("\\..\\"), g_CommonResourcesFolderName);
    zFilePath::NormalizePath(g_sArchiveManagerResourceCommonDirectory, true);
    GetDefaultArchive().SetArchiveId(g_DefaultArchiveId, false);
    if (const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr())
        _ParseOverrideSwitches(*pCommandLine);
}

void zCArchiveManager::_ParseOverrideSwitches(const zCCommandLine& a_rCommandLine)
{
    constexpr zCTStrLiteral<char> c_sPrefix("-override@");
    for (zUInt uIndex = 0; uIndex < a_rCommandLine.GetArgCount(); ++uIndex)
    {
        const zCTStr<char> sArg(a_rCommandLine[uIndex].GetBuffer());
        if (!sArg.StartsWith(c_sPrefix))
            continue;
        const zCTStr<char> sIds = sArg + c_sPrefix.GetLength();
        const zUInt uAt = sIds.FindFirstIndex('@');
        if (uAt == zCt::uMax || uAt == 0 || uAt + 1 >= sIds.GetLength())
            continue;
        const zCTStr<char> sOverriding(sIds.GetBuffer(), uAt, 0, 1);
        const zCTStr<char> sOverridden = sIds + (uAt + 1);
        // Both names are archive ids, one folder each right under the root.
        if (!zIsSafeArchiveId(sOverriding) || !zIsSafeArchiveId(sOverridden)) [[unlikely]]
        {
            zLOG_WARN("Override switch {0} refused: it names no archive of the resource folder", sArg);
            continue;
        }
        zSArchiveOverride& rOverride = m_vOverrides.AddLast(zSArchiveOverride());
        rOverride.m_sOverridingArchiveId = sOverriding;
        rOverride.m_sOverriddenArchiveId = sOverridden;
    }
}

bool zCArchiveManager::InitArchives(const zCConfigFile& a_rConfigFile)
{
    const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr();
    auto Has = [pCommandLine](const char* a_szSwitch)
    { return pCommandLine != nullptr && pCommandLine->Has(zCTStr<char>(a_szSwitch)); };

    bool bUseCache = true;
    if (a_rConfigFile.ReadBool("Debug", "UseRscCache", bUseCache).IsFailure())
        _zSilentError();
    m_bUseRscCache = bUseCache;
    if (Has("-usecache"))
        m_bUseRscCache = true;
    if (Has("-usenocache"))
        m_bUseRscCache = false;
    if (!m_bUseRscCache)
    {
        bool bLoadCooking = true;
        if (a_rConfigFile.ReadBool("Resource", "LoadCooking", bLoadCooking).IsFailure())
            _zSilentError();
        if (Has("-UseCookEntries") || (!Has("-UseNoCookEntries") && bLoadCooking))
            m_bLoadCooking = true;
        m_bLoadNotCooked = !Has("-DoNotLoadNotCooked");
    }
    return _ScanArchives(GetRootDirectory());
}

zCArchive* zCArchiveManager::_FindListedArchive(const zCTStr<char>& a_sId)
{
    for (zCArchive& rArchive : m_lArchives)
        if (_IsSameId(rArchive.GetArchiveId(), a_sId))
            return &rArchive;
    return nullptr;
}

zCArchive* zCArchiveManager::_FindScanArchive(const zCTStr<char>& a_sId)
{
    if (a_sId == g_DefaultArchiveId)
        return &GetDefaultArchive();
    return _FindListedArchive(a_sId);
}

bool zCArchiveManager::_ScanArchives(const zCTStr<char>& a_sResourceDirectory, bool)
{
    const zCTString<char> sResourceDirectory(a_sResourceDirectory.IsEmpty() ? zCTStr<char>(GetRootDirectory())
                                                                            : a_sResourceDirectory);
    zASSERT_MSG(sResourceDirectory.FindFirstIndex(zFilePath::c_cInvalidSeparator) == zCt::uMax,
                sResourceDirectory.GetBuffer());
    if (!zDirectoryExists(sResourceDirectory))
        return false;
    if (m_bUseRscCache)
    {
        _ReadCache(sResourceDirectory);
        return true;
    }

    bool bResult = false;
    if (m_bLoadNotCooked)
    {
        zCDirectoryContent oFolders;
        zGetDirectorySubDirectories(sResourceDirectory, oFolders, zCTStrLiteral<char>("*"), true);
        for (zUInt uFolder = 0; uFolder < oFolders.GetLength(); ++uFolder)
        {
            const zSDirectoryContentEntry& rFolder = oFolders[uFolder];
            const zCTString<char> sFolderName = _GetFolderName(rFolder);
            if (sFolderName.StartsWith(c_sCookingFolder))
                continue;
            bool bPrefixed;
            const zCTStr<char> sId = _SplitPrefix(sFolderName, bPrefixed);
            zCArchive* pArchive = _FindScanArchive(sId);
            if (pArchive == nullptr)
            {
                pArchive = &_CreateArchive(sId, bPrefixed);
                _OfferToOverrides(*pArchive);
            }
            // A second folder for the same id (its name differs in letter case or by
            // the "@"): the first one listed wins, which is said.
            if (pArchive->GetIncludedDirectories().IsNotEmpty())
            {
                zLOG_WARN("Archive folders {0} and {1} are one archive: {0} is the archive {2}",
                          pArchive->GetMainDirectory(), rFolder.GetAbsolute(), pArchive->GetArchiveId());
                continue;
            }

            bool bWatchUpdates = true;
            bool bLoadOnDemand = true;
            zCConfigFile oIniFile;
            const zCTString<char> sIniPath(sResourceDirectory, sFolderName, zCTStrLiteral<char>("\\Archive.ini"));
            if (zFile::GetFileExists(sIniPath))
            {
                if (oIniFile.Open(sIniPath).IsSuccess())
                {
                    if (oIniFile.ReadBool("Updates", "WatchUpdates", bWatchUpdates).IsFailure())
                        _zSilentError();
                    if (oIniFile.ReadBool("Updates", "LoadOnDemand", bLoadOnDemand).IsFailure())
                        _zSilentError();
                }
                else
                {
                    // The archive goes on with its defaults; why its file was not
                    // read is said.
                    _zStopError();
                }
            }
            const zCTString<char> sMainDirectory(sResourceDirectory, sFolderName, zCTStrLiteral<char>("\\"));
            pArchive->Setup(sMainDirectory, bWatchUpdates, bLoadOnDemand);
            bResult = true;
            if (oIniFile.IsOpen())
            {
                pArchive->ApplyCommonInclusions(oIniFile, sResourceDirectory);
                oIniFile.Close();
            }
            _LinkOverrides();
        }
    }
    if (m_bLoadCooking)
        bResult = _ScanCookingFolder() || bResult;
    return bResult;
}

void zCArchiveManager::_ReadCache(const zCTStr<char>& a_sDirectory)
{
    const zCTString<char> sCacheFile(a_sDirectory, c_sCacheFileName);
    zLOG_INFO("Using cache: {0}", sCacheFile);
    zCFileTextStream oStream;
    if (oStream.OpenAsRead(sCacheFile.GetBuffer()).IsFailure())
    {
        _zStopError();
        zLOG_ERROR("** Cache file not found: {0}", c_sCacheFileName);
        return;
    }
    zCTString<char> sArchiveId;
    zCTString<char> sStreamId;
    zCTString<char> sCooked;
    while (_ReadCacheLine(oStream, sArchiveId) && _ReadCacheLine(oStream, sStreamId) &&
           _ReadCacheLine(oStream, sCooked))
    {
        // Cache lines are data: an entry that would leave the root is dropped.
        if (sArchiveId.IsEmpty() || !zIsSafeArchiveId(sArchiveId) || !zIsSafeStreamId(sStreamId) ||
            !zIsSafeStreamId(sCooked)) [[unlikely]]
        {
            zLOG_WARN("Cache record {0} {1} {2} refused", sArchiveId, sStreamId, sCooked);
            continue;
        }
        zCArchive* pArchive = _FindScanArchive(sArchiveId);
        if (pArchive == nullptr)
        {
            const bool bPrefixed = sCooked.GetLength() != 0 && sCooked.GetFirst() == '@';
            pArchive = &_CreateArchive(sArchiveId, bPrefixed);
            const zCTString<char> sMainDirectory(a_sDirectory, bPrefixed ? zCTStr<char>("@") : zCTStr<char>(),
                                                 sArchiveId, zCTStrLiteral<char>("\\"));
            pArchive->SetMainDirectory(sMainDirectory);
            pArchive->m_vIncludedDirectories.AddCopy(sMainDirectory);
        }
        if (sStreamId.IsEmpty() && pArchive != &GetDefaultArchive())
            continue;
        if (pArchive->FindEntry(sStreamId) != nullptr)
            continue;
        zCArchiveEntry& rNewEntry = pArchive->AddEntry(zCTStr<char>(), sStreamId);
        rNewEntry.m_sCookedFilePath = zCTString<char>(a_sDirectory, zCTStrLiteral<char>("_Cooking\\"), sCooked);
        zASSERT(rNewEntry.m_sCookedFilePath.FindFirstIndex(zFilePath::c_cInvalidSeparator) == zCt::uMax);
    }
}

bool zCArchiveManager::_ScanCookingFolder()
{
    const zCTString<char> sCookingFolder(GetRootDirectory(), c_sCookingFolder, zCTStrLiteral<char>("\\"));
    if (!zDirectoryExists(sCookingFolder))
        return false;
    bool bResult = false;
    zCDirectoryContent oFolders;
    zGetDirectorySubDirectories(sCookingFolder, oFolders, zCTStrLiteral<char>("*"), true);
    for (zUInt uFolder = 0; uFolder < oFolders.GetLength(); ++uFolder)
    {
        const zSDirectoryContentEntry& rFolder = oFolders[uFolder];
        const zCTString<char> sFolderName = _GetFolderName(rFolder);
        bool bPrefixed;
        const zCTStr<char> sId = _SplitPrefix(sFolderName, bPrefixed);
        zCArchive* pArchive = _FindScanArchive(sId);
        if (pArchive == nullptr)
        {
            pArchive = &_CreateArchive(sId, bPrefixed);
            pArchive->SetMainDirectory(zCTString<char>(GetRootDirectory(), sFolderName, zCTStrLiteral<char>("\\")));
        }
        const zCTString<char>& sSubFolder = rFolder.GetAbsolute();
        zCDirectoryContent oFiles;
        zGetDirectoryFilesRecursive(sSubFolder, oFiles, zCTStrLiteral<char>("*"), true);
        for (zUInt uIndex = 0; uIndex < oFiles.GetLength(); ++uIndex)
        {
            const zCTString<char>& sFile = oFiles.GetAbsolute(uIndex);
            if (!sFile.StartsWith(sSubFolder)) [[unlikely]]
                continue;
            zCTString<char> sStreamId(sFile + sSubFolder.GetLength());
            zCArchive::_ComputeBaseFileName(sStreamId);
            sStreamId.Replace(',', '\\');
            // A decoded name that would climb out of its archive names no resource.
            if (sStreamId.IsEmpty() || !zIsSafeStreamId(sStreamId) || pArchive->FindEntry(sStreamId) != nullptr)
                continue;
            pArchive->AddEntry(zCTStr<char>(), sStreamId);
            bResult = true;
        }
    }
    return bResult;
}

void zCArchiveManager::_OfferToOverrides(zCArchive& a_rArchive)
{
    for (zUInt uIndex = 0; uIndex < m_vOverrides.GetLength(); ++uIndex)
    {
        zSArchiveOverride& rOverride = m_vOverrides[uIndex];
        if (_IsSameId(rOverride.m_sOverriddenArchiveId, a_rArchive.GetArchiveId()))
        {
            rOverride.m_pOverriddenArchive = &a_rArchive;
            return;
        }
        if (_IsSameId(rOverride.m_sOverridingArchiveId, a_rArchive.GetArchiveId()))
        {
            rOverride.m_pOverridingArchive = &a_rArchive;
            return;
        }
    }
}

void zCArchiveManager::_LinkOverrides()
{
    for (zUInt uIndex = 0; uIndex < m_vOverrides.GetLength(); ++uIndex)
    {
        zSArchiveOverride& rOverride = m_vOverrides[uIndex];
        if (rOverride.m_pOverridingArchive == nullptr || rOverride.m_pOverriddenArchive == nullptr)
            continue;
        rOverride.m_pOverridingArchive->m_pOverriddenArchive = rOverride.m_pOverriddenArchive;
        rOverride.m_pOverriddenArchive->m_pOverridingArchive = rOverride.m_pOverridingArchive;
    }
}

zCArchive* zCArchiveManager::FindArchive(const zCTStr<char>& a_sId, bool a_bFollowOverrides)
{
    zCArchive* pArchive = _FindScanArchive(a_sId);
    if (a_bFollowOverrides)
    {
        // A chain that loops back (a bad pair of switches) stops where it started.
        zCArchive* const pStart = pArchive;
        while (pArchive != nullptr && pArchive->m_pOverridingArchive != nullptr &&
               pArchive->m_pOverridingArchive != pStart)
            pArchive = pArchive->m_pOverridingArchive;
    }
    return pArchive;
}

zCArchiveEntry* zCArchiveManager::FindArchiveEntry(const zCResourceRef& a_rResRef)
{
    zASSERT(a_rResRef.GetArchiveId().IsNotEmpty());
    zASSERT(a_rResRef.GetStreamId().IsNotEmpty());
    zCArchive* pArchive = FindArchive(a_rResRef.GetArchiveId(), true);
    return pArchive != nullptr ? pArchive->FindEntry(a_rResRef.GetStreamId()) : nullptr;
}

zCArchiveEntry* zCArchiveManager::FindArchiveEntryFromFileName(const zCTStr<char>& a_sFileName)
{
    zASSERT(a_sFileName.IsNotEmpty());
    for (zCArchive& rArchive : m_lArchives)
    {
        rArchive.LoadIfNeeded();
        for (zCArchiveEntry& rEntry : rArchive.m_lResourceEntries)
        {
            const zCTString<char>& sStream = rEntry.GetStreamId();
            if (sStream.GetLength() >= a_sFileName.GetLength() &&
                zStrICmp(sStream.GetBuffer() + (sStream.GetLength() - a_sFileName.GetLength()),
                         a_sFileName.GetBuffer()) == 0)
                return &rEntry;
        }
    }
    return nullptr;
}

zCArchiveEntry* zCArchiveManager::FindArchiveEntryFromSourceFilePath(const zCTStr<char>& a_sPath)
{
    for (zCArchive& rArchive : m_lArchives)
    {
        rArchive.LoadIfNeeded();
        for (zCArchiveEntry& rEntry : rArchive.m_lResourceEntries)
            if (zStrICmp(rEntry.GetFilePath().GetBuffer(), a_sPath.GetBuffer()) == 0)
                return &rEntry;
    }
    return nullptr;
}

void zCArchiveManager::Terminate()
{
    GetDefaultArchive().ClearEntries();
    g_sArchiveManagerResourceRootDirectory.Clear();
    g_sArchiveManagerResourceCommonDirectory.Clear();
    while (m_lArchives.IsNotEmpty())
        m_lArchives.RemoveFirst();
}

const zCTString<char>& zCArchiveManager::GetRootDirectory()
{
    zASSERT(g_sArchiveManagerResourceRootDirectory.IsNotEmpty());
    return g_sArchiveManagerResourceRootDirectory;
}

bool zCArchiveManager::IsRootDirectorySet()
{
    return g_sArchiveManagerResourceRootDirectory.IsNotEmpty();
}

const zCTString<char>& zCArchiveManager::GetCommonDirectory()
{
    zASSERT(g_sArchiveManagerResourceCommonDirectory.IsNotEmpty());
    return g_sArchiveManagerResourceCommonDirectory;
}

void zCArchiveManager::GetCookingPlatformsFileName(zCTString<char>& a_rsOut)
{
    a_rsOut = zCTString<char>(GetRootDirectory(), zCTStrLiteral<char>("zCookingPlatforms.ini"));
}

void zCArchiveManager::GetResourceCacheFileName(zCTString<char>& a_rsOut)
{
    a_rsOut = zCTString<char>(GetRootDirectory(), zCTStrLiteral<char>("UsedRscCache.ot"));
}

zCArchive& zCArchiveManager::GetDefaultArchive()
{
    static zCArchive s_oDefaultArchive;
    return s_oDefaultArchive;
}

zCArchive& zCArchiveManager::_CreateArchive(const zCTStr<char>& a_sId, bool a_bPrefixed)
{
    zCArchive& rArchive = m_lArchives.AddFirst();
    rArchive.SetArchiveId(a_sId, a_bPrefixed);
    return rArchive;
}

void zCArchiveManager::_DeleteArchive(zCArchive& a_rArchive)
{
    typename zCTFreeList<zCArchive>::zCIterator oIterator(&zCTFreeList<zCArchive>::GetElementOf(a_rArchive));
    m_lArchives.Remove(oIterator);
}
