#include "Files/zCConfigFileSet.h"

#include "Files/zFile.h"

namespace
{
// Asks each file in order; the first success answers and the failures of the
// files before it are silenced.
template <class T>
zCStatus _ReadFromSet(const zCTVector<zCConfigFile>& a_rvFiles, const char* a_szSection, const char* a_szEntry,
                      T& a_rtValue, zCStatus (zCConfigFile::*a_pfRead)(const char*, const char*, T&) const,
                      const char* a_szMessage)
{
    for (zUInt uIndex = 0; uIndex < a_rvFiles.GetLength(); ++uIndex)
    {
        if ((a_rvFiles[uIndex].*a_pfRead)(a_szSection, a_szEntry, a_rtValue).IsSuccess())
            return zSuccess;
        _zSilentError();
    }
    return _zStartError(zCODE_REF, zCTString<char>(zStringFormat(a_szMessage, a_szSection, a_szEntry)));
}
} // namespace

zCStatus zCConfigFileSet::ReadUInt(const char* a_szSection, const char* a_szEntry, zUInt32& a_ruValue) const
{
    return _ReadFromSet(m_vConfigFiles, a_szSection, a_szEntry, a_ruValue, &zCConfigFile::ReadUInt,
                        "UInt value {}/{} not found in ConfigFiles");
}

zCStatus zCConfigFileSet::ReadInt(const char* a_szSection, const char* a_szEntry, zInt32& a_riValue) const
{
    return _ReadFromSet(m_vConfigFiles, a_szSection, a_szEntry, a_riValue, &zCConfigFile::ReadInt,
                        "Int value {}/{} not found in ConfigFiles");
}

zCStatus zCConfigFileSet::ReadBool(const char* a_szSection, const char* a_szEntry, bool& a_rbValue) const
{
    return _ReadFromSet(m_vConfigFiles, a_szSection, a_szEntry, a_rbValue, &zCConfigFile::ReadBool,
                        "Bool value {}/{} not found in ConfigFiles");
}

zCStatus zCConfigFileSet::ReadFloat(const char* a_szSection, const char* a_szEntry, float& a_rfValue) const
{
    return _ReadFromSet(m_vConfigFiles, a_szSection, a_szEntry, a_rfValue, &zCConfigFile::ReadFloat,
                        "Float value {}/{} not found in ConfigFiles");
}

zInt64 zCConfigFileSet::GetLatestConfigFileModif() const
{
    zInt64 i64Latest = 0;
    for (zUInt uIndex = 0; uIndex < m_vConfigFiles.GetLength(); ++uIndex)
    {
        const zInt64 i64Time = m_vConfigFiles[uIndex].GetFileTime();
        if (i64Time > i64Latest)
            i64Latest = i64Time;
    }
    zASSERT(i64Latest != 0);
    return i64Latest;
}

void zCConfigFileSet::AddConfigFile(const zCTStr<char>& a_sFileName)
{
    if (!zFile::GetFileExists(a_sFileName))
        return;
    zCConfigFile& rFile = m_vConfigFiles.Add();
    if (rFile.Open(a_sFileName).IsFailure())
    {
        _zStopError();
        m_vConfigFiles.RemoveAt(m_vConfigFiles.GetLength() - 1);
    }
}
