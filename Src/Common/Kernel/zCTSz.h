#pragma once

// A zero-terminated C string, never null: an empty text points at the shared
// empty buffer of its character type. Its operations run to the terminator.

#include "Kernel/zString.h"

template <class t_Char>
class zCTSz
{
public:
    constexpr zCTSz() : m_szBuffer(zGetEmptyBuffer<t_Char>()) {}
    zCTSz(const t_Char* a_szVal) : m_szBuffer(_Normalize(a_szVal)) {}

    bool IsEmpty() const { return m_szBuffer[0] == 0; }
    bool IsNotEmpty() const { return m_szBuffer[0] != 0; }
    constexpr const t_Char* GetBuffer() const { return m_szBuffer; }
    const t_Char* c_str() const { return m_szBuffer; }
    operator const t_Char*() const { return m_szBuffer; }

    bool Contains(const t_Char* a_szVal) const
    {
        zASSERT_NOT_NULL(a_szVal);
        return a_szVal != nullptr && zStrStr(m_szBuffer, a_szVal) != nullptr;
    }
    bool Contains(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return zStrChr(m_szBuffer, a_cVal) != nullptr;
    }
    bool ContainsInsensitive(const t_Char* a_szVal) const
    {
        zASSERT_NOT_NULL(a_szVal);
        return zStrIStr(m_szBuffer, a_szVal) != nullptr;
    }

protected:
    // A null pointer (let through by a failed check) reads as the empty text.
    static constexpr const t_Char* _Normalize(const t_Char* a_szVal)
    {
        return (a_szVal == nullptr || a_szVal[0] == 0) ? zGetEmptyBuffer<t_Char>() : a_szVal;
    }
    constexpr explicit zCTSz(const t_Char* a_szVal, int) : m_szBuffer(a_szVal) {}

    const t_Char* m_szBuffer;
};
