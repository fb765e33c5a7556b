// The whole-file helpers of zFile.h.

#include "Files/zCFileTextStream.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zErrno.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zSUnicode.h"

#include <cerrno>
#include <ctime>

namespace
{
const zCFileOpen& _GetTextWriteOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin, false);
    return c_oOpen;
}
const zCFileOpen& _GetBinaryWriteOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin, true);
    return c_oOpen;
}
const zCFileOpen& _GetBinaryReadOpen()
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin,
                                    true);
    return c_oOpen;
}

// Closes a file whose work ended with a_oStatus: the first failure is the one
// reported, so a close that fails after it is silenced.
zCStatus _CloseAfter(FILE* a_pFile, const zCStatus& a_oStatus)
{
    const zCStatus oClose = zFile::CloseFile(a_pFile);
    if (a_oStatus.IsFailure())
    {
        if (oClose.IsFailure())
            _zSilentError();
        return a_oStatus;
    }
    return oClose;
}

// Prints one text through the stream.
class zCStringWriter
{
public:
    explicit zCStringWriter(const zCTStr<char>& a_sText) : m_sText(a_sText) {}
    zCStatus operator()(zIWriteTextStream& a_rStream) const
    {
        return a_rStream.PrintWithStatus("%s", m_sText.GetBuffer());
    }

private:
    zCTString<char> m_sText;
};
} // namespace

