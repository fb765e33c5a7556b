#include "Files/zCConfigFile.h"

#include "Files/zCSystemPath.h"
#include "Files/zFile.h"
#include "Files/zMiniIni.h"
#include "Kernel/zLog.h"
#include "Kernel/zString.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace
{
// The marker must fit whatever the caller's buffer.
constexpr zUInt c_uRawBufferLengthMin = 16;
} // namespace

zCConfigFile::~zCConfigFile()
{
    if (IsOpen())
        Close();
}

zCStatus zCConfigFile::Open(const zCTStr<char>& a_sFileName)
{
    zASSERT(IsOpen() == false);
    // The entries are read later, one open each: a file that cannot be read, or a
    // pipe that would hold every read, is refused now.
    if (const int iError = zFile::GetFileReadError(a_sFileName); iError != 0)
    {
        if (iError == ENOENT || iError == ENOTDIR)
            return _zStartError(zCODE_REF, zCTString<char>("File {0} does not exists", a_sFileName));
        zCTString<char> sReason;
        zFile::AppendFileReadErrorText(sReason, iError);
        return _zStartError(zCODE_REF, zCTString<char>("File {0} cannot be read : {1}", a_sFileName, sReason));
    }
    m_sFileName = a_sFileName;
    return zSuccess;
}

void zCConfigFile::Close()
{
    zASSERT(IsOpen());
    m_sFileName.Clear();
}

zCStatus zCConfigFile::__ReadValueFromIniFile(const char* a_szSection, const char* a_szEntry, char* a_acBuffer,
                                              zUInt a_uLength) const
{
    zASSERT(IsOpen());
    zASSERT_NOT_NULL(a_szSection);
    zASSERT_NOT_NULL(a_szEntry);
    zASSERT_NOT_NULL(a_acBuffer);
    zASSERT_GT(a_uLength, 0u);
    if (!IsOpen() || a_szSection == nullptr || a_szEntry == nullptr || a_acBuffer == nullptr || a_uLength == 0)
        [[unlikely]]
        return _zStartError(zCODE_REF, "Cannot read from a closed file or without section, entry and buffer");
    zUInt uTextLength = 0;
    if (a_uLength < c_uRawBufferLengthMin)
    {
        char acBuffer[c_uRawBufferLengthMin];
        z_ini_getstring(a_szSection, a_szEntry, c_sNotFound.GetBuffer(), acBuffer, c_uRawBufferLengthMin,
                        m_sFileName.GetBuffer());
        if (c_sNotFound == zCTStr<char>(static_cast<const char*>(acBuffer)))
            return _zStartError(zCODE_REF, zStringPrint("No value found at entry '%s' in section '%s' of file '%s'",
                                                        a_szEntry, a_szSection, m_sFileName.GetBuffer()));
        uTextLength = zUInt(std::strlen(acBuffer));
        zCTStr<char>(acBuffer, uTextLength, 0, 1).CopyTo(a_acBuffer, a_uLength);
    }
    else
    {
        const zInt32 iBufferLength = a_uLength > zUInt(zCt::iMax) ? zCt::iMax : zInt32(a_uLength);
        uTextLength = zUInt(z_ini_getstring(a_szSection, a_szEntry, c_sNotFound.GetBuffer(), a_acBuffer, iBufferLength,
                                            m_sFileName.GetBuffer()));
        if (c_sNotFound == zCTStr<char>(static_cast<const char*>(a_acBuffer)))
            return _zStartError(zCODE_REF, zStringPrint("No value found at entry '%s' in section '%s' of file '%s'",
                                                        a_szEntry, a_szSection, m_sFileName.GetBuffer()));
    }
    if (uTextLength + 2 >= a_uLength)
        return _zStartError(zCODE_REF, zStringPrint("String value truncated at entry '%s' in section '%s' of file '%s'",
                                                    a_szEntry, a_szSection, m_sFileName.GetBuffer()));
    return zSuccess;
}

