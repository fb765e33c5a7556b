#pragma once

// A hashed name: the name and a 32-bit id computed from it once, so that names
// are compared and looked up as integers. The id of a name is the checksum
// builder's state after adding the name's bytes (lower-cased first for a
// case-insensitive id); an empty name has the id 0, and no other name may.

#include "Kernel/zCTString.h"

// The longest name SetName accepts.
#define Z_MAX_HASHID_LENGTH 1024

// The id and the name of a literal, the name referencing it. A literal whose last
// byte is not its terminator is refused and leaves both alone.
template <zSizeT t_stLength>
void _zSetLiteralId(zUInt32& a_ruId, zCTString<char>& a_rsName, const char (&a_acBuffer)[t_stLength],
                    zUInt32 (*a_pfBuildId)(const zCTStr<char>&))
{
    if (a_acBuffer[t_stLength - 1] != 0) [[unlikely]]
    {
        zAssertion::_Fail("a_acBuffer[t_stLength - 1] == 0", "a_acBuffer[t_stLength - 1] == 0", zCODE_REF);
        return;
    }
    const zCTStrLiteral<char> sName(a_acBuffer);
    a_ruId = a_pfBuildId(sName);
    a_rsName = sName;
}

class zCHashId
{
public:
    // BuildId flag: the id ignores the case of ASCII letters.
    static constexpr zUInt32 c_uFlagCaseInsensitive = 1;

    zCHashId() = default;
    // Global ids are built this way among the start-up statics: the name
    // references the literal.
    template <zSizeT t_stLength>
    zCHashId(const char (&a_acBuffer)[t_stLength])
    {
        _zSetLiteralId(m_uId, m_sName, a_acBuffer, [](const zCTStr<char>& a_sName) { return BuildId(a_sName, 0); });
    }
    // A case-insensitive id (resource paths are keyed this way).
    explicit zCHashId(const zCTStr<char>& a_sName) { SetNameInsensitive(a_sName); }

    // 0 for an empty name, without complaint.
    static zUInt32 BuildId(const zCTStr<char>& a_sName, zUInt32 a_uFlags);
    // The checksum alone, 0 for an empty name; the id builders check it.
    static zUInt32 _ComputeId(const zCTStr<char>& a_sName, zUInt32 a_uFlags);

    void SetName(const zCTStr<char>& a_sName);
    void SetNameInsensitive(const zCTStr<char>& a_sName);
    void Reset();

    zUInt32 GetId() const { return m_uId; }
    const zCTString<char>& GetName() const { return m_sName; }

    bool operator==(const zCHashId& a_rVal) const { return m_uId == a_rVal.m_uId; }
    bool operator!=(const zCHashId& a_rVal) const { return m_uId != a_rVal.m_uId; }

private:
    zUInt32 m_uId = 0;
    zCTString<char> m_sName;
};
