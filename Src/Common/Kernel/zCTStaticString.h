#pragma once

// A string held in place in a fixed array of N characters (terminator included),
// with its length beside it: no heap, no growth. A text of N or more characters
// is refused by an assertion (callers measure first) and then cut to N - 1.

#include "Kernel/zCTStr.h"

template <class t_Char, zUInt t_uSize>
class zCTStaticString
{
public:
    enum : zUInt
    {
        eSize = t_uSize
    };
    static_assert(t_uSize > 0);

    zCTStaticString() = default;
    explicit zCTStaticString(const t_Char* a_szBuff)
    {
        zASSERT_NOT_NULL(a_szBuff);
        if (a_szBuff == nullptr) [[unlikely]]
            return;
        const zUInt uiLength = zStrLen(a_szBuff);
        zASSERT(uiLength < eSize);
        _Set(a_szBuff, uiLength);
    }
    zCTStaticString& operator=(const t_Char* a_szBuff)
    {
        const zUInt uLength = zStrLen(a_szBuff);
        zASSERT(uLength < eSize);
        _Set(a_szBuff, uLength);
        return *this;
    }

    zUInt GetLength() const { return m_uLength; }
    const t_Char* GetBuffer() const { return m_acBuffer; }
    zCTStr<t_Char> GetStr() const { return zCTStr<t_Char>(m_acBuffer, m_uLength, 0, 1); }

private:
    void _Set(const t_Char* a_szBuff, zUInt a_uLength)
    {
        zStrCpy(m_acBuffer, eSize, a_szBuff != nullptr ? a_szBuff : zGetEmptyBuffer<t_Char>());
        m_uLength = a_uLength < eSize ? a_uLength : eSize - 1;
    }

    t_Char m_acBuffer[eSize] = {};
    zUInt32 m_uLength = 0;
};