zCStatus zWriteTextFile(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sText)
{
    FILE* pFile = nullptr;
    if (zFile::OpenFile(pFile, zCTString<char>(a_sFileName).GetBuffer(), _GetTextWriteOpen()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Could not open text file '{}' for write", a_sFileName));
    zCStatus oStatus = zFile::WriteFile(pFile, a_sText.GetBuffer(), a_sText.GetLength());
    oStatus = _CloseAfter(pFile, oStatus);
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, "Could not write file content");
    return zSuccess;
}

zCStatus zWriteUtf8TextFile(const zCTStr<char>& a_sFileName, const zCTStr<wchar_t>& a_sText)
{
    FILE* pFile = nullptr;
    if (zFile::OpenFile(pFile, zCTString<char>(a_sFileName).GetBuffer(), _GetTextWriteOpen()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Could not open UFT8 text file '{}' for write", a_sFileName));
    zCTString<char> sUtf8;
    zSUnicode::EncodeToUtf8(sUtf8, a_sText);
    zCStatus oStatus;
    if (sUtf8.GetLength() != 0 && ::fwrite(sUtf8.GetBuffer(), sUtf8.GetLength(), 1, pFile) != 1)
        oStatus = _zStartErrnoError(zCODE_REF,
                                    zStringPrint("Error writing %d characters to file '%s'", int(a_sText.GetLength()),
                                                 zCTString<char>(a_sFileName).GetBuffer()));
    return _CloseAfter(pFile, oStatus);
}

zCStatus zWriteBinaryFile(const zCTStr<char>& a_sFileName, const unsigned char* a_pData, zUInt64 a_u64Size)
{
    FILE* pFile = nullptr;
    if (zFile::OpenFile(pFile, zCTString<char>(a_sFileName).GetBuffer(), _GetBinaryWriteOpen()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Could not open binary file '{}' for write", a_sFileName));
    zCStatus oStatus;
    if (a_u64Size != 0 && ::fwrite(a_pData, a_u64Size, 1, pFile) != 1)
        oStatus = _zStartErrnoError(zCODE_REF, zStringPrint("Error writing %d bytes to file '%s'", int(a_u64Size),
                                                            zCTString<char>(a_sFileName).GetBuffer()));
    return _CloseAfter(pFile, oStatus);
}

zCStatus zGetTextFileContentS(const zCTStr<char>& a_sFileName, zCTString<char>& a_rsContent)
{
    FILE* pFile = nullptr;
    if (zFile::OpenFile(pFile, zCTString<char>(a_sFileName).GetBuffer(), _GetBinaryReadOpen()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Could not open text file '{}' for read", a_sFileName));
    const int iSeekEnd = ::fseeko(pFile, 0, SEEK_END);
    zASSERT_OP_AS(iSeekEnd, ==, 0, "iSeekEnd", "0");
    const off_t iSize = ::ftello(pFile);
    if (iSize == -1)
    {
        const zCStatus oStatus = _zStartErrnoError(zCODE_REF, zCTString<char>("Error telling file '{}'", a_sFileName));
        return _CloseAfter(pFile, oStatus);
    }
    const int iSeekSet = ::fseeko(pFile, 0, SEEK_SET);
    zASSERT_OP_AS(iSeekSet, ==, 0, "iSeekSet", "0");
    zCStatus oStatus;
    if (iSize == 0)
    {
        a_rsContent.Clear();
    }
    else
    {
        const zSizeT stSize = zSizeT(iSize);
        char* pBlock = static_cast<char*>(zCBasicAllocator::Allocate(stSize + 1, 1));
        const zSizeT stRead = ::fread(pBlock, stSize, 1, pFile);
        zASSERT_OP_AS(stRead, ==, zSizeT(1), "stRead", "1");
        if (stRead == 1)
        {
            pBlock[stSize] = 0;
            a_rsContent = static_cast<const char*>(pBlock);
        }
        else
        {
            // The file changed under the read: nothing half-read is handed out.
            oStatus = _zStartErrnoError(zCODE_REF, zCTString<char>("Error reading text file '{}'", a_sFileName));
        }
        zCBasicAllocator::Free(pBlock);
    }
    return _CloseAfter(pFile, oStatus);
}

bool zGetTextFileContent(const zCTStr<char>& a_sFileName, zCTString<char>& a_rsContent)
{
    if (zGetTextFileContentS(a_sFileName, a_rsContent).IsFailure())
    {
        _zSilentError();
        return false;
    }
    return true;
}

zCStatus zGetBinaryFileContent(const zCTStr<char>& a_sFileName, zCByteVector& a_rvContent)
{
    FILE* pFile = nullptr;
    if (zFile::OpenFile(pFile, zCTString<char>(a_sFileName).GetBuffer(), _GetBinaryReadOpen()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Could not open binary file '{}' for read", a_sFileName));
    zUInt64 u64Size = 0;
    zCStatus oStatus = zFile::GetFileSize(pFile, u64Size);
    if (oStatus.IsSuccess() && u64Size != 0)
    {
        a_rvContent.Resize(zUInt(u64Size));
        oStatus = zFile::ReadFile(pFile, a_rvContent.GetBuffer(), u64Size);
        if (oStatus.IsFailure())
        {
            a_rvContent.Clear();
            _zAddErrorLine(zCODE_REF,
                           zCTString<char>("Error reading file '{}' content of {} bytes", a_sFileName, u64Size));
        }
    }
    return _CloseAfter(pFile, oStatus);
}

zCStatus zFile::WriteTextFile(const zCTStr<char>& a_sDirectory, const zCTStr<char>& a_sFileName,
                              const zCTextFileWriter& a_rWriter, bool a_bOpen)
{
    if (a_rWriter.IsNull())
        return zSuccess;
    const zCTString<char> sFullPath(a_sDirectory, a_sFileName);
    if (zCreateDirectory(a_sDirectory, zSDirectoryCreate::AllowExisting, false).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error creating output directory '{}'", a_sDirectory));
        _zStopError();
    }
    zCFileTextStream oStream;
    if (oStream.OpenAsWriteCreate(sFullPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening output text file '{}' in directory '{}'",
                                                         a_sFileName, a_sDirectory));
    zCStatus oStatus = a_rWriter.Call(oStream);
    if (oStream.IsOpen())
    {
        const zCStatus oClose = oStream.Close();
        if (oStatus.IsFailure() && oClose.IsFailure())
            _zSilentError();
        else if (oClose.IsFailure())
            oStatus = oClose;
    }
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error writing to output text file '{}' in directory '{}'",
                                                         a_sFileName, a_sDirectory));
    if (a_bOpen)
        zPlatform::StartAsynchronousProcess(sFullPath);
    return zSuccess;
}

zCStatus zFile::WriteStringToTextFile(const zCTStr<char>& a_sDirectory, const zCTStr<char>& a_sFileName,
                                      const zCTStr<char>& a_sText)
{
    zCStringWriter oWriter(a_sText);
    return WriteTextFile(a_sDirectory, a_sFileName, zCTextFileWriter::FromFunctor(oWriter), false);
}

void zFile::BuildOutputFilePath(zCTString<char>& a_rsPath, const zCTStr<char>& a_sFolderName,
                                const zCTStr<char>& a_sFileName, const zSOutputTextFileOptions& a_rOptions)
{
    a_rsPath.Clear();
    zPlatform::GetOutputDirectory(a_rsPath, a_sFolderName);
    a_rsPath += a_sFileName;
    if (a_rOptions.m_bAddDate)
    {
        const time_t iNow = ::time(nullptr);
        tm oLocal{};
        ::localtime_r(&iNow, &oLocal);
        a_rsPath.AddPrint("_%04d-%02d-%02d_%02dh-%02dm-%02ds_%lld", oLocal.tm_year + 1900, oLocal.tm_mon + 1,
                          oLocal.tm_mday, oLocal.tm_hour, oLocal.tm_min, oLocal.tm_sec, static_cast<long long>(iNow));
    }
    a_rsPath += a_rOptions.m_sExtension;
}

zCStatus zFile::WriteOutputTextFile(const zCTStr<char>& a_sFolderName, const zCTStr<char>& a_sFileName,
                                    const zCTextFileWriter& a_rWriter, const zSOutputTextFileOptions& a_rOptions)
{
    zCTString<char> sPath;
    BuildOutputFilePath(sPath, a_sFolderName, a_sFileName, a_rOptions);
    const zCTString<char> sDirectory = zFilePath::GetDirectory(sPath);
    return WriteTextFile(sDirectory, sPath + sDirectory.GetLength(), a_rWriter, a_rOptions.m_bOpen);
}

zCStatus zFile::WriteOutputTextFile(const zCTStr<char>& a_sFolderName, const zCTStr<char>& a_sFileName,
                                    const zCTStr<char>& a_sText, const zSOutputTextFileOptions& a_rOptions)
{
    zCStringWriter oWriter(a_sText);
    return WriteOutputTextFile(a_sFolderName, a_sFileName, zCTextFileWriter::FromFunctor(oWriter), a_rOptions);
}
