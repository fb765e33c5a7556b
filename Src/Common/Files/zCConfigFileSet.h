#pragma once

// An ordered set of ini files read as one: the first file that can supply an
// entry wins.

#include "Files/zCConfigFile.h"
#include "Kernel/zCTVector.h"

class zCConfigFileSet
{
public:
    zCStatus ReadUInt(const char* a_szSection, const char* a_szEntry, zUInt32& a_ruValue) const;
    zCStatus ReadInt(const char* a_szSection, const char* a_szEntry, zInt32& a_riValue) const;
    zCStatus ReadBool(const char* a_szSection, const char* a_szEntry, bool& a_rbValue) const;
    zCStatus ReadFloat(const char* a_szSection, const char* a_szEntry, float& a_rfValue) const;
    // T is assigned from the text read.
    template <class T>
    zCStatus ReadString(const char* a_szSection, const char* a_szEntry, T& a_rtValue) const;
    // The latest date of the set's files; at least one of them must exist.
    zInt64 GetLatestConfigFileModif() const;
    // Appends the file when it exists; a missing file adds nothing and reports nothing.
    void AddConfigFile(const zCTStr<char>& a_sFileName);

    zCTVector<zCConfigFile> m_vConfigFiles;
};

template <class T>
zCStatus zCConfigFileSet::ReadString(const char* a_szSection, const char* a_szEntry, T& a_rtValue) const
{
    zCTString<char> sValue;
    for (zUInt uIndex = 0; uIndex < m_vConfigFiles.GetLength(); ++uIndex)
    {
        if (m_vConfigFiles[uIndex].ReadString(a_szSection, a_szEntry, sValue).IsSuccess())
        {
            a_rtValue = sValue;
            return zSuccess;
        }
        _zSilentError();
    }
    return _zStartError(zCODE_REF, zCTString<char>("Value {}/{} not found", a_szSection, a_szEntry));
}
