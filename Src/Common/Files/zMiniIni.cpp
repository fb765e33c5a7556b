#include "Files/zMiniIni.h"

#include "Files/zCSystemPath.h"
#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zStrScan.h"
#include "Kernel/zString.h"

#include "Kernel/zErrno.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace
{
// The glue to the file operations. Each reports its own failures (the error is
// stopped, so it is logged at once).
bool _z_ini_openread(const char* a_szFileName, FILE** a_ppFile)
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin,
                                    false);
    if (zFile::OpenFile(*a_ppFile, a_szFileName, c_oOpen).IsSuccess())
        return true;
    _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening ini file {}", a_szFileName));
    _zStopError();
    return false;
}

bool _z_ini_openwrite(const char* a_szFileName, FILE** a_ppFile)
{
    static const zCFileOpen c_oOpen(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin, false);
    if (zFile::OpenFile(*a_ppFile, a_szFileName, c_oOpen).IsSuccess())
        return true;
    _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening ini file {}", a_szFileName));
    _zStopError();
    return false;
}

// One line of any length, its end-of-line characters kept; false at the end of the
// file (silently) and on a failure, which names the file and the line and which
// a_pbError then marks.
bool _z_ini_read(zCTString<char>& a_rsLine, FILE** a_ppFile, const char* a_szFileName, zUInt& a_ruLineNumber,
                 bool* a_pbError = nullptr)
{
    bool bEof = false;
    if (zFile::ReadFileTextLine(*a_ppFile, a_rsLine, &bEof).IsSuccess())
    {
        ++a_ruLineNumber;
        return true;
    }
    if (bEof)
    {
        _zSilentError();
        return false;
    }
    _zAddErrorLine(zCODE_REF,
                   zCTString<char>("Error reading line {} of ini file {}", a_ruLineNumber + 1, a_szFileName));
    _zStopError();
    if (a_pbError != nullptr)
        *a_pbError = true;
    return false;
}

// A text without a final line feed gets a carriage return and a line feed.
bool _z_ini_write(const char* a_szText, FILE** a_ppFile)
{
    const zSizeT stLength = std::strlen(a_szText);
    zCStatus oStatus = zFile::WriteFile(*a_ppFile, a_szText, stLength);
    if (oStatus.IsSuccess() && (stLength == 0 || a_szText[stLength - 1] != '\n'))
        oStatus = zFile::WriteFile(*a_ppFile, "\r\n", 2);
    if (oStatus.IsSuccess())
        return true;
    _zAddErrorLine(zCODE_REF, "Error writing line to init file");
    _zStopError();
    return false;
}

// False when the close failed (a write the close had to complete).
bool _z_ini_close(FILE** a_ppFile)
{
    const zCStatus oStatus = zFile::CloseFile(*a_ppFile);
    *a_ppFile = nullptr;
    if (oStatus.IsSuccess())
        return true;
    _zStopError();
    return false;
}

bool _IsBlank(char a_cChar)
{
    const unsigned char uChar = static_cast<unsigned char>(a_cChar);
    return uChar > 0 && uChar <= ' ';
}

char* _SkipLeading(char* a_szText)
{
    while (_IsBlank(*a_szText))
        ++a_szText;
    return a_szText;
}

// The lines of one open file, counted for the error lines.
class zCIniLines
{
public:
    zCIniLines(FILE* a_pFile, const char* a_szFileName) : m_pFile(a_pFile), m_szFileName(a_szFileName) {}

    // The next line, its leading blanks skipped and writable in place; null at the
    // end of the file or on a failure.
    char* Next(bool* a_pbError = nullptr)
    {
        if (!_z_ini_read(m_sLine, &m_pFile, m_szFileName, m_uLineNumber, a_pbError))
            return nullptr;
        return _SkipLeading(m_sLine.GrabBuffer());
    }
    FILE* GetFile() const { return m_pFile; }

private:
    FILE* m_pFile;
    const char* m_szFileName;
    zUInt m_uLineNumber = 0;
    zCTString<char> m_sLine;
};

