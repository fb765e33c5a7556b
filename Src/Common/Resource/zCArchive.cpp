#include "Resource/zCArchive.h"

#include "Files/zCConfigFile.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zResourceCommon.h"
#include "Serialization/zISerializer.h"

namespace
{
constexpr zCTStrLiteral<char> c_sResourceTypePlaceHolder("[RSCTYPE]");

// The class name without its "zC" (zCTexture gives Texture).
zCTStr<char> _GetResourceTypeName(const zIMetaClass& a_rResourceClass)
{
    const zCTStr<char>& sName = a_rResourceClass.GetName();
    return sName.GetLength() > 2 ? sName + 2u : zCTStr<char>();
}

zCTString<char> _ReplaceSeparators(const zCTStr<char>& a_sText)
{
    zCTString<char> sResult(a_sText);
    sResult.Replace('/', '\\');
    return sResult;
}

bool _EndsWithInsensitive(const zCTStr<char>& a_sText, const zCTStr<char>& a_sEnd)
{
    return a_sText.GetLength() >= a_sEnd.GetLength() &&
           zStrNICmp(a_sText.GetBuffer() + (a_sText.GetLength() - a_sEnd.GetLength()), a_sEnd.GetBuffer(),
                     a_sEnd.GetLength()) == 0;
}

// Stream ids are names without regard to letter case.
bool _IsSameName(const zCTStr<char>& a_sName1, const zCTStr<char>& a_sName2)
{
    return a_sName1.GetLength() == a_sName2.GetLength() &&
           zStrNICmp(a_sName1.GetBuffer(), a_sName2.GetBuffer(), a_sName1.GetLength()) == 0;
}

// The same, "/" standing for "\" as in the hash of a looked-up name.
bool _IsSameStreamId(const zCTStr<char>& a_sStored, const zCTStr<char>& a_sLooked)
{
    if (a_sStored.GetLength() != a_sLooked.GetLength())
        return false;
    for (zUInt uIndex = 0; uIndex < a_sStored.GetLength(); ++uIndex)
    {
        const char cStored = a_sStored.GetBuffer()[uIndex];
        const char cLooked = a_sLooked.GetBuffer()[uIndex] == '/' ? '\\' : a_sLooked.GetBuffer()[uIndex];
        if (_zString::ToLowerAscii(cStored) != _zString::ToLowerAscii(cLooked))
            return false;
    }
    return true;
}

// Whether a normalised directory lies in the resource directory or in the common
// directory beside the root.
bool _IsInResourceFolders(const zCTStr<char>& a_sDirectory, const zCTStr<char>& a_sResourceDirectory)
{
    zCTString<char> sResourceDirectory(a_sResourceDirectory);
    zFilePath::NormalizePath(sResourceDirectory, true);
    if (sResourceDirectory.IsNotEmpty() && a_sDirectory.StartsWith(sResourceDirectory))
        return true;
    const zCTString<char> sCommon(g_sArchiveManagerResourceCommonDirectory, zCTStrLiteral<char>("\\"));
    return g_sArchiveManagerResourceCommonDirectory.IsNotEmpty() && a_sDirectory.StartsWith(sCommon);
}
} // namespace

// ---------------------------------------------------------------------------------
// zCArchiveEntry

void zCArchiveEntry::BuildCookedFileName(const zIMetaClass& a_rResourceClass, const zCTStr<char>& a_sVariant,
                                         const zCTStr<char>& a_sCookingFolder, zCTString<char>& a_rsResult) const
{
    if (m_sCookedFilePath.IsNotEmpty() && m_sCookedFilePath.FindFirstIndex(a_sVariant) != zCt::uMax)
    {
        a_rsResult = m_sCookedFilePath;
        a_rsResult.Replace(c_sResourceTypePlaceHolder, _GetResourceTypeName(a_rResourceClass));
        return;
    }
    m_pArchive->_ComputeCookedBaseFileName(GetStreamId(), false, a_sCookingFolder, a_rsResult);
    zCArchive::AddResourceTypeCookName(a_rResourceClass, a_sVariant, a_rsResult);
}

void zCArchiveEntry::BuildCookedFileNameUsingCache(const zIMetaClass& a_rResourceClass,
                                                   zCTString<char>& a_rsResult) const
{
    if (m_sCookedFilePath.IsNotEmpty())
    {
        a_rsResult = m_sCookedFilePath;
        a_rsResult.Replace(c_sResourceTypePlaceHolder, _GetResourceTypeName(a_rResourceClass));
        return;
    }
    zLOG_WARN("Cannot load cooked resource {0} ({1}), skipping", GetStreamId(), m_oStreamId.GetId());
    a_rsResult.Clear();
}

