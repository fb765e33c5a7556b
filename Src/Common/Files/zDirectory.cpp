#include "Files/zDirectory.h"

#include "Files/zCSystemPath.h"
#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zWindows.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdio.h>
#include <sys/stat.h>

namespace
{
constexpr zUInt c_uCopyNameLengthMax = 258;

// A system failure as two lines, the code and the system's reason first; the
// error is left to the caller.
zCStatus _StartSystemError(int a_iErrno, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sMessage)
{
    zCTString<char> sCode(zCTStrLiteral<char>("code "));
    zWindows::AppendErrorText(sCode, a_iErrno);
    _zStartError(a_rCodeRef, sCode);
    return _zAddErrorLine(a_rCodeRef, a_sMessage);
}
// The same, reported at once by the functions that have no status to return.
void _ReportSystemError(int a_iErrno, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sMessage)
{
    _StartSystemError(a_iErrno, a_rCodeRef, a_sMessage);
    _zStopError();
}

void _AssertDirectoryName(const zCTStr<char>& a_sDirectoryName)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sDirectoryName));
    zASSERT(zFilePath::IsRelative(a_sDirectoryName) == false);
}

// One item of a system folder.
struct zSItem
{
    zCTString<char> m_sName;
    bool m_bDirectory = false;
};

bool _IsLessByName(const zSItem& a_rItemA, const zSItem& a_rItemB)
{
    const int iInsensitive = zStrICmp(a_rItemA.m_sName.GetBuffer(), a_rItemB.m_sName.GetBuffer());
    return iInsensitive != 0 ? iInsensitive < 0
                             : zStrCmp(a_rItemA.m_sName.GetBuffer(), a_rItemB.m_sName.GetBuffer()) < 0;
}

// Reads a system folder's items ("." and ".." left out); each stage keeps the
// errno of its failure.
class zCFolderReader
{
public:
    explicit zCFolderReader(const zCTString<char>& a_sFolder) : m_sFolder(a_sFolder)
    {
        m_pDir = ::opendir(m_sFolder.IsEmpty() ? "." : m_sFolder.GetBuffer());
        if (m_pDir == nullptr)
            m_iOpenError = errno;
    }
    ~zCFolderReader() { Close(); }
    zCFolderReader(const zCFolderReader&) = delete;
    zCFolderReader& operator=(const zCFolderReader&) = delete;

    bool IsOpen() const { return m_pDir != nullptr; }
    int GetOpenError() const { return m_iOpenError; }
    int GetReadError() const { return m_iReadError; }

    // False at the end or on a read error.
    bool Next(zSItem& a_rItem)
    {
        while (m_pDir != nullptr)
        {
            errno = 0;
            const dirent* pEntry = ::readdir(m_pDir);
            if (pEntry == nullptr)
            {
                m_iReadError = errno;
                return false;
            }
            const char* szName = pEntry->d_name;
            if (szName[0] == '.' && (szName[1] == 0 || (szName[1] == '.' && szName[2] == 0)))
                continue;
            a_rItem.m_sName = static_cast<const char*>(szName);
            a_rItem.m_bDirectory = pEntry->d_type == DT_DIR;
            if (pEntry->d_type == DT_UNKNOWN || pEntry->d_type == DT_LNK)
            {
                // A link counts as what it leads to.
                zCTString<char> sPath(m_sFolder, a_rItem.m_sName);
                struct stat oStat;
                a_rItem.m_bDirectory = ::stat(sPath.GetBuffer(), &oStat) == 0 && S_ISDIR(oStat.st_mode);
            }
            return true;
        }
        return false;
    }

    // 0 or the errno of a failed close.
    int Close()
    {
        if (m_pDir == nullptr)
            return 0;
        const int iResult = ::closedir(m_pDir);
        m_pDir = nullptr;
        return iResult == 0 ? 0 : errno;
    }

private:
    zCTString<char> m_sFolder;
    DIR* m_pDir = nullptr;
    int m_iOpenError = 0;
    int m_iReadError = 0;
};

// The system folder of an engine directory name, with its final slash.
zCTString<char> _GetSystemFolder(const zCSystemPath& a_rPath)
{
    zCTString<char> sFolder(a_rPath.GetString());
    if (sFolder.IsNotEmpty() && sFolder.GetLast() != '/')
        sFolder += '/';
    return sFolder;
}

bool _IsMissingFolderError(int a_iErrno)
{
    return a_iErrno == ENOENT || a_iErrno == ENOTDIR;
}
} // namespace