// The end of the text once trailing blanks are left out.
const char* _SkipTrailing(const char* a_szEnd, const char* a_szBase)
{
    while (a_szEnd > a_szBase && _IsBlank(a_szEnd[-1]))
        --a_szEnd;
    return a_szEnd;
}

void _StripTrailing(char* a_szText)
{
    *const_cast<char*>(_SkipTrailing(a_szText + std::strlen(a_szText), a_szText)) = 0;
}

// At most a_stSize - 1 characters and the terminator.
void _Copy(char* a_acDest, const char* a_szSource, zSizeT a_stSize)
{
    zSizeT stDest = 0;
    for (; a_szSource[stDest] != 0 && stDest + 1 < a_stSize; ++stDest)
        a_acDest[stDest] = a_szSource[stDest];
    a_acDest[stDest] = 0;
}

// The inside of a quoted value: two double quotes, or a backslash and a double
// quote, stand for one double quote.
zCTString<char> _Dequote(const char* a_szSource)
{
    zCTString<char> sResult;
    for (zSizeT stSource = 0; a_szSource[stSource] != 0; ++stSource)
    {
        if ((a_szSource[stSource] == '"' || a_szSource[stSource] == '\\') && a_szSource[stSource + 1] == '"')
            ++stSource;
        sResult += a_szSource[stSource];
    }
    return sResult;
}

// The value between double quotes, each inner double quote after a backslash.
void _AppendQuoted(zCTString<char>& a_rsOut, const char* a_szSource)
{
    a_rsOut += '"';
    for (const char* pChar = a_szSource; *pChar != 0; ++pChar)
    {
        if (*pChar == '"')
            a_rsOut += '\\';
        a_rsOut += *pChar;
    }
    a_rsOut += '"';
}

// Cuts the value at its comment (outside quotes) and its trailing blanks, and
// removes the outer quotes of a quoted value; the value's start.
char* _CleanValue(char* a_szValue, bool& a_rbQuoted)
{
    bool bInString = false;
    char* pEnd = a_szValue;
    for (; *pEnd != 0 && ((*pEnd != ';' && *pEnd != '#') || bInString); ++pEnd)
    {
        if (*pEnd == '"')
        {
            if (pEnd[1] == '"')
                ++pEnd;
            else
                bInString = !bInString;
        }
        else if (*pEnd == '\\' && pEnd[1] == '"')
        {
            ++pEnd;
        }
    }
    *pEnd = 0;
    _StripTrailing(a_szValue);
    const zSizeT stLength = std::strlen(a_szValue);
    a_rbQuoted = stLength >= 2 && a_szValue[0] == '"' && a_szValue[stLength - 1] == '"';
    if (a_rbQuoted)
    {
        a_szValue[stLength - 1] = 0;
        ++a_szValue;
    }
    return a_szValue;
}

// The header's name when the line (leading blanks skipped) is a header: from
// after "[" to before the first "]".
bool _GetHeaderName(const char* a_szLine, const char*& a_rszName, zSizeT& a_rstLength)
{
    if (*a_szLine != '[')
        return false;
    const char* szEnd = std::strchr(a_szLine, ']');
    if (szEnd == nullptr)
        return false;
    a_rszName = a_szLine + 1;
    a_rstLength = zSizeT(szEnd - a_rszName);
    return true;
}

bool _IsHeaderOf(const char* a_szLine, const char* a_szSection)
{
    const char* szName = nullptr;
    zSizeT stLength = 0;
    return _GetHeaderName(a_szLine, szName, stLength) && stLength == std::strlen(a_szSection) &&
           zStrNICmp(szName, a_szSection, zUInt(stLength)) == 0;
}

// The separator of an entry line (comments excluded), or null.
char* _FindSeparator(char* a_szLine)
{
    if (*a_szLine == ';' || *a_szLine == '#')
        return nullptr;
    char* szSeparator = std::strchr(a_szLine, '=');
    return szSeparator != nullptr ? szSeparator : std::strchr(a_szLine, ':');
}