bool zCArchiveEntry::SourceFileExists() const
{
    return m_sFilePath.IsNotEmpty() && zFile::GetFileExists(m_sFilePath);
}

// ---------------------------------------------------------------------------------
// zCArchive

zCArchive::~zCArchive()
{
    ClearEntries();
    zASSERT(m_lResourceEntries.IsEmpty());
}

void zCArchive::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(0, 1);
}

zCStatus zCArchive::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} parent class {1}",
                                                         zCTStr<char>(a_rSerializer.GetDirectionText()),
                                                         zGetMetaClass<zISerializable>().GetName()));
    return zSuccess;
}

void zCArchive::SetMainDirectory(const zCTStr<char>& a_sDirectory)
{
    m_sMainDirectory = a_sDirectory;
    m_sMainDirectory.Replace('/', '\\');
    // The last folder with its separator: the archive's folder name under the root.
    zCTStr<char> sWithoutEnd(m_sMainDirectory.GetBuffer(), m_sMainDirectory.GetLength());
    if (sWithoutEnd.GetLength() != 0 && sWithoutEnd.GetLast() == '\\')
        sWithoutEnd = zCTStr<char>(m_sMainDirectory.GetBuffer(), m_sMainDirectory.GetLength() - 1, 0, 1);
    const zUInt uLast = sWithoutEnd.FindLastIndex('\\');
    m_sArchiveFolder =
        uLast != zCt::uMax ? zCTString<char>(m_sMainDirectory + (uLast + 1)) : zCTString<char>(m_sMainDirectory);
    if (m_sArchiveFolder.IsEmpty() || m_sArchiveFolder.GetLast() != '\\')
        m_sArchiveFolder += '\\';
    m_sCookingBaseDir =
        zCTString<char>(zCArchiveManager::GetRootDirectory(), zCTStrLiteral<char>("_Cooking\\"), m_sArchiveFolder);
}

void zCArchive::SetArchiveId(const zCTStr<char>& a_sId, bool a_bPrefixed)
{
    m_oArchiveId = a_sId;
    m_bPrefixed = a_bPrefixed;
}

void zCArchive::Setup(const zCTStr<char>& a_sMainDirectory, bool a_bWatchUpdates, bool a_bLoadOnDemand)
{
    SetMainDirectory(a_sMainDirectory);
    m_bLoadOnDemand = a_bLoadOnDemand;
    m_bWatchUpdates = a_bWatchUpdates;
    m_bLoaded = !a_bLoadOnDemand;
    IncludeFromDirectory(m_sMainDirectory);
}

void zCArchive::IncludeFromDirectory(const zCTStr<char>& a_sDirectory, bool)
{
    const zCTString<char> sDirectory(a_sDirectory);
    if (!m_vIncludedDirectories.Find(sDirectory))
        m_vIncludedDirectories.AddCopy(sDirectory);
    if (m_bLoadOnDemand && !m_bLoaded)
        return;
    zCDirectoryContent oContent;
    zGetDirectoryFilesRecursive(a_sDirectory, oContent, zCTStrLiteral<char>("*"), true);
    for (zUInt uIndex = 0; uIndex < oContent.GetLength(); ++uIndex)
    {
        const zCTString<char>& sFile = oContent.GetAbsolute(uIndex);
        zASSERT(sFile.StartsWith(a_sDirectory));
        if (!sFile.StartsWith(a_sDirectory)) [[unlikely]]
            continue;
        const zCTStr<char> sStreamId = sFile + a_sDirectory.GetLength();
        // The first included directory that provides a stream id wins. Names are
        // found without regard to letter case: two files whose names differ only
        // in it are one resource, which is said rather than hidden.
        const zCArchiveEntry* pFound = FindEntry(sStreamId);
        if (pFound == nullptr)
            AddEntry(sFile, sStreamId);
        else if (zStrCmp(pFound->GetStreamId().GetBuffer(), sStreamId.GetBuffer()) != 0)
            zLOG_WARN("Files {0} and {1} differ only in letter case: {0} is the resource {2}", pFound->GetFilePath(),
                      sFile, pFound->GetStreamId());
    }
}