void _zWinGetDirectorySubItems(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                               const zCTStr<char>& a_sPattern, bool a_bDirectories, bool a_bAbsolute)
{
    // A folder part of the pattern belongs to the searched folder; "*.*" matches
    // every name, dotted or not, as the system the data comes from has it.
    const zCTString<char> sSearch(a_sDirectoryName, a_sPattern);
    zCTString<char> sNormalizedSearch(sSearch);
    zCSystemPath::Normalize(sNormalizedSearch);
    const zUInt uPatternStart = sNormalizedSearch.FindLastIndex(zFilePath::c_cSeparator) + 1;
    zCTString<char> sPattern(sNormalizedSearch + uPatternStart);
    if (sPattern == zCTStrLiteral<char>("*.*"))
        sPattern = zCTStrLiteral<char>("*");
    const zCSystemPath oFolder(zCTString<char>(zCTStr<char>(sNormalizedSearch.GetBuffer(), uPatternStart, 0, 1)),
                               zCSystemPath::zSPrepare::AsGiven);
    zCFolderReader oReader(_GetSystemFolder(oFolder));
    if (!oReader.IsOpen())
    {
        if (!_IsMissingFolderError(oReader.GetOpenError()))
            _ReportSystemError(oReader.GetOpenError(), zCODE_REF,
                               zCTString<char>("Error finding first sub directory in '{0}' with search pattern '{1}', "
                                               "error #{2}",
                                               a_sDirectoryName, sNormalizedSearch, oReader.GetOpenError()));
        return;
    }
    zCTVector<zSItem> vItems;
    zSItem oItem;
    while (oReader.Next(oItem))
    {
        if (oItem.m_bDirectory == a_bDirectories &&
            ::fnmatch(sPattern.GetBuffer(), oItem.m_sName.GetBuffer(), FNM_CASEFOLD | FNM_NOESCAPE) == 0)
            vItems.AddCopy(oItem);
    }
    if (oReader.GetReadError() != 0)
        _ReportSystemError(oReader.GetReadError(), zCODE_REF,
                           zCTString<char>("Error finding next sub directory in '{0}' with search pattern '{1}'",
                                           a_sDirectoryName, sNormalizedSearch));
    const int iCloseError = oReader.Close();
    if (iCloseError != 0)
        _ReportSystemError(
            iCloseError, zCODE_REF,
            zCTString<char>("Error closing file search handle of '{0}' in '{1}'", sNormalizedSearch, a_sDirectoryName));
    // The order of the system the data comes from: by name, letter case ignored.
    std::sort(vItems.GetBuffer(), vItems.GetBuffer() + vItems.GetLength(), &_IsLessByName);
    for (zUInt uIndex = 0; uIndex < vItems.GetLength(); ++uIndex)
    {
        zSDirectoryContentEntry& rEntry = a_rContent.Add();
        rEntry.m_sRelative = vItems[uIndex].m_sName;
        if (a_bAbsolute)
        {
            rEntry.m_sAbsolute.SetConcat(a_sDirectoryName, vItems[uIndex].m_sName);
            if (a_bDirectories)
                rEntry.m_sAbsolute += zFilePath::c_cSeparator;
        }
    }
}

void zGetDirectoryFiles(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                        const zCTStr<char>& a_sPattern, bool a_bAbsolute)
{
    _AssertDirectoryName(a_sDirectoryName);
    zFilePath::CheckPath(a_sDirectoryName);
    _zWinGetDirectorySubItems(a_sDirectoryName, a_rContent, a_sPattern, false, a_bAbsolute);
}

void zGetDirectorySubDirectories(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                                 const zCTStr<char>& a_sPattern, bool a_bAbsolute)
{
    _AssertDirectoryName(a_sDirectoryName);
    zFilePath::CheckPath(a_sDirectoryName);
    _zWinGetDirectorySubItems(a_sDirectoryName, a_rContent, a_sPattern, true, a_bAbsolute);
}