bool _IsKeyOf(const char* a_szLine, const char* a_szSeparator, const char* a_szKey)
{
    const zSizeT stKeyLength = zSizeT(_SkipTrailing(a_szSeparator, a_szLine) - a_szLine);
    return stKeyLength == std::strlen(a_szKey) && zStrNICmp(a_szLine, a_szKey, zUInt(stKeyLength)) == 0;
}

bool _HasSection(const char* a_szSection)
{
    return a_szSection != nullptr && *a_szSection != 0;
}

// The scan shared by all reads: finds the section (by name or index), then the
// key (by name or index), and gives what was asked for: a section's name, a key,
// or a value without its quotes.
bool _z_ini_findentry(zCIniLines& a_rLines, const char* a_szSection, const char* a_szKey, zInt32 a_iSectionIndex,
                      zInt32 a_iKeyIndex, zCTString<char>& a_rsFound)
{
    assert(a_szKey != nullptr || a_iKeyIndex >= 0 || a_iSectionIndex >= 0);
    if (_HasSection(a_szSection) || a_iSectionIndex >= 0)
    {
        zInt32 iIndex = -1;
        while (true)
        {
            const char* szStart = a_rLines.Next();
            if (szStart == nullptr)
                return false;
            const char* szName = nullptr;
            zSizeT stLength = 0;
            if (!_GetHeaderName(szStart, szName, stLength))
                continue;
            if (a_iSectionIndex >= 0)
            {
                if (++iIndex != a_iSectionIndex)
                    continue;
                a_rsFound = zCTStr<char>(szName, zUInt(stLength), 0, 1);
                return true;
            }
            if (_IsHeaderOf(szStart, a_szSection))
                break;
        }
    }
    zInt32 iIndex = -1;
    char* szSeparator = nullptr;
    char* szStart = nullptr;
    while (true)
    {
        szStart = a_rLines.Next();
        if (szStart == nullptr || *szStart == '[')
            return false;
        szSeparator = _FindSeparator(szStart);
        if (szSeparator == nullptr)
            continue;
        if (a_szKey != nullptr ? _IsKeyOf(szStart, szSeparator, a_szKey) : ++iIndex == a_iKeyIndex)
            break;
    }
    if (a_szKey == nullptr)
    {
        *const_cast<char*>(_SkipTrailing(szSeparator, szStart)) = 0;
        a_rsFound = zCTStr<char>(static_cast<const char*>(szStart));
        return true;
    }
    bool bQuoted = false;
    const char* szValue = _CleanValue(_SkipLeading(szSeparator + 1), bQuoted);
    a_rsFound = bQuoted ? _Dequote(szValue) : zCTString<char>(zCTStr<char>(szValue));
    return true;
}

// Runs the scan over an open stream; false when there is none or nothing is found.
bool _FindInStream(FILE* a_pFile, const char* a_szName, const char* a_szSection, const char* a_szKey,
                   zInt32 a_iSectionIndex, zInt32 a_iKeyIndex, zCTString<char>& a_rsFound)
{
    if (a_pFile == nullptr)
        return false;
    zCIniLines oLines(a_pFile, a_szName != nullptr ? a_szName : "");
    return _z_ini_findentry(oLines, a_szSection, a_szKey, a_iSectionIndex, a_iKeyIndex, a_rsFound);
}

// One read of a stream over the file; a file that cannot be opened (reported)
// reads as one without the entry.
template <class t_Read>
zInt32 _ReadFile(const char* a_szFileName, const t_Read& a_fRead)
{
    FILE* pFile = nullptr;
    _z_ini_openread(a_szFileName, &pFile);
    const zInt32 iLength = a_fRead(pFile);
    if (pFile != nullptr)
        _z_ini_close(&pFile);
    return iLength;
}

