#pragma once

// The text view handed around the system: a pointer and a 32-bit word holding the
// length (30 bits), the const mark (text in storage nobody frees or writes) and
// the pure mark (a plain view, never an owning string).

#include "Kernel/zCTSz.h"
#include "Kernel/zTypeFormat.h"

template <class t_Char>
class zCTStr : public zCTSz<t_Char>
{
    using _zCSz = zCTSz<t_Char>;

public:
    enum : zUInt
    {
        eLengthMax = 0x3FFFFFFF
    };

    // The empty literal view.
    constexpr zCTStr() : _zCSz(), m_uLength(0), m_bConst(1), m_bPure(1) {}
    zCTStr(const t_Char* a_szVal, zUInt a_uLength)
        : _zCSz(_zCSz::_Normalize(a_szVal), 0), m_uLength(a_uLength & eLengthMax), m_bConst(0), m_bPure(1)
    {
        zASSERT(zStrLen(a_szVal) == a_uLength);
    }
    zCTStr(const t_Char* a_szVal)
        : _zCSz(_zCSz::_Normalize(a_szVal), 0), m_uLength(zStrLen(a_szVal) & eLengthMax), m_bConst(0), m_bPure(1)
    {
    }
    constexpr zCTStr(const t_Char* a_szVal, zUInt a_uLength, zUInt a_bConst, zUInt a_bPure)
        : _zCSz(a_szVal[0] == 0 ? zGetEmptyBuffer<t_Char>() : a_szVal, 0), m_uLength(a_uLength & eLengthMax),
          m_bConst(a_bConst), m_bPure(a_bPure)
    {
    }
    zCTStr(const _zCSz& a_rsVal) : zCTStr(a_rsVal.GetBuffer()) {}
    // A copy is a plain view of the same characters.
    constexpr zCTStr(const zCTStr& a_rsVal)
        : _zCSz(a_rsVal.m_szBuffer, 0), m_uLength(a_rsVal.m_uLength), m_bConst(a_rsVal.m_bConst), m_bPure(1)
    {
    }
    zCTStr& operator=(const zCTStr& a_rsVal)
    {
        this->m_szBuffer = a_rsVal.m_szBuffer;
        m_uLength = a_rsVal.m_uLength;
        m_bConst = a_rsVal.m_bConst;
        m_bPure = 1;
        return *this;
    }

    constexpr zUInt GetLength() const { return m_uLength; }
    constexpr bool IsConst() const { return m_bConst != 0; }
    constexpr bool IsPure() const { return m_bPure != 0; }
    // The raw length word: length, then the const bit (30) and the pure bit (31).
    zUInt32 GetLengthWord() const { return zUInt32(m_uLength) | (zUInt32(m_bConst) << 30) | (zUInt32(m_bPure) << 31); }

    void SetEmpty()
    {
        this->m_szBuffer = zGetEmptyBuffer<t_Char>();
        m_uLength = 0;
        m_bConst = 1;
    }

    t_Char GetAt(zUInt a_uIndex) const
    {
        zASSERT(a_uIndex < m_uLength);
        return this->m_szBuffer[a_uIndex];
    }
    t_Char operator[](zUInt a_uIndex) const { return GetAt(a_uIndex); }
    t_Char GetFirst() const
    {
        zASSERT(m_uLength > 0);
        return this->m_szBuffer[0];
    }
    t_Char GetLast() const
    {
        zASSERT(m_uLength > 0);
        return this->m_szBuffer[m_uLength - 1];
    }

    bool operator==(const zCTStr& a_rsVal) const
    {
        return m_uLength == a_rsVal.m_uLength &&
               std::memcmp(this->m_szBuffer, a_rsVal.m_szBuffer, zSizeT(m_uLength) * sizeof(t_Char)) == 0;
    }
    bool operator!=(const zCTStr& a_rsVal) const { return !(*this == a_rsVal); }

    zCTStr& operator+=(zUInt a_uOffset)
    {
        zASSERT(a_uOffset <= m_uLength);
        zASSERT(m_bPure == 1);
        if (a_uOffset >= m_uLength)
        {
            this->m_szBuffer = zGetEmptyBuffer<t_Char>();
            m_uLength = 0;
            m_bConst = 1;
        }
        else
        {
            this->m_szBuffer += a_uOffset;
            m_uLength -= a_uOffset;
        }
        return *this;
    }
    zCTStr& operator++()
    {
        zASSERT(m_uLength >= 1);
        zASSERT(m_bPure == 1);
        return *this += 1;
    }
    zCTStr operator+(zUInt a_uOffset) const
    {
        zASSERT(a_uOffset <= m_uLength);
        if (a_uOffset >= m_uLength)
            return zCTStr();
        return zCTStr(this->m_szBuffer + a_uOffset, m_uLength - a_uOffset, m_bConst, 1);
    }
    zCTStr operator+(int a_iOffset) const
    {
        zASSERT(a_iOffset <= int(m_uLength));
        return *this + zUInt(a_iOffset);
    }

protected:
    zUInt32 m_uLength : 30;
    zUInt32 m_bConst : 1;
    zUInt32 m_bPure : 1;
};

// A string literal of known length: const, pure and zero-terminated.
template <class t_Char>
class zCTStrLiteral : public zCTStr<t_Char>
{
public:
    template <zSizeT t_stLength>
    constexpr zCTStrLiteral(const t_Char (&a_acBuffer)[t_stLength])
        : zCTStr<t_Char>(a_acBuffer, zUInt(t_stLength - 1), 1, 1)
    {
    }
};

// The global empty view.
template <class t_Char>
inline constexpr zCTStr<t_Char> g_sEmptyStr{};

template <class t_Char, class t_CharOut>
void _zStringFormatStr(const void* a_pValue, zCTString<t_CharOut>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char, class t_CharOut>
struct zSTStringFormat<zCTStr<t_Char>, t_CharOut>
{
    static constexpr zTStringFormatFunc<t_CharOut> c_pfFormat = &_zStringFormatStr<t_Char, t_CharOut>;
};
template <class t_Char, class t_CharOut>
struct zSTStringFormat<zCTStrLiteral<t_Char>, t_CharOut> : zSTStringFormat<zCTStr<t_Char>, t_CharOut>
{
};