void zCArchive::ApplyCommonInclusions(const zCConfigFile& a_rIniFile, const zCTStr<char>& a_sResourceDirectory)
{
    for (zUInt uIndex = 0;; ++uIndex)
    {
        const zCTString<char> sKey("Include{0}", uIndex);
        zCTString<char> sValue;
        if (a_rIniFile.ReadString("Include", sKey.GetBuffer(), sValue).IsFailure())
        {
            _zSilentError();
            return;
        }
        sValue.Replace('/', '\\');
        zCTString<char> sPath(a_sResourceDirectory, sValue);
        if (sPath.IsEmpty() || sPath.GetLast() != '\\')
            sPath += '\\';
        zFilePath::NormalizePath(sPath, true);
        // Included files become resources that references reach: they stay in the
        // resource folders, the resource directory or the common one beside it.
        if (!_IsInResourceFolders(sPath, a_sResourceDirectory)) [[unlikely]]
        {
            zLOG_ERROR("Include path {0} leaves the resource folder (value found '{1}')", sPath, sValue);
            continue;
        }
        if (!zDirectoryExists(sPath))
        {
            zLOG_ERROR("Include path {0} does not exists (value found '{1}')", sPath, sValue);
            continue;
        }
        IncludeFromDirectory(sPath);
    }
}

void zCArchive::_LazyLoad()
{
    m_bLoadOnDemand = false;
    m_bLoaded = true;
    zASSERT(m_vIncludedDirectories.Contains(m_sMainDirectory));
    // Included later directories never add to the list while it is walked.
    for (zUInt uIndex = 0; uIndex < m_vIncludedDirectories.GetLength(); ++uIndex)
    {
        const zCTString<char> sDirectory(m_vIncludedDirectories[uIndex]);
        IncludeFromDirectory(sDirectory);
    }
}

void zCArchive::LoadIfNeeded()
{
    if (m_bLoadOnDemand && !m_bLoaded)
        _LazyLoad();
}

zCTFreeList<zCArchiveEntry>& zCArchive::GetEntries()
{
    LoadIfNeeded();
    return m_lResourceEntries;
}

zCArchiveEntry& zCArchive::AddEntry(const zCTStr<char>& a_sFilePath, const zCTStr<char>& a_sStreamId)
{
    zASSERT_MSG(m_oArchiveId.IsNotEmpty(), "Archive without id");
    zASSERT((a_sStreamId.IsNotEmpty()) || (m_oArchiveId == g_DefaultArchiveId));
    zCArchiveEntry& rEntry = m_lResourceEntries.AddFirst();
    rEntry.m_pArchive = this;
    rEntry.m_sFilePath = a_sFilePath;
    rEntry.m_oStreamId.SetNameInsensitive(a_sStreamId);
    if (zCArchiveEntry* const* ppIndexed = m_vEntryIndex.FindByKey(rEntry.m_oStreamId.GetId())) [[unlikely]]
    {
        // 32 bits of hash for any number of names: a second name keeps its entry,
        // reached through its name.
        zLOG_WARN("Stream id {0} has the same id as {1}: it is found by its name; where only the id is known, {1} "
                  "is the one found",
                  a_sStreamId, (*ppIndexed)->GetStreamId());
        m_vpCollidingEntries.AddCopy(&rEntry);
        return rEntry;
    }
    m_vEntryIndex.AddCopy(rEntry.m_oStreamId.GetId(), &rEntry);
    return rEntry;
}

zCArchiveEntry* zCArchive::FindEntry(const zCTStr<char>& a_sStreamId)
{
    LoadIfNeeded();
    zASSERT(m_oArchiveId.IsNotEmpty());
    zUInt32 uId;
    if (a_sStreamId.FindFirstIndex('/') != zCt::uMax)
        uId = zCHashId::BuildId(_ReplaceSeparators(a_sStreamId), zCHashId::c_uFlagCaseInsensitive);
    else
        uId = zCHashId::BuildId(a_sStreamId, zCHashId::c_uFlagCaseInsensitive);
    zCArchiveEntry* const* ppEntry = m_vEntryIndex.FindByKey(uId);
    if (ppEntry == nullptr)
        return nullptr;
    // The hash alone does not tell a name: another one may share it.
    if (_IsSameStreamId((*ppEntry)->GetStreamId(), a_sStreamId))
        return *ppEntry;
    for (zUInt uIndex = 0; uIndex < m_vpCollidingEntries.GetLength(); ++uIndex)
        if (m_vpCollidingEntries[uIndex]->m_oStreamId.GetId() == uId &&
            _IsSameStreamId(m_vpCollidingEntries[uIndex]->GetStreamId(), a_sStreamId))
            return m_vpCollidingEntries[uIndex];
    return nullptr;
}

