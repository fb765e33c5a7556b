#pragma once

// A view of one to four characters of its own, for short texts (a separator, a
// suffix) built without the heap. It passes wherever a view is expected, and the
// view stays valid as long as the object.

#include "Kernel/zCTStr.h"

template <class t_Char>
class zCTStrChars : public zCTStr<t_Char>
{
    using _zCStr = zCTStr<t_Char>;

public:
    explicit zCTStrChars(t_Char a_cVal) : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 0, 1) { Set(a_cVal); }
    zCTStrChars(t_Char a_cVal0, t_Char a_cVal1) : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 0, 1) { Set(a_cVal0, a_cVal1); }
    zCTStrChars(t_Char a_cVal0, t_Char a_cVal1, t_Char a_cVal2) : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 0, 1)
    {
        Set(a_cVal0, a_cVal1, a_cVal2);
    }
    zCTStrChars(t_Char a_cVal0, t_Char a_cVal1, t_Char a_cVal2, t_Char a_cVal3)
        : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 0, 1)
    {
        Set(a_cVal0, a_cVal1, a_cVal2, a_cVal3);
    }
    // A copy points at its own characters.
    zCTStrChars(const zCTStrChars& a_rVal) : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 0, 1) { *this = a_rVal; }
    zCTStrChars& operator=(const zCTStrChars& a_rVal)
    {
        for (zUInt uIndex = 0; uIndex < c_uCapacity + 1; ++uIndex)
            m_acChars[uIndex] = a_rVal.m_acChars[uIndex];
        _SetLength(a_rVal.GetLength());
        return *this;
    }

    // A character 0 fails its check and ends the text there.
    void Set(t_Char a_cVal)
    {
        zASSERT(a_cVal != 0);
        _Store(a_cVal, 0, 0, 0);
    }
    void Set(t_Char a_cVal0, t_Char a_cVal1)
    {
        zASSERT(a_cVal0 != 0);
        zASSERT(a_cVal1 != 0);
        _Store(a_cVal0, a_cVal1, 0, 0);
    }
    void Set(t_Char a_cVal0, t_Char a_cVal1, t_Char a_cVal2)
    {
        zASSERT(a_cVal0 != 0);
        zASSERT(a_cVal1 != 0);
        zASSERT(a_cVal2 != 0);
        _Store(a_cVal0, a_cVal1, a_cVal2, 0);
    }
    void Set(t_Char a_cVal0, t_Char a_cVal1, t_Char a_cVal2, t_Char a_cVal3)
    {
        zASSERT(a_cVal0 != 0);
        zASSERT(a_cVal1 != 0);
        zASSERT(a_cVal2 != 0);
        zASSERT(a_cVal3 != 0);
        _Store(a_cVal0, a_cVal1, a_cVal2, a_cVal3);
    }

    // Length 0 and every character zeroed; the flags stay.
    void Clear() { _Store(0, 0, 0, 0); }

private:
    static constexpr zUInt c_uCapacity = 4;

    void _Store(t_Char a_cVal0, t_Char a_cVal1, t_Char a_cVal2, t_Char a_cVal3)
    {
        m_acChars[0] = a_cVal0;
        m_acChars[1] = a_cVal1;
        m_acChars[2] = a_cVal2;
        m_acChars[3] = a_cVal3;
        m_acChars[4] = 0;
        _SetLength(zStrLen(m_acChars));
    }
    void _SetLength(zUInt a_uLength)
    {
        this->m_szBuffer = m_acChars;
        this->m_uLength = a_uLength;
    }

    t_Char m_acChars[c_uCapacity + 1];
};
