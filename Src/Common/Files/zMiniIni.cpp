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
constexpr zInt32 c_iNameLengthMax = 508;

enum class EQuote
{
    None,
    Dequote,
    Enquote
};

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

// False at the end of the file (silently) and on a failure, which a_pbError then
// marks: a line too long for the buffer, an input error.
bool _z_ini_read(char* a_acBuffer, zInt32 a_iSize, FILE** a_ppFile, bool* a_pbError = nullptr)
{
    bool bEof = false;
    if (zFile::ReadFileTextLine(*a_ppFile, a_acBuffer, zUInt64(a_iSize), &bEof).IsSuccess())
        return true;
    if (bEof)
    {
        _zSilentError();
        return false;
    }
    _zAddErrorLine(zCODE_REF, "Error reading line from ini file");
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

void _Copy(char* a_acDest, const char* a_szSource, zSizeT a_stSize, EQuote a_eQuote)
{
    if (a_eQuote == EQuote::Enquote && a_stSize < 3)
        a_eQuote = EQuote::None;
    zSizeT stDest = 0;
    switch (a_eQuote)
    {
    case EQuote::None:
        for (; a_szSource[stDest] != 0 && stDest + 1 < a_stSize; ++stDest)
            a_acDest[stDest] = a_szSource[stDest];
        break;
    case EQuote::Dequote:
        for (zSizeT stSource = 0; a_szSource[stSource] != 0 && stDest + 1 < a_stSize; ++stSource)
        {
            if ((a_szSource[stSource] == '"' || a_szSource[stSource] == '\\') && a_szSource[stSource + 1] == '"')
                ++stSource;
            a_acDest[stDest++] = a_szSource[stSource];
        }
        break;
    case EQuote::Enquote:
        a_acDest[stDest++] = '"';
        for (zSizeT stSource = 0; a_szSource[stSource] != 0 && stDest < a_stSize - 2; ++stSource)
        {
            if (a_szSource[stSource] == '"')
            {
                // The backslash needs its own room.
                if (stDest >= a_stSize - 3)
                    break;
                a_acDest[stDest++] = '\\';
            }
            a_acDest[stDest++] = a_szSource[stSource];
        }
        a_acDest[stDest++] = '"';
        break;
    }
    a_acDest[stDest] = 0;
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
// key (by name or index), and copies what was asked for.
bool _z_ini_findentry(FILE* a_pFile, const char* a_szSection, const char* a_szKey, zInt32 a_iSectionIndex,
                      zInt32 a_iKeyIndex, char* a_acBuffer, zInt32 a_iBufferSize)
{
    assert(a_szKey != nullptr || a_iKeyIndex >= 0 || a_iSectionIndex >= 0);
    char acLine[c_iIniLineBufferSize];
    if (_HasSection(a_szSection) || a_iSectionIndex >= 0)
    {
        zInt32 iIndex = -1;
        while (true)
        {
            if (!_z_ini_read(acLine, c_iIniLineBufferSize, &a_pFile))
                return false;
            const char* szStart = _SkipLeading(acLine);
            const char* szName = nullptr;
            zSizeT stLength = 0;
            if (!_GetHeaderName(szStart, szName, stLength))
                continue;
            if (a_iSectionIndex >= 0)
            {
                if (++iIndex != a_iSectionIndex)
                    continue;
                char acName[c_iIniLineBufferSize];
                std::memcpy(acName, szName, stLength);
                acName[stLength] = 0;
                _Copy(a_acBuffer, acName, zSizeT(a_iBufferSize), EQuote::None);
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
        if (!_z_ini_read(acLine, c_iIniLineBufferSize, &a_pFile))
            return false;
        szStart = _SkipLeading(acLine);
        if (*szStart == '[')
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
        _Copy(a_acBuffer, szStart, zSizeT(a_iBufferSize), EQuote::None);
        return true;
    }
    bool bQuoted = false;
    const char* szValue = _CleanValue(_SkipLeading(szSeparator + 1), bQuoted);
    _Copy(a_acBuffer, szValue, zSizeT(a_iBufferSize), bQuoted ? EQuote::Dequote : EQuote::None);
    return true;
}

// Runs the scan over the file; false when it cannot be opened or nothing is found.
bool _FindInFile(const char* a_szFileName, const char* a_szSection, const char* a_szKey, zInt32 a_iSectionIndex,
                 zInt32 a_iKeyIndex, char* a_acBuffer, zInt32 a_iBufferSize)
{
    FILE* pFile = nullptr;
    if (!_z_ini_openread(a_szFileName, &pFile))
        return false;
    const bool bFound =
        _z_ini_findentry(pFile, a_szSection, a_szKey, a_iSectionIndex, a_iKeyIndex, a_acBuffer, a_iBufferSize);
    _z_ini_close(&pFile);
    return bFound;
}

// A value that would not read back as it is goes between quotes.
bool _NeedsQuotes(const char* a_szValue)
{
    const zSizeT stLength = std::strlen(a_szValue);
    return std::strpbrk(a_szValue, "\"#;") != nullptr || (stLength > 0 && a_szValue[stLength - 1] == ' ');
}

void _BuildHeaderLine(char* a_acLine, const char* a_szSection)
{
    a_acLine[0] = '[';
    _Copy(a_acLine + 1, a_szSection, c_iNameLengthMax + 1, EQuote::None);
    std::strcat(a_acLine, "]\n");
}

void _BuildEntryLine(char* a_acLine, const char* a_szKey, const char* a_szValue)
{
    _Copy(a_acLine, a_szKey, c_iNameLengthMax + 1, EQuote::None);
    std::strcat(a_acLine, "=");
    const zSizeT stUsed = std::strlen(a_acLine);
    // The room left less the line feed and the terminator, the terminator being
    // counted by the copy.
    _Copy(a_acLine + stUsed, a_szValue, c_iIniLineBufferSize - stUsed - 1,
          _NeedsQuotes(a_szValue) ? EQuote::Enquote : EQuote::None);
    std::strcat(a_acLine, "\n");
}

// The state of a rewrite: every write and read failure is remembered, so that a
// rewrite that went wrong never replaces the file.
class zCIniRewrite
{
public:
    zCIniRewrite(FILE* a_pInput, FILE* a_pOutput) : m_pInput(a_pInput), m_pOutput(a_pOutput) {}

    bool Read(char* a_acLine) { return _z_ini_read(a_acLine, c_iIniLineBufferSize, &m_pInput, &m_bFailed); }
    void Write(const char* a_szText)
    {
        m_bFailed |= !_z_ini_write(a_szText, &m_pOutput);
        m_bWritten = true;
    }
    // A copied line: without its leading blanks, dropped when empty, a header after
    // an empty line unless it is the first line written.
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
        char acLine[c_iIniLineBufferSize];
        _BuildHeaderLine(acLine, a_szSection);
        Write(acLine);
    }
    void WriteEntry(const char* a_szKey, const char* a_szValue)
    {
        char acLine[c_iIniLineBufferSize];
        _BuildEntryLine(acLine, a_szKey, a_szValue);
        Write(acLine);
    }
    bool HasWritten() const { return m_bWritten; }

    // Closes both files; true when everything went well.
    bool Close()
    {
        if (m_pInput != nullptr)
            _z_ini_close(&m_pInput);
        m_bFailed |= !_z_ini_close(&m_pOutput);
        return !m_bFailed;
    }

private:
    FILE* m_pInput;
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
    assert(a_szDefault != nullptr && a_szFileName != nullptr);
    if (!_FindInFile(a_szFileName, a_szSection, a_szKey, -1, -1, a_acBuffer, a_iBufferSize))
        _Copy(a_acBuffer, a_szDefault != nullptr ? a_szDefault : "", zSizeT(a_iBufferSize), EQuote::None);
    return zInt32(std::strlen(a_acBuffer));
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
    a_acBuffer[0] = 0;
    if (!_FindInFile(a_szFileName, nullptr, nullptr, a_iIndex, -1, a_acBuffer, a_iBufferSize))
        a_acBuffer[0] = 0;
    return zInt32(std::strlen(a_acBuffer));
}

zInt32 z_ini_getkeyname(const char* a_szSection, zInt32 a_iIndex, char* a_acBuffer, zInt32 a_iBufferSize,
                        const char* a_szFileName)
{
    if (a_acBuffer == nullptr || a_iBufferSize <= 0 || a_iIndex < 0)
        return 0;
    assert(a_szFileName != nullptr);
    a_acBuffer[0] = 0;
    if (!_FindInFile(a_szFileName, a_szSection, nullptr, -1, a_iIndex, a_acBuffer, a_iBufferSize))
        a_acBuffer[0] = 0;
    return zInt32(std::strlen(a_acBuffer));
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
        zCIniRewrite oNew(nullptr, pOutput);
        if (_HasSection(a_szSection))
            oNew.WriteHeader(a_szSection);
        oNew.WriteEntry(a_szKey, a_szValue);
        return oNew.Close() ? 1 : 0;
    }

    char acLine[c_iIniLineBufferSize];
    if (bAdd)
    {
        // An equal value leaves the file as it is, layout included.
        if (_z_ini_findentry(pInput, a_szSection, a_szKey, -1, -1, acLine, c_iIniLineBufferSize) &&
            std::strcmp(acLine, a_szValue) == 0)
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
    zCIniRewrite oRewrite(pInput, pOutput);
    bool bInSection = !_HasSection(a_szSection);
    if (!bInSection)
    {
        while (oRewrite.Read(acLine))
        {
            const char* szStart = _SkipLeading(acLine);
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
        while (!bRest && oRewrite.Read(acLine))
        {
            char* szStart = _SkipLeading(acLine);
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
    while (bRest && oRewrite.Read(acLine))
        oRewrite.Copy(_SkipLeading(acLine));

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