namespace
{
// Links to folders are followed, so a walk could come back to a folder it is in:
// it never enters a folder already on its path, told by device and inode. Deeper
// trees than this are not walked either.
constexpr zUInt c_uTreeDepthMax = 128;

struct zSFolderId
{
    dev_t m_uDevice;
    ino_t m_uInode;
};
using zCFolderPath = zCTVector<zSFolderId>;

// Enters the folder unless it is on the path already (warned about); false when
// it is not to be walked. A folder that cannot be looked at is entered: its
// listing reports why.
bool _EnterFolder(const char* a_szSystemFolder, const zCTStr<char>& a_sName, zCFolderPath& a_rvPath)
{
    struct stat oStat;
    if (::stat(a_szSystemFolder, &oStat) != 0)
    {
        a_rvPath.AddCopy(zSFolderId{0, 0});
        return true;
    }
    for (zUInt uIndex = 0; uIndex < a_rvPath.GetLength(); ++uIndex)
        if (a_rvPath[uIndex].m_uDevice == oStat.st_dev && a_rvPath[uIndex].m_uInode == oStat.st_ino)
        {
            zLOG_WARN("Directory '{}' leads back to a directory on its own path: it is not walked again", a_sName);
            return false;
        }
    a_rvPath.AddCopy(zSFolderId{oStat.st_dev, oStat.st_ino});
    return true;
}

void _GetDirectoryFilesRecursive(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                                 const zCTStr<char>& a_sPattern, bool a_bAbsolute, zCFolderPath& a_rvPath)
{
    const zCSystemPath oPath(a_sDirectoryName);
    if (!_EnterFolder(oPath.Get(), a_sDirectoryName, a_rvPath))
        return;
    zGetDirectoryFiles(a_sDirectoryName, a_rContent, a_sPattern, a_bAbsolute);
    if (a_rvPath.GetLength() > c_uTreeDepthMax)
        zLOG_ERROR("Directory tree deeper than {} levels at '{}': its sub-directories are not listed", c_uTreeDepthMax,
                   a_sDirectoryName);
    else
    {
        zCDirectoryContent oSubDirectories;
        zGetDirectorySubDirectories(a_sDirectoryName, oSubDirectories, zCTStrLiteral<char>("*"), true);
        for (zUInt uIndex = 0; uIndex < oSubDirectories.GetLength(); ++uIndex)
            _GetDirectoryFilesRecursive(oSubDirectories.GetAbsolute(uIndex), a_rContent, a_sPattern, a_bAbsolute,
                                        a_rvPath);
    }
    a_rvPath.RemoveAt(a_rvPath.GetLength() - 1);
}
} // namespace

void zGetDirectoryFilesRecursive(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                                 const zCTStr<char>& a_sPattern, bool a_bAbsolute)
{
    zCFolderPath vPath;
    _GetDirectoryFilesRecursive(a_sDirectoryName, a_rContent, a_sPattern, a_bAbsolute, vPath);
}

bool zDirectoryExists(const zCTStr<char>& a_sDirectoryName)
{
    _AssertDirectoryName(a_sDirectoryName);
    zFilePath::CheckPath(a_sDirectoryName);
    const zCSystemPath oPath(a_sDirectoryName);
    struct stat oStat;
    return ::stat(oPath.Get(), &oStat) == 0 && S_ISDIR(oStat.st_mode);
}

int zGetDirectoryReadError(const zCTStr<char>& a_sDirectoryName)
{
    const zCSystemPath oPath(a_sDirectoryName);
    const zCFolderReader oReader(_GetSystemFolder(oPath));
    return oReader.IsOpen() ? 0 : oReader.GetOpenError();
}

bool _zWinDirectoryHasSubItem(const zCTStr<char>& a_sDirectoryName, bool a_bDirectories)
{
    const zCSystemPath oPath(a_sDirectoryName, zCSystemPath::zSPrepare::AsGiven);
    zCFolderReader oReader(_GetSystemFolder(oPath));
    if (!oReader.IsOpen())
    {
        _ReportSystemError(oReader.GetOpenError(), zCODE_REF,
                           zCTString<char>("Error finding first sub directory in '{0}' with search pattern '{1}'",
                                           a_sDirectoryName, a_sDirectoryName + zCTStrLiteral<char>("*")));
        return false;
    }
    bool bFound = false;
    zSItem oItem;
    while (!bFound && oReader.Next(oItem))
        bFound = oItem.m_bDirectory == a_bDirectories;
    if (!bFound && oReader.GetReadError() != 0)
        _ReportSystemError(oReader.GetReadError(), zCODE_REF,
                           zCTString<char>("Error finding next sub directory in '{0}' with search pattern '{1}'",
                                           a_sDirectoryName, a_sDirectoryName + zCTStrLiteral<char>("*")));
    const int iCloseError = oReader.Close();
    if (iCloseError != 0)
        _ReportSystemError(iCloseError, zCODE_REF,
                           zCTString<char>("Error closing file search handle in '{0}'", a_sDirectoryName));
    return bFound;
}

