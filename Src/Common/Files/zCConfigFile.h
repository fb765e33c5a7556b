#pragma once

// One ini file: its name and typed reads of the entries of its sections, plus a
// write of one entry. Nothing is held open or cached: every read asks the mini ini
// engine, which scans the file, so a change on disk shows at the next read.

#include "Kernel/zCTInterval.h"
#include "Kernel/zCTString.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zStrScan.h"

class zCConfigFile
{
public:
    // The default handed to the engine: getting it back means the entry is absent.
    static constexpr zCTStrLiteral<char> c_sNotFound{"~*NOT~FOUND*~"};
    static constexpr zUInt c_uTypedBufferLength = 128;
    static constexpr zUInt c_uStringBufferLength = 1024;

    zCConfigFile() = default;
    zCConfigFile(const zCConfigFile&) = default;
    zCConfigFile& operator=(const zCConfigFile&) = default;
    ~zCConfigFile();

    // Records the name of an existing file.
    zCStatus Open(const zCTStr<char>& a_sFileName);
    void Close();
    bool IsOpen() const { return m_sFileName.IsNotEmpty(); }
    const zCTString<char>& GetFileName() const { return m_sFileName; }

    zCStatus ReadString(const char* a_szSection, const char* a_szEntry, zCTString<char>& a_rsValue) const;
    // "true" or "false" (any letter case), or an integer, true when it is not 0.
    zCStatus ReadBool(const char* a_szSection, const char* a_szEntry, bool& a_rbValue) const;
    zCStatus ReadUInt(const char* a_szSection, const char* a_szEntry, zUInt32& a_ruValue) const;
    zCStatus ReadInt(const char* a_szSection, const char* a_szEntry, zInt32& a_riValue) const;
    zCStatus ReadFloat(const char* a_szSection, const char* a_szEntry, float& a_rfValue) const;
    // One value v gives [v, v], two give [first, second].
    zCStatus ReadFloatInterval(const char* a_szSection, const char* a_szEntry, zCTInterval<float>& a_rValue) const;
    // The default when the object is closed or the read fails (the error silenced).
    zCTString<char> GetString(const char* a_szSection, const char* a_szEntry, const zCTStr<char>& a_sDefault) const;
    float GetFloat(const char* a_szSection, const char* a_szEntry, float a_fDefault) const;
    // The later of the file's modification and status-change times in seconds, 0
    // when the file is missing.
    zInt64 GetFileTime() const;

    // Scans the entry with the format into the pointers; as many values are
    // expected as pointers are given. Values scanned before a mismatch are stored.
    // A value that does not scan is also logged as a warning naming the file, the
    // entry and the value: callers keep their default, which would hide a typing
    // slip in the file.
    template <class T>
    zCStatus _ReadType(const char* a_szSection, const char* a_szEntry, const char* a_szFormat, T* a_pt1,
                       T* a_pt2 = nullptr, T* a_pt3 = nullptr, T* a_pt4 = nullptr) const;
    // The raw text of the entry; the section may list alternatives separated by
    // "|", the first that has the entry answering.
    zCStatus _ReadValueFromIniFile(const char* a_szSection, const char* a_szEntry, char* a_acBuffer,
                                   zUInt a_uLength) const;
    zCStatus __ReadValueFromIniFile(const char* a_szSection, const char* a_szEntry, char* a_acBuffer,
                                    zUInt a_uLength) const;
    zCStatus _WriteValueToIniFile(const char* a_szSection, const char* a_szEntry, const char* a_szValue);
    // The warning and the error of a value that does not scan.
    zCStatus _StartScanError(const char* a_szSection, const char* a_szEntry, const char* a_szValue, zInt32 a_iScanned,
                             zInt32 a_iExpected) const;

private:
    zCTString<char> m_sFileName;
};

template <class T>
zCStatus zCConfigFile::_ReadType(const char* a_szSection, const char* a_szEntry, const char* a_szFormat, T* a_pt1,
                                 T* a_pt2, T* a_pt3, T* a_pt4) const
{
    zASSERT_NOT_NULL(a_szSection);
    zASSERT_NOT_NULL(a_szEntry);
    if (a_szSection == nullptr || a_szEntry == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No section or entry to read");
    if (!IsOpen())
        return _zStartError(zCODE_REF, zStringPrint("File is not open while trying to read entry '%s' in section '%s'",
                                                    a_szEntry, a_szSection));
    char acBuffer[c_uTypedBufferLength];
    if (_ReadValueFromIniFile(a_szSection, a_szEntry, acBuffer, c_uTypedBufferLength).IsFailure())
        return _zAddErrorLine(zCODE_REF, zStringPrint("Could not read at entry '%s' in section '%s' of file '%s'",
                                                      a_szEntry, a_szSection, m_sFileName.GetBuffer()));
    const zInt32 iExpected = 1 + (a_pt2 != nullptr ? 1 : 0) + (a_pt3 != nullptr ? 1 : 0) + (a_pt4 != nullptr ? 1 : 0);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const zInt32 iScanned = zStrScan(acBuffer, a_szFormat, a_pt1, a_pt2, a_pt3, a_pt4);
#pragma GCC diagnostic pop
    if (iScanned != iExpected)
        return _StartScanError(a_szSection, a_szEntry, acBuffer, iScanned, iExpected);
    return zSuccess;
}