zCStatus zCConfigFile::_ReadValueFromIniFile(const char* a_szSection, const char* a_szEntry, char* a_acBuffer,
                                             zUInt a_uLength) const
{
    zASSERT(IsOpen());
    zASSERT_NOT_NULL(a_szSection);
    zASSERT_NOT_NULL(a_szEntry);
    zASSERT_NOT_NULL(a_acBuffer);
    zASSERT_GT(a_uLength, 0u);
    if (a_szSection == nullptr || std::strchr(a_szSection, '|') == nullptr)
        return __ReadValueFromIniFile(a_szSection, a_szEntry, a_acBuffer, a_uLength);
    zCTVector<zCTString<char>> vSections;
    zCTStr<char>(a_szSection).Split('|', vSections, false);
    for (zUInt uIndex = 0; uIndex < vSections.GetLength(); ++uIndex)
    {
        if (__ReadValueFromIniFile(vSections[uIndex].GetBuffer(), a_szEntry, a_acBuffer, a_uLength).IsSuccess())
            return zSuccess;
        _zSilentError();
    }
    return _zStartError(zCODE_REF,
                        zCTString<char>("Cannot read from any of sections {0}, for entry {1}", a_szSection, a_szEntry));
}

zCStatus zCConfigFile::_WriteValueToIniFile(const char* a_szSection, const char* a_szEntry, const char* a_szValue)
{
    zASSERT(IsOpen());
    zASSERT_NOT_NULL(a_szSection);
    zASSERT_NOT_NULL(a_szEntry);
    zASSERT_NOT_NULL(a_szValue);
    if (!IsOpen() || a_szSection == nullptr || a_szEntry == nullptr || a_szValue == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Cannot write to a closed file or without section, entry and value");
    if (z_ini_setstring(a_szSection, a_szEntry, a_szValue, m_sFileName.GetBuffer()) == 0)
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error writing value '{0}' to entry '{1}' of section '{2}' in file '{3}'",
                                            a_szValue, a_szEntry, a_szSection, m_sFileName));
    return zSuccess;
}

zCStatus zCConfigFile::ReadString(const char* a_szSection, const char* a_szEntry, zCTString<char>& a_rsValue) const
{
    if (!IsOpen())
        return _zStartError(zCODE_REF, "File is not open");
    char acBuffer[c_uStringBufferLength];
    if (_ReadValueFromIniFile(a_szSection, a_szEntry, acBuffer, c_uStringBufferLength).IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Could not read string at section '{}' entry '{}' in file '{}'",
                                              a_szSection, a_szEntry, m_sFileName));
    a_rsValue = static_cast<const char*>(acBuffer);
    return zSuccess;
}