// What the scan found, or an empty buffer, cut to the caller's buffer; its length.
zInt32 _GiveFound(bool a_bFound, const zCTString<char>& a_rsFound, char* a_acBuffer, zInt32 a_iBufferSize)
{
    _Copy(a_acBuffer, a_bFound ? a_rsFound.GetBuffer() : "", zSizeT(a_iBufferSize));
    return zInt32(std::strlen(a_acBuffer));
}

// A value that would not read back as it is goes between quotes.
bool _NeedsQuotes(const char* a_szValue)
{
    const zSizeT stLength = std::strlen(a_szValue);
    return std::strpbrk(a_szValue, "\"#;") != nullptr || (stLength > 0 && a_szValue[stLength - 1] == ' ');
}

// The state of a rewrite: every write and read failure is remembered, so that a
// rewrite that went wrong never replaces the file. Lines of any length are
// copied whole.
class zCIniRewrite
{
public:
    zCIniRewrite(FILE* a_pInput, FILE* a_pOutput, const char* a_szFileName)
        : m_oInput(a_pInput, a_szFileName), m_pOutput(a_pOutput)
    {
    }

    // The next input line without its leading blanks; null at the end.
    char* Read() { return m_oInput.GetFile() != nullptr ? m_oInput.Next(&m_bFailed) : nullptr; }
    void Write(const char* a_szText)
    {
        m_bFailed |= !_z_ini_write(a_szText, &m_pOutput);
        m_bWritten = true;
    }
    // A copied line: dropped when empty, a header after an empty line unless it
    // is the first line written.
    void Copy(const char* a_szLine)
    {
        if (*a_szLine == 0)
            return;
        if (*a_szLine == '[' && m_bWritten)
            Write("\n");
        Write(a_szLine);
    }
    void WriteHeader(const char* a_szSection)
    {
        zCTString<char> sLine(zCTStrLiteral<char>("["), zCTStr<char>(a_szSection), zCTStrLiteral<char>("]\n"));
        Write(sLine.GetBuffer());
    }
    void WriteEntry(const char* a_szKey, const char* a_szValue)
    {
        zCTString<char> sLine(zCTStr<char>(a_szKey), zCTStrLiteral<char>("="));
        if (_NeedsQuotes(a_szValue))
            _AppendQuoted(sLine, a_szValue);
        else
            sLine += zCTStr<char>(a_szValue);
        sLine += '\n';
        Write(sLine.GetBuffer());
    }
    bool HasWritten() const { return m_bWritten; }

    // Closes both files; true when everything went well.
    bool Close()
    {
        FILE* pInput = m_oInput.GetFile();
        if (pInput != nullptr)
            _z_ini_close(&pInput);
        m_bFailed |= !_z_ini_close(&m_pOutput);
        return !m_bFailed;
    }

private:
    zCIniLines m_oInput;
    FILE* m_pOutput;
    bool m_bWritten = false;
    bool m_bFailed = false;
};

// The rewritten file replaces the old one in one step: at every moment one of
// them is the file.
bool _ReplaceFile(const char* a_szTempName, const char* a_szFileName)
{
    const zCSystemPath oTemp((zCTStr<char>(a_szTempName)));
    const zCSystemPath oFile((zCTStr<char>(a_szFileName)));
    // A read-only file is not rewritten, as it could not be deleted.
    struct stat oStat;
    if (::stat(oFile.Get(), &oStat) == 0 && zCSystemPath::IsReadOnly(oStat.st_mode))
        errno = EACCES;
    else if (::rename(oTemp.Get(), oFile.Get()) == 0)
        return true;
    _zStartErrnoError(zCODE_REF, zCTString<char>("Error replacing ini file {} by {}", a_szFileName, a_szTempName));
    _zStopError();
    return false;
}

void _DiscardFile(const char* a_szFileName)
{
    if (zFile::DeleteFile(zCTStr<char>(a_szFileName)).IsFailure())
        _zStopError();
}
} // namespace