zCArchiveEntry* zCArchive::FindEntryByName(const zCTStr<char>& a_sStreamId) const
{
    for (zCArchiveEntry& rEntry : m_lResourceEntries)
        if (_IsSameName(rEntry.GetStreamId(), a_sStreamId))
            return &rEntry;
    return nullptr;
}

zCArchiveEntry* zCArchive::FindEntryFromFileName(const zCTStr<char>& a_sFileName, bool,
                                                 const zCTStr<char>& a_sPrefix) const
{
    if (a_sFileName.IsEmpty())
        return nullptr;
    for (zCArchiveEntry& rEntry : m_lResourceEntries)
    {
        const zCTString<char>& sStream = rEntry.GetStreamId();
        if (a_sPrefix.IsNotEmpty() &&
            (sStream.GetLength() < a_sPrefix.GetLength() ||
             zStrNICmp(sStream.GetBuffer(), a_sPrefix.GetBuffer(), a_sPrefix.GetLength()) != 0))
            continue;
        if (!_EndsWithInsensitive(sStream, a_sFileName))
            continue;
        const zUInt uFirst = sStream.FindFirstIndexInsensitive(a_sFileName);
        if (uFirst != 0 && sStream[uFirst - 1] != '\\' && sStream[uFirst - 1] != '/')
            continue;
        if (!rEntry.SourceFileExists())
            continue;
        return &rEntry;
    }
    return nullptr;
}

void zCArchive::ClearEntries()
{
    m_lResourceEntries.Clear();
    m_vEntryIndex.Clear();
    m_vpCollidingEntries.Clear();
}

void zCArchive::_ComputeBaseFileName(zCTString<char>& a_rsName)
{
    if (a_rsName.EndsWith(zCTStrLiteral<char>(".gen")))
    {
        a_rsName.Truncate(a_rsName.GetLength() - 4);
        const zUInt iRscType = a_rsName.FindLastIndex('.');
        zASSERT(iRscType != zCt::uMax);
        if (iRscType != zCt::uMax)
            a_rsName.Truncate(iRscType);
    }
    a_rsName.Replace('!', '\\');
}

void zCArchive::_ComputeCookedBaseFileName(const zCTStr<char>& a_sStreamId, bool, const zCTStr<char>& a_sCookingFolder,
                                           zCTString<char>& a_rsResult) const
{
    zASSERT(m_sCookingBaseDir.IsNotEmpty());
    const zCTStr<char>& sRoot = zCArchiveManager::GetRootDirectory();
    const zUInt uFirst = a_sStreamId.FindFirstIndex('\\');
    if (uFirst == zCt::uMax)
    {
        a_rsResult = zCTString<char>(sRoot, a_sCookingFolder, zCTStrLiteral<char>("\\"), m_sArchiveFolder, a_sStreamId);
    }
    else
    {
        const zCTStr<char> sHead(a_sStreamId.GetBuffer(), uFirst, 0, 1);
        zCTString<char> sRest(a_sStreamId + (uFirst + 1));
        sRest.Replace('\\', '!');
        a_rsResult = zCTString<char>(sRoot, a_sCookingFolder, zCTStrLiteral<char>("\\"), m_sArchiveFolder, sHead,
                                     zCTStrLiteral<char>("\\"), sRest);
    }
    a_rsResult.Replace('#', '_');
    zFilePath::NormalizePath(a_rsResult, true);
}

void zCArchive::ComputeCookedBaseFileName(const zCArchiveEntry& a_rEntry, bool a_bUnused,
                                          const zCTStr<char>& a_sCookingFolder, zCTString<char>& a_rsResult) const
{
    _ComputeCookedBaseFileName(a_rEntry.GetStreamId(), a_bUnused, a_sCookingFolder, a_rsResult);
}

void zCArchive::AddResourceTypeCookName(const zIMetaClass& a_rResourceClass, const zCTStr<char>& a_sVariant,
                                        zCTString<char>& a_rsResult)
{
    zASSERT(a_sVariant.FindFirstIndex('.') != zCt::uMax);
    a_rsResult += '.';
    a_rsResult += _GetResourceTypeName(a_rResourceClass);
    a_rsResult += a_sVariant;
}
