#pragma once

// The render side's id of a name (shader parameters, render layers): a 32-bit
// checksum of the name's characters, case kept, beside the name itself. Ids are
// compared as integers; an empty name has the id 0, and no other name may.

#include "Kernel/zCTString.h"

class zCGfxId
{
public:
    zCGfxId() = default;
    // The name references the literal; the literal is tested before the id is built.
    template <zSizeT t_stLength>
    zCGfxId(const char (&a_acBuffer)[t_stLength])
    {
        const zCTStrLiteral<char> sName(a_acBuffer);
        m_uId = BuildId(sName);
        m_sName._Assign(sName);
    }

    // 0 for an empty name, else the checksum of its characters.
    static zUInt32 BuildId(const zCTStr<char>& a_rsName);

    zUInt32 GetId() const { return m_uId; }
    const zCTString<char>& GetName() const { return m_sName; }

    bool operator==(const zCGfxId& a_rVal) const { return m_uId == a_rVal.m_uId; }

private:
    zUInt32 m_uId = 0;
    zCTString<char> m_sName;
};