zCStatus zCConfigFile::ReadBool(const char* a_szSection, const char* a_szEntry, bool& a_rbValue) const
{
    if (!IsOpen())
        return _zStartError(zCODE_REF, "File is not open");
    char acBuffer[c_uTypedBufferLength];
    if (_ReadValueFromIniFile(a_szSection, a_szEntry, acBuffer, c_uTypedBufferLength).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot read bool");
    for (const bool bWord : {true, false})
        if (zStrICmp(acBuffer, bWord ? "true" : "false") == 0)
        {
            a_rbValue = bWord;
            return zSuccess;
        }
    zInt32 iValue = 0;
    if (zStrScan(acBuffer, "%d", &iValue) != 1)
    {
        _StartScanError(a_szSection, a_szEntry, acBuffer, 0, 1);
        return _zAddErrorLine(zCODE_REF, "Cannot read bool");
    }
    a_rbValue = iValue != 0;
    return zSuccess;
}

zCStatus zCConfigFile::_StartScanError(const char* a_szSection, const char* a_szEntry, const char* a_szValue,
                                       zInt32 a_iScanned, zInt32 a_iExpected) const
{
    if (a_iExpected == 1)
        zLOG_WARN("Value '{0}' of entry '{1}' in section '{2}' of file '{3}' is not a number: the default is kept",
                  a_szValue, a_szEntry, a_szSection, m_sFileName);
    else
        zLOG_WARN("Value '{0}' of entry '{1}' in section '{2}' of file '{3}' is not {4} numbers: the default is kept",
                  a_szValue, a_szEntry, a_szSection, m_sFileName, a_iExpected);
    return _zStartError(
        zCODE_REF, zStringPrint("Error scanning values (%d/%d) at entry '%s' in section '%s' of file '%s'",
                                int(a_iScanned), int(a_iExpected), a_szEntry, a_szSection, m_sFileName.GetBuffer()));
}

zCStatus zCConfigFile::ReadUInt(const char* a_szSection, const char* a_szEntry, zUInt32& a_ruValue) const
{
    return _ReadType(a_szSection, a_szEntry, "%d", &a_ruValue);
}

zCStatus zCConfigFile::ReadInt(const char* a_szSection, const char* a_szEntry, zInt32& a_riValue) const
{
    return _ReadType(a_szSection, a_szEntry, "%d", &a_riValue);
}

zCStatus zCConfigFile::ReadFloat(const char* a_szSection, const char* a_szEntry, float& a_rfValue) const
{
    return _ReadType(a_szSection, a_szEntry, "%f", &a_rfValue);
}

zCStatus zCConfigFile::ReadFloatInterval(const char* a_szSection, const char* a_szEntry,
                                         zCTInterval<float>& a_rValue) const
{
    if (!IsOpen())
        return _zStartError(zCODE_REF, "File is not open");
    char acBuffer[c_uTypedBufferLength];
    if (_ReadValueFromIniFile(a_szSection, a_szEntry, acBuffer, c_uTypedBufferLength).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Could not read float interval value");
    float fMin = 0.0f;
    float fMax = 0.0f;
    const zInt32 iScanned = zStrScan(acBuffer, "%f %f", &fMin, &fMax);
    if (iScanned == 1)
        fMax = fMin;
    else if (iScanned != 2)
        return _zStartError(zCODE_REF,
                            zStringPrint("Can't parse floating point value at entry '%s' in section '%s' of file '%s",
                                         a_szEntry, a_szSection, m_sFileName.GetBuffer()));
    // Outside data: a descending pair is a reading failure, not a broken invariant.
    if (!(fMin <= fMax))
        return _zStartError(
            zCODE_REF, zStringPrint("Float interval values out of order at entry '%s' in section '%s' of file '%s'",
                                    a_szEntry, a_szSection, m_sFileName.GetBuffer()));
    a_rValue.SetMinAndMax(fMin, fMax);
    return zSuccess;
}

zCTString<char> zCConfigFile::GetString(const char* a_szSection, const char* a_szEntry,
                                        const zCTStr<char>& a_sDefault) const
{
    if (!IsOpen())
        return zCTString<char>(a_sDefault);
    zCTString<char> sValue;
    if (ReadString(a_szSection, a_szEntry, sValue).IsFailure())
    {
        _zSilentError();
        return zCTString<char>(a_sDefault);
    }
    return sValue;
}

float zCConfigFile::GetFloat(const char* a_szSection, const char* a_szEntry, float a_fDefault) const
{
    float fValue = a_fDefault;
    if (ReadFloat(a_szSection, a_szEntry, fValue).IsFailure())
    {
        _zSilentError();
        return a_fDefault;
    }
    return fValue;
}

zInt64 zCConfigFile::GetFileTime() const
{
    if (!IsOpen())
        return 0;
    const zCSystemPath oPath(m_sFileName);
    struct stat oStat = {};
    if (::stat(oPath.Get(), &oStat) != 0)
        return 0;
    return oStat.st_mtime > oStat.st_ctime ? zInt64(oStat.st_mtime) : zInt64(oStat.st_ctime);
}
