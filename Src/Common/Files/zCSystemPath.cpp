#include "Files/zCSystemPath.h"

#include "Files/zFilePathHelpers.h"
#include "Kernel/zMemory.h"
#include "Kernel/zWindows.h"

#include "Kernel/zCBasicAllocator.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool _Exists(const char* a_szPath)
{
    struct stat oStat;
    return ::lstat(a_szPath, &oStat) == 0;
}

// The entry of the folder whose name matches the component without regard to
// case; of several, the first in byte order, so that the choice is stable.
bool _FindInsensitive(const char* a_szFolder, const char* a_szComponent, zUInt a_uLength, zCTString<char>& a_rsOut)
{
    DIR* pDir = ::opendir(a_szFolder[0] != 0 ? a_szFolder : ".");
    if (pDir == nullptr)
        return false;
    bool bFound = false;
    while (const dirent* pEntry = ::readdir(pDir))
    {
        if (zStrLen(pEntry->d_name) != a_uLength || zStrNICmp(pEntry->d_name, a_szComponent, a_uLength) != 0)
            continue;
        if (!bFound || zStrCmp(pEntry->d_name, a_rsOut.GetBuffer()) < 0)
            a_rsOut = zCTString<char>(static_cast<const char*>(pEntry->d_name));
        bFound = true;
    }
    ::closedir(pDir);
    return bFound;
}
} // namespace

zCSystemPath::zCSystemPath(const zCTStr<char>& a_sPath, zSPrepare::EType a_ePrepare) : m_sNormalized(a_sPath)
{
    if (a_ePrepare == zSPrepare::Normalize)
        Normalize(m_sNormalized);
    m_sSystem = zWindows::_ToSystemPath(m_sNormalized);
    ResolveCase(m_sSystem);
}

void zCSystemPath::Normalize(zCTString<char>& a_rsPath)
{
    zFilePath::NormalizePath(a_rsPath, true);
}

void zCSystemPath::ResolveCase(zCTString<char>& a_rsSystemPath)
{
    if (a_rsSystemPath.IsEmpty() || _Exists(a_rsSystemPath.GetBuffer()))
        return;
    char* szPath = a_rsSystemPath.GrabBuffer();
    const zUInt uLength = a_rsSystemPath.GetLength();
    zCTString<char> sComponent;
    zCTString<char> sMatch;
    for (zUInt uStart = 0; uStart < uLength;)
    {
        zUInt uEnd = uStart;
        while (uEnd < uLength && szPath[uEnd] != '/')
            ++uEnd;
        if (uEnd > uStart)
        {
            // The prefix up to the component is tested in place, cut by a terminator.
            const char cSaved = szPath[uEnd];
            szPath[uEnd] = 0;
            const bool bExists = _Exists(szPath);
            szPath[uEnd] = cSaved;
            if (!bExists)
            {
                sComponent.Clear();
                sComponent.AddRange(a_rsSystemPath, uStart, uEnd - uStart);
                const char cFirst = szPath[uStart];
                szPath[uStart] = 0;
                const bool bFound = _FindInsensitive(szPath, sComponent.GetBuffer(), uEnd - uStart, sMatch);
                szPath[uStart] = cFirst;
                // A missing component leaves the rest as given: nothing below it exists.
                if (!bFound)
                    return;
                zMemCopy(szPath + uStart, uEnd - uStart, sMatch.GetBuffer(), uEnd - uStart);
            }
        }
        uStart = uEnd + 1;
    }
}

bool zCSystemPath::IsReadOnly(zUInt32 a_uMode)
{
    return S_ISREG(a_uMode) && (a_uMode & S_IWUSR) == 0;
}

int zCSystemPath::CopyFileContent(const char* a_szSrc, const char* a_szDst, bool a_bOverwrite)
{
    const int iSrc = ::open(a_szSrc, O_RDONLY | O_CLOEXEC);
    if (iSrc < 0)
        return errno;
    struct stat oSrcStat;
    int iError = 0;
    if (::fstat(iSrc, &oSrcStat) != 0)
        iError = errno;
    else if (S_ISDIR(oSrcStat.st_mode))
        iError = EISDIR;
    // A file held open for writing is not copied half-written.
    else if (::flock(iSrc, LOCK_SH | LOCK_NB) != 0)
        iError = errno == EWOULDBLOCK ? EBUSY : errno;
    if (iError != 0)
    {
        ::close(iSrc);
        return iError;
    }
    const int iDst = ::open(a_szDst, O_WRONLY | O_CREAT | O_CLOEXEC | (a_bOverwrite ? 0 : O_EXCL), 0666);
    if (iDst < 0)
    {
        iError = errno;
        ::close(iSrc);
        return iError;
    }
    struct stat oDstStat;
    if (::fstat(iDst, &oDstStat) != 0)
        iError = errno;
    else if (oDstStat.st_dev == oSrcStat.st_dev && oDstStat.st_ino == oSrcStat.st_ino)
        iError = EINVAL;
    else if (IsReadOnly(oDstStat.st_mode))
        iError = EACCES;
    else if (::flock(iDst, LOCK_EX | LOCK_NB) != 0)
        iError = errno == EWOULDBLOCK ? EBUSY : errno;
    else if (::ftruncate(iDst, 0) != 0)
        iError = errno;
    const bool bOurs = iError == 0;
    static constexpr zSizeT c_stChunk = 1 << 20;
    char* pBuffer = bOurs ? static_cast<char*>(zCBasicAllocator::Allocate(c_stChunk, 16)) : nullptr;
    while (iError == 0)
    {
        const ssize_t iRead = ::read(iSrc, pBuffer, c_stChunk);
        if (iRead == 0)
            break;
        if (iRead < 0)
        {
            if (errno != EINTR)
                iError = errno;
            continue;
        }
        for (ssize_t iWritten = 0; iWritten < iRead && iError == 0;)
        {
            const ssize_t iCount = ::write(iDst, pBuffer + iWritten, zSizeT(iRead - iWritten));
            if (iCount > 0)
                iWritten += iCount;
            else if (iCount == 0)
                iError = EIO;
            else if (errno != EINTR)
                iError = errno;
        }
    }
    if (pBuffer != nullptr)
        zCBasicAllocator::Free(pBuffer);
    if (iError == 0)
    {
        const timespec aTimes[2] = {{0, UTIME_NOW}, oSrcStat.st_mtim};
        if (::fchmod(iDst, oSrcStat.st_mode & 07777) != 0 || ::futimens(iDst, aTimes) != 0)
            iError = errno;
    }
    if (::close(iDst) != 0 && iError == 0)
        iError = errno;
    ::close(iSrc);
    if (iError != 0 && bOurs)
        ::unlink(a_szDst);
    return iError;
}