bool zDirectoryHasFiles(const zCTStr<char>& a_sDirectoryName)
{
    _AssertDirectoryName(a_sDirectoryName);
    zFilePath::CheckPath(a_sDirectoryName);
    return _zWinDirectoryHasSubItem(a_sDirectoryName, false);
}

bool zDirectoryHasSubDirectories(const zCTStr<char>& a_sDirectoryName)
{
    _AssertDirectoryName(a_sDirectoryName);
    zFilePath::CheckPath(a_sDirectoryName);
    return _zWinDirectoryHasSubItem(a_sDirectoryName, true);
}

bool zDirectoryIsEmpty(const zCTStr<char>& a_sDirectoryName)
{
    _AssertDirectoryName(a_sDirectoryName);
    zFilePath::CheckPath(a_sDirectoryName);
    const zCSystemPath oPath(a_sDirectoryName, zCSystemPath::zSPrepare::AsGiven);
    zCFolderReader oReader(_GetSystemFolder(oPath));
    if (!oReader.IsOpen())
    {
        _ReportSystemError(oReader.GetOpenError(), zCODE_REF,
                           zCTString<char>("Error finding first file in '{0}' with search pattern '{1}'",
                                           a_sDirectoryName, a_sDirectoryName + zCTStrLiteral<char>("*")));
        return false;
    }
    zSItem oItem;
    const bool bEmpty = !oReader.Next(oItem) && oReader.GetReadError() == 0;
    const int iCloseError = oReader.Close();
    if (iCloseError != 0)
        _ReportSystemError(iCloseError, zCODE_REF,
                           zCTString<char>("Error closing file search handle in '{0}'", a_sDirectoryName));
    return bEmpty;
}

zCStatus zCreateDirectory(const zCTStr<char>& a_sDirectoryName, zSDirectoryCreate::EType, bool a_bHierarchy)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sDirectoryName));
    zASSERT_GT(a_sDirectoryName.GetLength(), 1u);
    zCTString<char> sNormalized(a_sDirectoryName);
    zCSystemPath::Normalize(sNormalized);
    if (a_bHierarchy)
        return _zCreateDirectoryHierarchy(sNormalized, zSDirectoryCreate::AllowExisting);
    return _zCreateDirectory(sNormalized, zSDirectoryCreate::AllowExisting);
}

zCStatus _zCreateDirectory(const zCTStr<char>& a_sDirectoryName, zSDirectoryCreate::EType a_eType)
{
    if (a_eType == zSDirectoryCreate::MustNotExist)
        zASSERT(zDirectoryExists(a_sDirectoryName) == false);
    else if (zDirectoryExists(a_sDirectoryName))
        return zSuccess;
    const zCSystemPath oPath(a_sDirectoryName);
    if (::mkdir(oPath.Get(), 0777) != 0)
        return _StartSystemError(errno, zCODE_REF, zCTString<char>("Error creating directory '{0}'", a_sDirectoryName));
    return zSuccess;
}

zCStatus _zCreateDirectoryHierarchy(const zCTStr<char>& a_sDirectoryName, zSDirectoryCreate::EType a_eType)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sDirectoryName));
    zASSERT_GT(a_sDirectoryName.GetLength(), 1u);
    zASSERT(a_sDirectoryName.FindFirstIndex(zCTStrLiteral<char>("\\\\")) == zCt::uMax);
    if (a_sDirectoryName.GetLength() < 2) [[unlikely]]
        return _zCreateDirectory(a_sDirectoryName, a_eType);
    const zCTStr<char> sWithoutLast(a_sDirectoryName.GetBuffer(), a_sDirectoryName.GetLength() - 1, 0, 1);
    const zUInt uParentEnd = sWithoutLast.FindLastIndex(zFilePath::c_cSeparator);
    if (uParentEnd == zCt::uMax)
        return _zCreateDirectory(a_sDirectoryName, a_eType);
    const zCTString<char> sParent(zCTStr<char>(a_sDirectoryName.GetBuffer(), uParentEnd + 1, 0, 1));
    if (sParent.GetLength() <= 1 || zDirectoryExists(sParent) ||
        _zCreateDirectoryHierarchy(sParent, zSDirectoryCreate::MustNotExist).IsSuccess())
        return _zCreateDirectory(a_sDirectoryName, a_eType);
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error creating hierarchical directory '{0}'", a_sDirectoryName));
}

