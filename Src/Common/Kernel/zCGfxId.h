#pragma once

// The render side's id of a name (shader parameters, render layers): built as a
// hashed name's id with the case kept, beside the name itself.

#include "Kernel/zCHashId.h"

class zCGfxId
{
public:
    zCGfxId() = default;
    // The name references the literal.
    template <zSizeT t_stLength>
    zCGfxId(const char (&a_acBuffer)[t_stLength])
    {
        _zSetLiteralId(m_uId, m_sName, a_acBuffer, &BuildId);
    }

    // A name known only at run time; the id is built from it.
    explicit zCGfxId(const zCTStr<char>& a_sName) : m_uId(BuildId(a_sName)), m_sName(a_sName) {}

    // 0 for an empty name, else the case-sensitive hashed-name id.
    static zUInt32 BuildId(const zCTStr<char>& a_sName);

    zUInt32 GetId() const { return m_uId; }
    const zCTString<char>& GetName() const { return m_sName; }

    bool operator==(const zCGfxId& a_rVal) const { return m_uId == a_rVal.m_uId; }
    bool operator!=(const zCGfxId& a_rVal) const { return m_uId != a_rVal.m_uId; }

private:
    zUInt32 m_uId = 0;
    zCTString<char> m_sName;
};