zInt32 z_ini_getstring(const char* a_szSection, const char* a_szKey, const char* a_szDefault, char* a_acBuffer,
                       zInt32 a_iBufferSize, const char* a_szFileName)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_szKey == nullptr)
        return 0;
    assert(a_szFileName != nullptr);
    return _ReadFile(a_szFileName,
                     [&](FILE* a_pFile) {
                         return z_ini_getstring_from(a_pFile, a_szFileName, a_szSection, a_szKey, a_szDefault,
                                                     a_acBuffer, a_iBufferSize);
                     });
}

zInt32 z_ini_getstring_from(FILE* a_pFile, const char* a_szName, const char* a_szSection, const char* a_szKey,
                            const char* a_szDefault, char* a_acBuffer, zInt32 a_iBufferSize)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_szKey == nullptr)
        return 0;
    assert(a_szDefault != nullptr);
    zCTString<char> sFound;
    if (!_FindInStream(a_pFile, a_szName, a_szSection, a_szKey, -1, -1, sFound))
        sFound = zCTStr<char>(a_szDefault != nullptr ? a_szDefault : "");
    return _GiveFound(true, sFound, a_acBuffer, a_iBufferSize);
}

zInt32 z_ini_getinteger(const char* a_szSection, const char* a_szKey, zInt32 a_iDefault, const char* a_szFileName)
{
    char acBuffer[64];
    if (z_ini_getstring(a_szSection, a_szKey, "", acBuffer, zInt32(sizeof(acBuffer)), a_szFileName) == 0)
        return a_iDefault;
    bool bSuccess = false;
    return zStrToInt(acBuffer, bSuccess);
}

zInt32 z_ini_getsectionname(zInt32 a_iIndex, char* a_acBuffer, zInt32 a_iBufferSize, const char* a_szFileName)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_iIndex < 0)
        return 0;
    assert(a_szFileName != nullptr);
    return _ReadFile(a_szFileName, [&](FILE* a_pFile)
                     { return z_ini_getsectionname_from(a_pFile, a_szFileName, a_iIndex, a_acBuffer, a_iBufferSize); });
}

zInt32 z_ini_getsectionname_from(FILE* a_pFile, const char* a_szName, zInt32 a_iIndex, char* a_acBuffer,
                                 zInt32 a_iBufferSize)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_iIndex < 0)
        return 0;
    zCTString<char> sFound;
    const bool bFound = _FindInStream(a_pFile, a_szName, nullptr, nullptr, a_iIndex, -1, sFound);
    return _GiveFound(bFound, sFound, a_acBuffer, a_iBufferSize);
}

zInt32 z_ini_getkeyname(const char* a_szSection, zInt32 a_iIndex, char* a_acBuffer, zInt32 a_iBufferSize,
                        const char* a_szFileName)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_iIndex < 0)
        return 0;
    assert(a_szFileName != nullptr);
    return _ReadFile(
        a_szFileName, [&](FILE* a_pFile)
        { return z_ini_getkeyname_from(a_pFile, a_szFileName, a_szSection, a_iIndex, a_acBuffer, a_iBufferSize); });
}

zInt32 z_ini_getkeyname_from(FILE* a_pFile, const char* a_szName, const char* a_szSection, zInt32 a_iIndex,
                             char* a_acBuffer, zInt32 a_iBufferSize)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_iIndex < 0)
        return 0;
    zCTString<char> sFound;
    const bool bFound = _FindInStream(a_pFile, a_szName, a_szSection, nullptr, -1, a_iIndex, sFound);
    return _GiveFound(bFound, sFound, a_acBuffer, a_iBufferSize);
}

