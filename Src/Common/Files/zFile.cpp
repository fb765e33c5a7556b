#include "Files/zFile.h"

#include "Files/zCSystemPath.h"
#include "Kernel/zErrno.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zWindows.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <immintrin.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{
constexpr zUInt64 c_u64FileTimeTicksPerSecond = 10000000ull;
// 1601-01-01 to 1970-01-01 in 100 ns ticks.
constexpr zUInt64 c_u64FileTimeUnixEpoch = 116444736000000000ull;

// The error lines of the system's failures, built from the errno saved right after
// the failing call.
zCStatus _StartWindowsError(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sText, int a_iErrno)
{
    zCTString<char> sError;
    zWindows::AppendErrorText(sError, a_iErrno);
    return _zStartError(a_rCodeRef, zCTString<char>("{0} (Windows last error: '{1}')", a_sText, sError));
}
zCStatus _StartErrnoError(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sText, int a_iErrno)
{
    errno = a_iErrno;
    return _zStartErrnoError(a_rCodeRef, a_sText);
}
zCStatus _AddErrnoLine(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sText, int a_iErrno)
{
    errno = a_iErrno;
    return _zAddErrnoErrorLine(a_rCodeRef, a_sText);
}

int _GetOpenFlags(const zCFileOpen& a_rOpen)
{
    int iFlags = O_CLOEXEC;
    switch (a_rOpen.GetAccess())
    {
    case zSFileOpenRights::Read:
        iFlags |= O_RDONLY;
        break;
    case zSFileOpenRights::Write:
        iFlags |= O_WRONLY;
        break;
    default:
        iFlags |= O_RDWR;
        break;
    }
    switch (a_rOpen.GetCreationRule())
    {
    case zCFileOpen::zSCreationRule::CreateNew:
        iFlags |= O_CREAT | O_EXCL;
        break;
    case zCFileOpen::zSCreationRule::OpenExisting:
        break;
    default:
        // Truncation waits for the exclusive lock: a file held open elsewhere
        // must not lose its content to a refused open.
        iFlags |= O_CREAT;
        break;
    }
    return iFlags;
}

// The system side of an open: an exclusive descriptor with the creation rule
// applied; -1 with errno set on failure, or with a_rbNotRegular set for a file
// read as data that is not a regular file.
int _OpenDescriptor(const char* a_szSystemPath, const zCFileOpen& a_rOpen, bool& a_rbNotRegular)
{
    a_rbNotRegular = false;
    // Never waits in the open: a pipe without a writer or a reader, or a device,
    // answers at once.
    const int iFile = ::open(a_szSystemPath, _GetOpenFlags(a_rOpen) | O_NONBLOCK, 0666);
    if (iFile < 0)
        return -1;
    int iError = 0;
    struct stat oStat;
    if (::fstat(iFile, &oStat) != 0)
        iError = errno;
    else if (S_ISDIR(oStat.st_mode))
        iError = EISDIR;
    // What is read as data is a file: a pipe or a device could block or never end.
    else if (!S_ISREG(oStat.st_mode) && !zSFileOpenRights::HasWrite(a_rOpen.GetAccess()))
    {
        a_rbNotRegular = true;
        iError = EINVAL;
    }
    else if (::fcntl(iFile, F_SETFL, ::fcntl(iFile, F_GETFL) & ~O_NONBLOCK) != 0)
        iError = errno;
    else if (zSFileOpenRights::HasWrite(a_rOpen.GetAccess()) && zCSystemPath::IsReadOnly(oStat.st_mode))
        iError = EACCES;
    // Devices are shared; plain files are exclusive.
    else if (S_ISREG(oStat.st_mode) && ::flock(iFile, LOCK_EX | LOCK_NB) != 0)
        iError = errno == EWOULDBLOCK ? EBUSY : errno;
    else if (a_rOpen.GetCreationRule() == zCFileOpen::zSCreationRule::CreateAlways && S_ISREG(oStat.st_mode) &&
             oStat.st_size != 0 && ::ftruncate(iFile, 0) != 0)
        iError = errno;
    if (iError == 0)
        return iFile;
    ::close(iFile);
    errno = iError;
    return -1;
}

void _AssertHandle(FILE* const& a_rFileHandle)
{
    zASSERT_NOT_NULLPTR(a_rFileHandle);
}

zCStatus _StartNoHandleError()
{
    return _zStartError(zCODE_REF, "No file handle");
}

