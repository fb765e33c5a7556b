#include "Files/zCFileBinaryStream.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"

namespace
{
// The stream does not keep its file's name.
constexpr zCTStrLiteral<char> c_sNoFileName("<filename not available>");

const zCFileOpen& _GetReadOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin,
                                    true);
    return c_oOpen;
}
const zCFileOpen& _GetWriteOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin, true);
    return c_oOpen;
}
} // namespace

zCStatus zCFileBinaryStream::OpenAsRead(const char* a_szFileName)
{
    const zCStatus oStatus = _Open(a_szFileName, _GetReadOpen());
    if (oStatus.IsSuccess() || a_szFileName == nullptr)
        return oStatus;
    return _AddReadOpenErrorLine(a_szFileName);
}

zCStatus zCFileBinaryStream::OpenAsWriteCreate(const char* a_szFileName)
{
    const zCStatus oStatus = _Open(a_szFileName, _GetWriteOpen());
    if (oStatus.IsSuccess() || a_szFileName == nullptr)
        return oStatus;
    const zCTStr<char> sFileName(a_szFileName);
    const zCTString<char> sDirectory = zFilePath::GetDirectory(sFileName);
    if (sDirectory.IsNotEmpty() && !zFilePath::IsRelative(sDirectory) && !zDirectoryExists(sDirectory))
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Directory {} does not exists", sDirectory));
    if (zFile::GetFileExists(sFileName) && zFileIsReadOnly(sFileName))
        return _zAddErrorLine(zCODE_REF, zCTString<char>("File '{}' exists and is read-only", sFileName));
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening write-create binary stream on '{}'", sFileName));
}

zCStatus zCFileBinaryStream::OpenAsRead(const char* a_szFileName, zCFileBinaryStream*& a_rpStream)
{
    const zCStatus oStatus = OpenAsRead(a_szFileName);
    if (oStatus.IsSuccess())
        a_rpStream = this;
    return oStatus;
}

zCStatus zCFileBinaryStream::OpenAsWriteCreate(const char* a_szFileName, zCFileBinaryStream*& a_rpStream)
{
    const zCStatus oStatus = OpenAsWriteCreate(a_szFileName);
    if (oStatus.IsSuccess())
        a_rpStream = this;
    return oStatus;
}

zUInt64 zCFileBinaryStream::Write(const void* a_pData, zUInt64 a_u64Size)
{
    if (!_CheckWrite())
        return c_u64WriteError;
    if (zFile::WriteFile(m_hFile, a_pData, a_u64Size).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error while writing from binary stream file '{}'", c_sNoFileName));
        _zStopError();
        return c_u64WriteError;
    }
    return a_u64Size;
}

zCStatus zCFileBinaryStream::Read(void* a_pBuffer, zUInt64 a_u64Size)
{
    if (!_CheckRead())
        return _zStartError(zCODE_REF, "Binary stream is not open for reading");
    if (zFile::ReadFile(m_hFile, a_pBuffer, a_u64Size).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error while reading {} bytes from binary stream file {}",
                                                         a_u64Size, c_sNoFileName));
    return zSuccess;
}

zCStatus zCFileBinaryStream::ReadAvailable(void* a_pBuffer, zUInt64 a_u64Size, zUInt64& a_ru64Read)
{
    a_ru64Read = 0;
    if (!_CheckRead())
        return _zStartError(zCODE_REF, "Binary stream is not open for reading");
    if (zFile::ReadFileAvailable(m_hFile, a_pBuffer, a_u64Size, a_ru64Read).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error while reading {} bytes from binary stream file {}",
                                                         a_u64Size, c_sNoFileName));
    return zSuccess;
}

bool zCFileBinaryStream::Eof() const
{
    return _CheckOpen() && zFile::IsFileAtEnd(m_hFile);
}

void zCFileBinaryStream::SeekToBeginning()
{
    if (!_CheckOpen())
        return;
    if (zFile::SeekFileToBeginning(m_hFile).IsFailure())
    {
        _zAddErrorLine(zCODE_REF,
                       zCTString<char>("Error while seeking to beginning binary stream file '{}'", c_sNoFileName));
        _zStopError();
    }
}

void zCFileBinaryStream::SeekToPosition(zUInt64 a_u64Position)
{
    if (!_CheckOpen())
        return;
    if (zFile::SeekFileToPosition(m_hFile, a_u64Position).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error while seeking to position {} binary stream file '{}'",
                                                  a_u64Position, c_sNoFileName));
        _zStopError();
    }
}

zUInt64 zCFileBinaryStream::GetFileSize() const
{
    if (!_CheckOpen())
        return c_u64SizeError;
    zUInt64 u64Size = 0;
    if (zFile::GetFileSize(m_hFile, u64Size).IsFailure())
    {
        _zAddErrorLine(zCODE_REF,
                       zCTString<char>("Error while getting size from binary stream file '{}'", c_sNoFileName));
        _zStopError();
        return c_u64SizeError;
    }
    return u64Size;
}

zCStatus zCFileBinaryStream::ReadFileContentToMemoryStream(zCMemoryBinaryStream& a_rStream, bool)
{
    if (!_CheckRead())
        return _zStartError(zCODE_REF, "Binary stream is not open for reading");
    zUInt64 u64Size = 0;
    if (zFile::GetFileSize(m_hFile, u64Size).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error getting size of binary file {}", c_sNoFileName));
    if (u64Size == 0)
    {
        a_rStream.Clear();
        return zSuccess;
    }
    if (u64Size >= zCt::uMax)
        return _zStartError(zCODE_REF, zCTString<char>("Binary file {} of {} bytes is too large for a memory stream",
                                                       c_sNoFileName, u64Size));
    a_rStream._SetContentLength(zUInt(u64Size));
    if (Read(a_rStream.m_vContent.GetBuffer(), u64Size).IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Error reading {} bytes from binary file {}", u64Size, c_sNoFileName));
    return zSuccess;
}