zCStatus _zDeleteDirectory(const zCTStr<char>& a_sDirectoryName)
{
    zFilePath::CheckPath(a_sDirectoryName);
    const zCSystemPath oPath(a_sDirectoryName);
    if (::rmdir(oPath.Get()) != 0)
        return _StartSystemError(errno, zCODE_REF, zCTString<char>("Error deleting directory '{0}'", a_sDirectoryName));
    return zSuccess;
}

zCStatus zDeleteDirectoryContent(const zCTStr<char>& a_sDirectoryName)
{
    zASSERT(zDirectoryExists(a_sDirectoryName));
    zCDirectoryContent oSubDirectories;
    zGetDirectorySubDirectories(a_sDirectoryName, oSubDirectories, zCTStrLiteral<char>("*"), true);
    for (zUInt uIndex = 0; uIndex < oSubDirectories.GetLength(); ++uIndex)
    {
        const zCTString<char>& rsSubDirectory = oSubDirectories.GetAbsolute(uIndex);
        // A link to a folder goes itself: what it leads to is not ours to delete.
        const zCSystemPath oPath(zCTStr<char>(rsSubDirectory.GetBuffer(), rsSubDirectory.GetLength() - 1, 0, 1));
        struct stat oStat;
        const bool bLink = ::lstat(oPath.Get(), &oStat) == 0 && S_ISLNK(oStat.st_mode);
        const zCStatus oStatus =
            bLink ? zFile::DeleteFile(oPath.GetNormalized()) : zDeleteDirectory(rsSubDirectory, true);
        if (oStatus.IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Error deleting sub-directory '{0}'", rsSubDirectory));
    }
    zCDirectoryContent oFiles;
    zGetDirectoryFiles(a_sDirectoryName, oFiles, zCTStrLiteral<char>("*"), true);
    for (zUInt uIndex = 0; uIndex < oFiles.GetLength(); ++uIndex)
    {
        if (zFile::DeleteFile(oFiles.GetAbsolute(uIndex), false).IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Error deleting file '{0}'", oFiles.GetAbsolute(uIndex)));
    }
    return zSuccess;
}

zCStatus zDeleteDirectory(const zCTStr<char>& a_sDirectoryName, bool a_bWithContent)
{
    if (a_bWithContent && zDeleteDirectoryContent(a_sDirectoryName).IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Error deleting directory content of '{0}'", a_sDirectoryName));
    return _zDeleteDirectory(a_sDirectoryName);
}

namespace
{
// Copies a system folder's tree into another, creating folders as needed; 0 or
// the errno of the first failure.
int _CopyTree(const zCTString<char>& a_sSrc, const zCTString<char>& a_sDst, zCFolderPath& a_rvPath)
{
    if (a_rvPath.GetLength() >= c_uTreeDepthMax)
        return ELOOP;
    struct stat oStat;
    if (::stat(a_sSrc.GetBuffer(), &oStat) != 0)
        return errno;
    // A link back to a folder being copied has no end.
    for (zUInt uIndex = 0; uIndex < a_rvPath.GetLength(); ++uIndex)
        if (a_rvPath[uIndex].m_uDevice == oStat.st_dev && a_rvPath[uIndex].m_uInode == oStat.st_ino)
            return ELOOP;
    a_rvPath.AddCopy(zSFolderId{oStat.st_dev, oStat.st_ino});
    if (::mkdir(a_sDst.GetBuffer(), oStat.st_mode & 07777) != 0 && errno != EEXIST)
        return errno;
    zCFolderReader oReader(a_sSrc);
    if (!oReader.IsOpen())
        return oReader.GetOpenError();
    zSItem oItem;
    while (oReader.Next(oItem))
    {
        const zCTString<char> sSrc(a_sSrc, oItem.m_sName);
        const zCTString<char> sDst(a_sDst, oItem.m_sName);
        const int iError = oItem.m_bDirectory
                               ? _CopyTree(sSrc + zCTStrLiteral<char>("/"), sDst + zCTStrLiteral<char>("/"), a_rvPath)
                               : zCSystemPath::CopyFileContent(sSrc.GetBuffer(), sDst.GetBuffer(), true);
        if (iError != 0)
            return iError;
    }
    a_rvPath.RemoveAt(a_rvPath.GetLength() - 1);
    return oReader.GetReadError();
}
} // namespace

zCStatus zCopyDirectory(const zCTStr<char>& a_sSrcDirectoryName, const zCTStr<char>& a_sDstDirectoryName)
{
    zASSERT(zDirectoryExists(a_sSrcDirectoryName));
    zASSERT_LE(a_sSrcDirectoryName.GetLength(), c_uCopyNameLengthMax);
    zASSERT_LE(a_sDstDirectoryName.GetLength(), c_uCopyNameLengthMax);
    const zCSystemPath oSrc(a_sSrcDirectoryName, zCSystemPath::zSPrepare::AsGiven);
    const zCSystemPath oDst(a_sDstDirectoryName, zCSystemPath::zSPrepare::AsGiven);
    const zCTString<char> sSrc = _GetSystemFolder(oSrc);
    const zCTString<char> sDst = _GetSystemFolder(oDst);
    // The destination's parents are made as the copy needs them.
    if (zCreateDirectory(a_sDstDirectoryName, zSDirectoryCreate::AllowExisting, true).IsFailure())
        _zSilentError();
    // A copy into its own tree would never end.
    zCFolderPath vPath;
    const int iError = sDst.StartsWith(sSrc) ? EINVAL : _CopyTree(sSrc, sDst, vPath);
    if (iError != 0)
    {
        zCTString<char> sError;
        zWindows::AppendErrorText(sError, iError);
        const zCTString<char> sMessage = zCTStrLiteral<char>("Error in directory copy from '") + a_sSrcDirectoryName +
                                         zCTStrLiteral<char>("' to '") + a_sDstDirectoryName + zCTStrLiteral<char>("'");
        return _zStartError(zCODE_REF, zCTString<char>("{0} (Windows last error: '{1}')", sMessage, sError));
    }
    return zSuccess;
}

zCStatus zMoveDirectory(const zCTStr<char>& a_sSrcDirectoryName, const zCTStr<char>& a_sDstDirectoryName)
{
    zASSERT(zDirectoryExists(a_sSrcDirectoryName));
    zASSERT(zDirectoryExists(a_sDstDirectoryName) == false);
    const zCSystemPath oSrc(a_sSrcDirectoryName, zCSystemPath::zSPrepare::AsGiven);
    const zCSystemPath oDst(a_sDstDirectoryName, zCSystemPath::zSPrepare::AsGiven);
    if (::renameat2(AT_FDCWD, oSrc.Get(), AT_FDCWD, oDst.Get(), RENAME_NOREPLACE) != 0)
        return _StartSystemError(
            errno, zCODE_REF,
            zCTString<char>("Error moving directory from '{0}' to '{1}'", a_sSrcDirectoryName, a_sDstDirectoryName));
    return zSuccess;
}

namespace
{
// The checks of the read-only functions; false when the file cannot be looked at.
bool _CheckReadOnlyFile(const zCTStr<char>& a_sFileName)
{
    zFilePath::CheckPath(a_sFileName);
    zASSERT(zFilePath::IsDirectorySyntax(a_sFileName) == false);
    zASSERT(zFile::GetFileExists(a_sFileName));
    return !zFilePath::IsDirectorySyntax(a_sFileName);
}
} // namespace

zCStatus zSetFileReadOnly(const zCTStr<char>& a_sFileName, bool a_bReadOnly)
{
    _CheckReadOnlyFile(a_sFileName);
    const zCSystemPath oPath(a_sFileName);
    struct stat oStat;
    int iResult = ::stat(oPath.Get(), &oStat);
    if (iResult == 0)
    {
        const mode_t uMode =
            a_bReadOnly ? (oStat.st_mode & 07777 & ~mode_t(0222)) : ((oStat.st_mode & 07777) | S_IWUSR);
        iResult = ::chmod(oPath.Get(), uMode);
    }
    if (iResult != 0)
    {
        zCTString<char> sError;
        zWindows::AppendErrorText(sError, errno);
        const zCTString<char> sMessage("Error changing read-only attribute of file '{0}'", a_sFileName);
        return _zStartError(zCODE_REF, zCTString<char>("{0} (Windows last error: '{1}')", sMessage, sError));
    }
    return zSuccess;
}

bool zFileIsReadOnly(const zCTStr<char>& a_sFileName)
{
    _CheckReadOnlyFile(a_sFileName);
    const zCSystemPath oPath(a_sFileName);
    struct stat oStat;
    return ::stat(oPath.Get(), &oStat) == 0 && zCSystemPath::IsReadOnly(oStat.st_mode);
}

void zConvertFilePatternToRegExp(const zCTStr<char>& a_sPattern, zCTString<char>& a_rsOut)
{
    a_rsOut.Clear();
    a_sPattern.Replace(zCTStrLiteral<char>("*."), zCTStrLiteral<char>(".*\\."), a_rsOut);
}
