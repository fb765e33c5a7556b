#include "Files/zCFileTextStream.h"

#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"

#include <cstring>

namespace
{
const zCFileOpen& _GetReadOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin,
                                    false);
    return c_oOpen;
}
const zCFileOpen& _GetWriteOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin, false);
    return c_oOpen;
}

// The last folder of the name is tested only when it is anchored (a root, a drive).
bool _IsLastDirectoryMissing(const zCTStr<char>& a_sFileName, zCTString<char>& a_rsDirectory)
{
    a_rsDirectory = zFilePath::GetLastDirectoryName(a_sFileName);
    const bool bTested = a_rsDirectory.IsNotEmpty() &&
                         (a_rsDirectory.GetBuffer()[0] == zFilePath::c_cSeparator || a_rsDirectory.Contains(':'));
    return bTested && !zDirectoryExists(a_rsDirectory);
}
} // namespace

zCStatus zCFileTextStream::OpenAsRead(const char* a_szFileName)
{
    const zCStatus oStatus = _Open(a_szFileName, _GetReadOpen());
    if (oStatus.IsSuccess() || a_szFileName == nullptr)
        return oStatus;
    return _AddReadOpenErrorLine(a_szFileName);
}

zCStatus zCFileTextStream::OpenAsWriteCreate(const char* a_szFileName)
{
    const zCStatus oStatus = _Open(a_szFileName, _GetWriteOpen());
    if (oStatus.IsSuccess() || a_szFileName == nullptr)
        return oStatus;
    const zCTStr<char> sFileName(a_szFileName);
    zCTString<char> sDirectory;
    if (_IsLastDirectoryMissing(sFileName, sDirectory))
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Directory {} does not exists", sDirectory));
    if (zFile::GetFileExists(sFileName) && zFileIsReadOnly(sFileName))
        return _zAddErrorLine(zCODE_REF, zCTString<char>("File '{}' exists and is read-only", sFileName));
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening write-create text stream on '{}'", sFileName));
}

zCStatus zCFileTextStream::OpenAsRead(const char* a_szFileName, zCFileTextStream*& a_rpStream)
{
    const zCStatus oStatus = OpenAsRead(a_szFileName);
    if (oStatus.IsSuccess())
        a_rpStream = this;
    return oStatus;
}

zCStatus zCFileTextStream::OpenAsWriteCreate(const char* a_szFileName, zCFileTextStream*& a_rpStream)
{
    const zCStatus oStatus = OpenAsWriteCreate(a_szFileName);
    if (oStatus.IsSuccess())
        a_rpStream = this;
    return oStatus;
}

bool zCFileTextStream::WriteLine(const zCTStr<char>& a_sLine)
{
    if (!_CheckWrite())
        return false;
    const zSizeT stLength = a_sLine.GetLength();
    if (::fwrite(a_sLine.GetBuffer(), 1, stLength, m_hFile) != stLength)
        return false;
    return ::fwrite("\n", 1, 1, m_hFile) == 1;
}

bool zCFileTextStream::PrintF(const char* a_szPrint, ...)
{
    if (!_CheckWrite())
        return false;
    zASSERT_NOT_NULLPTR(a_szPrint);
    if (a_szPrint == nullptr) [[unlikely]]
        return false;
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const int iWritten = ::vfprintf(m_hFile, a_szPrint, oArgs);
    va_end(oArgs);
    return iWritten > 0;
}

zCStatus zCFileTextStream::Print(const char* a_szPrint, va_list a_oArgs)
{
    if (!_CheckWrite())
        return _zStartError(zCODE_REF, "Error printing to file");
    zASSERT_NOT_NULLPTR(a_szPrint);
    if (a_szPrint == nullptr || ::vfprintf(m_hFile, a_szPrint, a_oArgs) <= 0)
        return _zStartError(zCODE_REF, "Error printing to file");
    return zSuccess;
}

zUInt32 zCFileTextStream::ReadLine(char* a_pBuffer, zUInt32 a_uSize)
{
    if (!_CheckRead())
        return c_uReadLineError;
    zASSERT_NOT_NULLPTR(a_pBuffer);
    if (a_pBuffer == nullptr || a_uSize == 0) [[unlikely]]
        return a_pBuffer == nullptr ? c_uReadLineError : 0;
    a_pBuffer[0] = 0;
    bool bEof = false;
    if (zFile::ReadFileTextLine(m_hFile, a_pBuffer, a_uSize, &bEof).IsFailure())
    {
        _zSilentError();
        if (!bEof)
            return c_uReadLineError;
    }
    const zSizeT stLength = std::strcspn(a_pBuffer, "\r\n");
    a_pBuffer[stLength] = 0;
    return zUInt32(stLength);
}

zUInt32 zCFileTextStream::ReadLine(zCTString<char>& a_rsLine)
{
    a_rsLine.Clear();
    if (!_CheckRead())
        return c_uReadLineError;
    bool bEof = false;
    if (zFile::ReadFileTextLine(m_hFile, a_rsLine, &bEof).IsFailure())
    {
        _zSilentError();
        if (!bEof)
            return c_uReadLineError;
    }
    const zUInt uLength = zUInt(std::strcspn(a_rsLine.GetBuffer(), "\r\n"));
    if (uLength < a_rsLine.GetLength())
        a_rsLine.Truncate(uLength);
    return a_rsLine.GetLength();
}

bool zCFileTextStream::ReadHexValue(zInt32& a_riValue)
{
    if (!_CheckRead())
        return false;
    unsigned int uValue = 0;
    if (::fscanf(m_hFile, "%02x", &uValue) != 1)
        return false;
    a_riValue = zInt32(uValue);
    return true;
}

bool zCFileTextStream::IsEof() const
{
    return _CheckOpen() && zFile::IsFileAtEnd(m_hFile);
}