zInt32 z_ini_setstring(const char* a_szSection, const char* a_szKey, const char* a_szValue, const char* a_szFileName)
{
    assert(a_szFileName != nullptr && *a_szFileName != 0);
    if (a_szFileName == nullptr || *a_szFileName == 0)
        return 0;
    const bool bAdd = a_szKey != nullptr && a_szValue != nullptr;
    FILE* pInput = nullptr;
    if (!_z_ini_openread(a_szFileName, &pInput))
    {
        // Nothing to delete from a missing file; an entry makes a new one.
        if (!bAdd)
            return 1;
        FILE* pOutput = nullptr;
        if (!_z_ini_openwrite(a_szFileName, &pOutput))
            return 0;
        zCIniRewrite oNew(nullptr, pOutput, a_szFileName);
        if (_HasSection(a_szSection))
            oNew.WriteHeader(a_szSection);
        oNew.WriteEntry(a_szKey, a_szValue);
        return oNew.Close() ? 1 : 0;
    }

    if (bAdd)
    {
        // An equal value leaves the file as it is, layout included.
        zCTString<char> sStored;
        zCIniLines oLines(pInput, a_szFileName);
        if (_z_ini_findentry(oLines, a_szSection, a_szKey, -1, -1, sStored) &&
            std::strcmp(sStored.GetBuffer(), a_szValue) == 0)
        {
            _z_ini_close(&pInput);
            return 1;
        }
        if (zFile::SeekFileToBeginning(pInput).IsFailure())
        {
            _zStopError();
            _z_ini_close(&pInput);
            return 0;
        }
    }

    zCTString<char> sTempName(a_szFileName);
    sTempName.SetLast('~');
    FILE* pOutput = nullptr;
    if (!_z_ini_openwrite(sTempName.GetBuffer(), &pOutput))
    {
        _z_ini_close(&pInput);
        return 0;
    }
    zCIniRewrite oRewrite(pInput, pOutput, a_szFileName);
    bool bInSection = !_HasSection(a_szSection);
    if (!bInSection)
    {
        while (const char* szStart = oRewrite.Read())
        {
            if (_IsHeaderOf(szStart, a_szSection))
            {
                bInSection = true;
                if (a_szKey != nullptr)
                    oRewrite.Copy(szStart);
                break;
            }
            oRewrite.Copy(szStart);
        }
        if (!bInSection && bAdd)
        {
            if (oRewrite.HasWritten())
                oRewrite.Write("\n");
            oRewrite.WriteHeader(a_szSection);
            oRewrite.WriteEntry(a_szKey, a_szValue);
        }
    }
    bool bRest = false;
    if (bInSection)
    {
        while (!bRest)
        {
            char* szStart = oRewrite.Read();
            if (szStart == nullptr)
                break;
            if (*szStart == '[')
            {
                // The section ends without the key.
                if (bAdd)
                {
                    oRewrite.WriteEntry(a_szKey, a_szValue);
                    oRewrite.Write("\n");
                }
                oRewrite.Write(szStart);
                bRest = true;
                continue;
            }
            const char* szSeparator = a_szKey != nullptr ? _FindSeparator(szStart) : nullptr;
            if (szSeparator != nullptr && _IsKeyOf(szStart, szSeparator, a_szKey))
            {
                if (a_szValue != nullptr)
                    oRewrite.WriteEntry(a_szKey, a_szValue);
                bRest = true;
                continue;
            }
            if (a_szKey != nullptr)
                oRewrite.Copy(szStart);
        }
        if (!bRest && bAdd)
        {
            oRewrite.Write("\n");
            oRewrite.WriteEntry(a_szKey, a_szValue);
        }
    }
    if (bRest)
        while (const char* szStart = oRewrite.Read())
            oRewrite.Copy(szStart);

    if (!oRewrite.Close())
    {
        _DiscardFile(sTempName.GetBuffer());
        return 0;
    }
    if (_ReplaceFile(sTempName.GetBuffer(), a_szFileName))
        return 1;
    _DiscardFile(sTempName.GetBuffer());
    return 0;
}

zInt32 z_ini_setinteger(const char* a_szSection, const char* a_szKey, zInt32 a_iValue, const char* a_szFileName)
{
    char acValue[16];
    std::snprintf(acValue, sizeof(acValue), "%d", int(a_iValue));
    return z_ini_setstring(a_szSection, a_szKey, acValue, a_szFileName);
}