// "End of file encountered while reading {} bytes from file" or the read error.
zCStatus _StartReadError(FILE* a_pFile, zUInt64 a_u64Size, bool* a_pbEof)
{
    const int iErrno = errno;
    if (::feof(a_pFile))
    {
        if (a_pbEof != nullptr)
            *a_pbEof = true;
        return _StartErrnoError(
            zCODE_REF, zCTString<char>("End of file encountered while reading {} bytes from file", a_u64Size), iErrno);
    }
    return _StartErrnoError(zCODE_REF, zCTString<char>("Error while reading {} bytes from file", a_u64Size), iErrno);
}

zUInt64 _GetMonotonicMs()
{
    timespec oTime;
    ::clock_gettime(CLOCK_MONOTONIC, &oTime);
    return zUInt64(oTime.tv_sec) * 1000 + zUInt64(oTime.tv_nsec) / 1000000;
}
} // namespace

zUInt64 _zUnixTimeToFileTime(zInt64 a_i64Seconds)
{
    return zUInt64(a_i64Seconds) * c_u64FileTimeTicksPerSecond + c_u64FileTimeUnixEpoch;
}

zInt64 _zFileTimeToUnixTime(zUInt64 a_u64FileTime)
{
    return zInt64(a_u64FileTime - c_u64FileTimeUnixEpoch) / zInt64(c_u64FileTimeTicksPerSecond);
}

zUInt64 _zGetSystemTimeAsFileTime()
{
    timespec oTime;
    ::clock_gettime(CLOCK_REALTIME, &oTime);
    return _zUnixTimeToFileTime(oTime.tv_sec) + zUInt64(oTime.tv_nsec) / 100;
}

zCStatus zFile::OpenFile(FILE*& a_rFileHandle, const char* a_szFileName, const zCFileOpen& a_rOpen)
{
    zASSERT_NOT_NULLPTR(a_szFileName);
    a_rFileHandle = nullptr;
    if (a_szFileName == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No file name to open");
    const char* szMode = a_rOpen.FileMode();
    const zCSystemPath oPath((zCTStr<char>(a_szFileName)));
    if (szMode[0] == 0) [[unlikely]]
        return _zStartError(zCODE_REF,
                            zCTString<char>("No open mode to open file '{}' for {}", oPath.GetNormalized(), a_rOpen));
    bool bNotRegular = false;
    const int iFile = _OpenDescriptor(oPath.Get(), a_rOpen, bNotRegular);
    if (bNotRegular)
        return _zStartError(zCODE_REF, zCTString<char>("Could not open file '{}' for {} : not a regular file",
                                                       oPath.GetNormalized(), a_rOpen));
    if (iFile < 0)
        return _StartWindowsError(
            zCODE_REF,
            zCTString<char>("Could not use CreateFileW to open file '{}' for {}", oPath.GetNormalized(), a_rOpen),
            errno);
    FILE* pFile = ::fdopen(iFile, szMode);
    if (pFile == nullptr)
    {
        const int iErrno = errno;
        ::close(iFile);
        return _StartErrnoError(zCODE_REF,
                                zCTString<char>("Could not associate stream with file handle to open file '{}' for {}",
                                                oPath.GetNormalized(), a_rOpen),
                                iErrno);
    }
    a_rFileHandle = pFile;
    return zSuccess;
}

zCStatus zFile::CloseFile(FILE* const& a_rFileHandle)
{
    _AssertHandle(a_rFileHandle);
    if (a_rFileHandle == nullptr) [[unlikely]]
        return _StartNoHandleError();
    // What the stream still buffers is written by the flush; a failure there (a full
    // disk) would otherwise vanish with the close.
    int iErrno = 0;
    if (::fflush(a_rFileHandle) != 0)
        iErrno = errno;
    // A file that was deleted (its folder removed) while open keeps taking writes
    // that nobody will ever read.
    struct stat oStat;
    const int iAccess = ::fcntl(::fileno(a_rFileHandle), F_GETFL) & O_ACCMODE;
    if (iErrno == 0 && iAccess != O_RDONLY && ::fstat(::fileno(a_rFileHandle), &oStat) == 0 && S_ISREG(oStat.st_mode) &&
        oStat.st_nlink == 0)
        iErrno = ENOENT;
    if (::fclose(a_rFileHandle) != 0 && iErrno == 0)
        iErrno = errno;
    if (iErrno != 0)
        return _StartErrnoError(zCODE_REF, "Error while closing file", iErrno);
    return zSuccess;
}

zCStatus zFile::ReadFile(FILE* const& a_rFileHandle, void* a_pBuffer, zUInt64 a_u64Size, bool* a_pbEof)
{
    _AssertHandle(a_rFileHandle);
    if (a_pbEof != nullptr)
        *a_pbEof = false;
    if (a_u64Size == 0)
        return zSuccess;
    zASSERT_NOT_NULLPTR(a_pBuffer);
    if (a_rFileHandle == nullptr || a_pBuffer == nullptr) [[unlikely]]
        return _StartNoHandleError();
    if (::fread(a_pBuffer, a_u64Size, 1, a_rFileHandle) == 1)
        return zSuccess;
    return _StartReadError(a_rFileHandle, a_u64Size, a_pbEof);
}

zCStatus zFile::ReadFileAvailable(FILE* const& a_rFileHandle, void* a_pBuffer, zUInt64 a_u64Size, zUInt64& a_ru64Read)
{
    _AssertHandle(a_rFileHandle);
    a_ru64Read = 0;
    if (a_u64Size == 0)
        return zSuccess;
    zASSERT_NOT_NULLPTR(a_pBuffer);
    if (a_rFileHandle == nullptr || a_pBuffer == nullptr) [[unlikely]]
        return _StartNoHandleError();
    a_ru64Read = ::fread(a_pBuffer, 1, a_u64Size, a_rFileHandle);
    if (a_ru64Read == 0 && !::feof(a_rFileHandle))
        return _StartReadError(a_rFileHandle, a_u64Size, nullptr);
    return zSuccess;
}

zCStatus zFile::ReadFileTextLine(FILE* const& a_rFileHandle, char* a_acBuffer, zUInt64 a_u64Length, bool* a_pbEof)
{
    _AssertHandle(a_rFileHandle);
    if (a_pbEof != nullptr)
        *a_pbEof = false;
    if (a_u64Length == 0)
        return zSuccess;
    zASSERT_NOT_NULLPTR(a_acBuffer);
    if (a_rFileHandle == nullptr || a_acBuffer == nullptr) [[unlikely]]
        return _StartNoHandleError();
    char* pWrite = a_acBuffer;
    char* const pEnd = a_acBuffer + (a_u64Length - 1);
    // Byte by byte from the stream's buffer, under one lock for the whole line.
    ::flockfile(a_rFileHandle);
    int iChar = 0;
    while (pWrite < pEnd)
    {
        iChar = ::getc_unlocked(a_rFileHandle);
        if (iChar == EOF)
            break;
        *pWrite++ = char(iChar);
        if (iChar == '\n')
            break;
    }
    ::funlockfile(a_rFileHandle);
    if (iChar == '\n')
    {
        *pWrite = 0;
        return zSuccess;
    }
    if (iChar == EOF)
    {
        const zUInt uIndex = zUInt(pWrite - a_acBuffer);
        bool bEof = false;
        const int iErrno = errno;
        if (::feof(a_rFileHandle))
        {
            bEof = true;
            if (a_pbEof != nullptr)
                *a_pbEof = true;
            // A last line without a line end.
            if (uIndex != 0)
            {
                *pWrite = 0;
                return zSuccess;
            }
        }
        errno = iErrno;
        _StartReadError(a_rFileHandle, 1, nullptr);
        *pWrite = 0;
        if (bEof)
            return _AddErrnoLine(zCODE_REF, "End of file encountered before any character could be read", iErrno);
        return _AddErrnoLine(zCODE_REF, zCTString<char>("Error reading character {} from file", uIndex), iErrno);
    }
    zASSERT_OP_AS(pWrite, ==, pEnd, "pWrite", "pEnd");
    *pEnd = 0;
    return _zStartError(zCODE_REF, zCTString<char>("Given buffer is too small with length {}", a_u64Length));
}

zCStatus zFile::ReadFileTextLine(FILE* const& a_rFileHandle, zCTString<char>& a_rsLine, bool* a_pbEof)
{
    a_rsLine.Clear();
    // In pieces of a stack buffer; each piece that ends without its line feed is
    // followed by the next one.
    char acPiece[1024];
    for (;;)
    {
        bool bEof = false;
        const zCStatus oStatus = ReadFileTextLine(a_rFileHandle, acPiece, sizeof(acPiece), &bEof);
        if (a_pbEof != nullptr)
            *a_pbEof = bEof;
        if (oStatus.IsFailure())
        {
            // A full buffer is not a failure here: the line goes on.
            if (!bEof && a_rFileHandle != nullptr && !::ferror(a_rFileHandle) && !::feof(a_rFileHandle) &&
                std::strlen(acPiece) == sizeof(acPiece) - 1)
            {
                _zSilentError();
                a_rsLine += zCTStr<char>(acPiece, sizeof(acPiece) - 1);
                continue;
            }
            // The end of the file after a piece of the last line ends that line.
            if (bEof && a_rsLine.IsNotEmpty())
            {
                _zSilentError();
                return zSuccess;
            }
            return zFailure;
        }
        a_rsLine += zCTStr<char>(static_cast<const char*>(acPiece));
        if (bEof || a_rsLine.GetLast() == '\n')
            return zSuccess;
    }
}

int zFile::GetFileReadError(const zCTStr<char>& a_sFileName)
{
    const zCSystemPath oPath(a_sFileName);
    const int iFile = ::open(oPath.Get(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFile < 0)
        return errno;
    struct stat oStat;
    const int iError = ::fstat(iFile, &oStat) != 0 ? errno : (S_ISREG(oStat.st_mode) ? 0 : EINVAL);
    ::close(iFile);
    return iError;
}

void zFile::AppendFileReadErrorText(zCTString<char>& a_rsOut, int a_iError)
{
    if (a_iError == ENOENT || a_iError == ENOTDIR)
        a_rsOut += zCTStrLiteral<char>("File does not exists");
    else if (a_iError == EINVAL || a_iError == EISDIR)
        a_rsOut += zCTStrLiteral<char>("Not a regular file");
    else if (const char* szText = ::strerrordesc_np(a_iError))
        a_rsOut += zCTStr<char>(szText);
    else
        a_rsOut.AddPrint("system error %d", a_iError);
}

zCStatus zFile::WriteFile(FILE* const& a_rFileHandle, const void* a_pBuffer, zUInt64 a_u64Size)
{
    _AssertHandle(a_rFileHandle);
    if (a_u64Size == 0)
        return zSuccess;
    zASSERT_NOT_NULLPTR(a_pBuffer);
    if (a_rFileHandle == nullptr || a_pBuffer == nullptr) [[unlikely]]
        return _StartNoHandleError();
    if (::fwrite(a_pBuffer, a_u64Size, 1, a_rFileHandle) == 1)
        return zSuccess;
    return _StartErrnoError(zCODE_REF, zCTString<char>("Error while writing {} bytes from file", a_u64Size), errno);
}

zCStatus zFile::SeekFileToPosition(FILE* const& a_rFileHandle, zUInt64 a_u64Position)
{
    _AssertHandle(a_rFileHandle);
    if (a_rFileHandle == nullptr) [[unlikely]]
        return _StartNoHandleError();
    const int iResult = a_u64Position > zUInt64(zCt::i64Max) ? (errno = EINVAL, -1)
                                                             : ::fseeko(a_rFileHandle, off_t(a_u64Position), SEEK_SET);
    if (iResult == 0)
        return zSuccess;
    if (iResult == -1)
        return _StartErrnoError(zCODE_REF, zCTString<char>("Error while seeking file to position {}", a_u64Position),
                                errno);
    return _zStartError(zCODE_REF,
                        zCTString<char>("Unexpected return while seeking file to position {}", a_u64Position));
}

zCStatus zFile::SeekFileToBeginning(FILE* const& a_rFileHandle)
{
    return SeekFileToPosition(a_rFileHandle, 0);
}

zCStatus zFile::GetFilePosition(FILE* const& a_rFileHandle, zUInt64& a_ru64Position)
{
    _AssertHandle(a_rFileHandle);
    if (a_rFileHandle == nullptr) [[unlikely]]
        return _StartNoHandleError();
    const off_t iPosition = ::ftello(a_rFileHandle);
    if (iPosition == -1)
        return _StartErrnoError(zCODE_REF, "Error while telling position from file", errno);
    a_ru64Position = zUInt64(iPosition);
    return zSuccess;
}

bool zFile::IsFileAtEnd(FILE* const& a_rFileHandle)
{
    _AssertHandle(a_rFileHandle);
    return a_rFileHandle != nullptr && ::feof(a_rFileHandle) != 0;
}

zCStatus zFile::GetFileSize(FILE* const& a_rFileHandle, zUInt64& a_rstSize)
{
    _AssertHandle(a_rFileHandle);
    a_rstSize = 0;
    if (a_rFileHandle == nullptr) [[unlikely]]
        return _StartNoHandleError();
    struct stat oStat;
    const int iFile = ::fileno(a_rFileHandle);
    if (iFile >= 0 && ::fstat(iFile, &oStat) == 0 && S_ISREG(oStat.st_mode))
    {
        a_rstSize = zUInt64(oStat.st_size);
        return zSuccess;
    }
    // Not a plain file: measured by seeking to the end and back.
    const zSizeT stOldSeek = zSizeT(::ftello(a_rFileHandle));
    zASSERT_OP_AS(stOldSeek, !=, zSizeT(-1), "stOldSeek", "zSizeT(-1)");
    const zSizeT iSeekEnd = zSizeT(::fseeko(a_rFileHandle, 0, SEEK_END));
    zASSERT_OP_AS(iSeekEnd, ==, zSizeT(0), "iSeekEnd", "zSizeT(0)");
    a_rstSize = zUInt64(::ftello(a_rFileHandle));
    zASSERT_OP_AS(a_rstSize, !=, zSizeT(-1), "a_rstSize", "zSizeT(-1)");
    const zSizeT iSeekSet = zSizeT(::fseeko(a_rFileHandle, off_t(stOldSeek), SEEK_SET));
    zASSERT_OP_AS(iSeekSet, ==, zSizeT(0), "iSeekSet", "zSizeT(0)");
    if (a_rstSize == zUInt64(-1)) [[unlikely]]
        a_rstSize = 0;
    return zSuccess;
}

zCStatus zFile::GetFileSize(const char* a_szFileName, zUInt64& a_ru64Size)
{
    zASSERT_NOT_NULLPTR(a_szFileName);
    if (a_szFileName == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No file name");
    const zCSystemPath oPath((zCTStr<char>(a_szFileName)));
    struct stat oStat;
    const int iResult = ::stat(oPath.Get(), &oStat);
    if (iResult == -1)
        return _StartErrnoError(zCODE_REF, zCTString<char>("Error while getting stat from file {}", a_szFileName),
                                errno);
    if (iResult != 0)
        return _zStartError(zCODE_REF,
                            zCTString<char>("Unexpected return while getting stat from file {}", a_szFileName));
    a_ru64Size = zUInt64(oStat.st_size);
    return zSuccess;
}

zCStatus zFile::GetFileLastModifTime(const char* a_szFileName, zInt64& a_ri64Time)
{
    zASSERT_NOT_NULLPTR(a_szFileName);
    if (a_szFileName == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No file name");
    zASSERT(zFile::GetFileExists(a_szFileName));
    // The name is taken as given: only its separators and letter case are the system's.
    const zCSystemPath oPath(zCTStr<char>(a_szFileName), zCSystemPath::zSPrepare::AsGiven);
    struct stat oStat;
    if (::stat(oPath.Get(), &oStat) != 0)
        return _StartErrnoError(zCODE_REF, zCTString<char>("Error getting stat from file {}", a_szFileName), errno);
    a_ri64Time = zInt64(oStat.st_mtime);
    return zSuccess;
}

zCStatus zFile::SetFileLastModifTime(const char* a_szFileName, zInt64 a_i64Time)
{
    zASSERT_NOT_NULLPTR(a_szFileName);
    if (a_szFileName == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No file name");
    zASSERT(zFile::GetFileExists(a_szFileName));
    const zCSystemPath oPath((zCTStr<char>(a_szFileName)));
    // Only the last-write time changes; the access time stays.
    const zUInt64 u64FileTime = _zUnixTimeToFileTime(a_i64Time);
    timespec aTimes[2];
    aTimes[0].tv_sec = 0;
    aTimes[0].tv_nsec = UTIME_OMIT;
    aTimes[1].tv_sec = time_t(_zFileTimeToUnixTime(u64FileTime));
    aTimes[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, oPath.Get(), aTimes, 0) != 0)
    {
        const int iErrno = errno;
        const zCTString<char> sTime("{}", a_i64Time);
        if (iErrno == ENOENT || iErrno == ENOTDIR)
            return _StartWindowsError(
                zCODE_REF, zCTString<char>("Error opening file while setting file last modif time to '{}'", sTime),
                iErrno);
        return _StartWindowsError(zCODE_REF, zCTString<char>("Error setting file last modif time to '{}'", sTime),
                                  iErrno);
    }
    return zSuccess;
}

zCStatus zFile::TouchFile(const char* a_szFileName)
{
    return SetFileLastModifTime(a_szFileName, zInt64(::time(nullptr)));
}

bool zFile::GetFileExists(const zCTStr<char>& a_sFileName)
{
    zFilePath::CheckPath(a_sFileName);
    const zCSystemPath oPath(a_sFileName);
    struct stat oStat;
    return ::stat(oPath.Get(), &oStat) == 0 && !S_ISDIR(oStat.st_mode);
}

zCStatus zFile::CopyFile(const zCTStr<char>& a_sSrcFileName, const zCTStr<char>& a_sDstFileName, bool a_bOverwrite)
{
    if (!a_bOverwrite && zFile::GetFileExists(a_sDstFileName)) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_bOverwrite", a_bOverwrite),
                                                   _zASSERT_OPERAND("a_sDstFileName", a_sDstFileName)};
        zAssertion::_FailWithOperands("a_bOverwrite || (zFile::GetFileExists(a_sDstFileName) == false)",
                                      "a_bOverwrite || (zFile::GetFileExists(a_sDstFileName) == false)", zCODE_REF,
                                      aOperands, 2);
    }
    const zCSystemPath oSrc(a_sSrcFileName);
    const zCSystemPath oDst(a_sDstFileName);
    const int iError = zCSystemPath::CopyFileContent(oSrc.Get(), oDst.Get(), a_bOverwrite);
    if (iError != 0)
        return _zStartError(zCODE_REF, zStringPrint("Error copying file from '%s' to '%s' with overrite '%s'",
                                                    oSrc.GetNormalized().GetBuffer(), oDst.GetNormalized().GetBuffer(),
                                                    a_bOverwrite ? "true" : "false"));
    return zSuccess;
}

zCStatus zFile::MoveFile(const zCTStr<char>& a_sSrcFileName, const zCTStr<char>& a_sDstFileName)
{
    zASSERT(zFile::GetFileExists(a_sSrcFileName));
    zASSERT(zFile::GetFileExists(a_sDstFileName) == false);
    const zCSystemPath oSrc(a_sSrcFileName);
    const zCSystemPath oDst(a_sDstFileName);
    int iResult = ::renameat2(AT_FDCWD, oSrc.Get(), AT_FDCWD, oDst.Get(), RENAME_NOREPLACE);
    // File systems without the no-replace rename take a link, which never replaces.
    if (iResult != 0 && errno == EINVAL)
    {
        iResult = ::link(oSrc.Get(), oDst.Get());
        if (iResult == 0)
            ::unlink(oSrc.Get());
    }
    // Another volume: a copy that refuses to replace, then the source goes.
    if (iResult != 0 && errno == EXDEV)
    {
        iResult = zCSystemPath::CopyFileContent(oSrc.Get(), oDst.Get(), false) == 0 ? ::unlink(oSrc.Get()) : -1;
    }
    if (iResult != 0)
        return _zStartError(zCODE_REF, zStringPrint("Error moving file from '%s' to '%s'",
                                                    zCTString<char>(a_sSrcFileName).GetBuffer(),
                                                    zCTString<char>(a_sDstFileName).GetBuffer()));
    return zSuccess;
}

zCStatus zFile::DeleteFile(const zCTStr<char>& a_sFileName, bool a_bWaitUntilGone)
{
    const zCSystemPath oPath(a_sFileName);
    struct stat oStat;
    int iResult = 0;
    if (::lstat(oPath.Get(), &oStat) == 0 && zCSystemPath::IsReadOnly(oStat.st_mode))
    {
        errno = EACCES;
        iResult = -1;
    }
    else
    {
        iResult = ::unlink(oPath.Get());
    }
    if (iResult != 0)
        return _StartWindowsError(zCODE_REF, zCTString<char>("Error deleting file from {0}", oPath.GetNormalized()),
                                  errno);
    if (!a_bWaitUntilGone)
        return zSuccess;
    const zUInt64 u64Start = _GetMonotonicMs();
    while (zFile::GetFileExists(a_sFileName))
    {
        if (_GetMonotonicMs() - u64Start >= c_uDeleteWaitMs)
            return _zStartError(zCODE_REF, zCTString<char>("Error deleting file from {}, it still exists after {}ms",
                                                           oPath.GetNormalized(), c_uDeleteWaitMs));
        _mm_pause();
    }
    return zSuccess;
}

zCStatus zFile::DeleteFile(const zCTStr<char>& a_sFileName)
{
    return DeleteFile(a_sFileName, false);
}
