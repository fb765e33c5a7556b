#pragma once

// The text view handed around the system: a pointer and a 32-bit word holding the
// length (30 bits), the const mark (text in storage nobody frees or writes) and
// the pure mark (a plain view, never an owning string).

#include "Kernel/zCTSz.h"
#include "Kernel/zTypeFormat.h"

namespace _zCTStr
{
// The CRC-64 of the texts' bytes: reflected polynomial 0x95AC9329AC4BC9B5, initial
// value 0, no final inversion.
struct zSCrc64Table
{
    zUInt64 m_au64Entries[256];
};
constexpr zSCrc64Table BuildCrc64Table()
{
    zSCrc64Table oTable{};
    for (zUInt uIndex = 0; uIndex < 256; ++uIndex)
    {
        zUInt64 u64Val = uIndex;
        for (zUInt uBit = 0; uBit < 8; ++uBit)
            u64Val = (u64Val & 1) ? (u64Val >> 1) ^ 0x95AC9329AC4BC9B5ull : (u64Val >> 1);
        oTable.m_au64Entries[uIndex] = u64Val;
    }
    return oTable;
}
inline constexpr zSCrc64Table c_oCrc64Table = BuildCrc64Table();
constexpr zUInt64 AddCrc64Byte(zUInt64 a_u64Crc, zUInt8 a_uByte)
{
    return (a_u64Crc >> 8) ^ c_oCrc64Table.m_au64Entries[(a_u64Crc ^ a_uByte) & 0xFF];
}
} // namespace _zCTStr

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
        const zUInt uLength = zStrLen(a_szVal);
        if (uLength != a_uLength) [[unlikely]]
        {
            zAssertion::_Fail("zStrLen(a_szVal) == a_uLength", "zStrLen(a_szVal) == a_uLength", zCODE_REF);
            // Never reach past the terminator.
            if (uLength < a_uLength)
                m_uLength = uLength;
        }
    }
    zCTStr(const t_Char* a_szVal)
        : _zCSz(_zCSz::_Normalize(a_szVal), 0), m_uLength(zStrLen(a_szVal) & eLengthMax), m_bConst(0), m_bPure(1)
    {
    }
    // The word is built from the three values, unchecked.
    constexpr zCTStr(const t_Char* a_szVal, zUInt a_uLength, zUInt a_bConst, zUInt a_bPure)
        : _zCSz(_zCSz::_Normalize(a_szVal), 0), m_uLength(a_uLength & eLengthMax), m_bConst(a_bConst & 1),
          m_bPure(a_bPure & 1)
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
    constexpr zUInt32 GetLengthWord() const
    {
        return zUInt32(m_uLength) | (zUInt32(m_bConst) << 30) | (zUInt32(m_bPure) << 31);
    }

    // Becomes the empty literal in place; the pure mark stays.
    void SetEmpty()
    {
        this->m_szBuffer = zGetEmptyBuffer<t_Char>();
        m_uLength = 0;
        m_bConst = 1;
    }

    // The key of shared strings: wide text counts as 16-bit units, low byte first.
    zUInt64 ComputeCrc64() const
    {
        zUInt64 u64Crc = 0;
        for (zUInt uIndex = 0; uIndex < m_uLength; ++uIndex)
        {
            const zUInt32 uUnit = _zString::Unsigned(this->m_szBuffer[uIndex]);
            u64Crc = _zCTStr::AddCrc64Byte(u64Crc, zUInt8(uUnit));
            if constexpr (sizeof(t_Char) > 1)
                u64Crc = _zCTStr::AddCrc64Byte(u64Crc, zUInt8(uUnit >> 8));
        }
        return u64Crc;
    }

    // Out of range (after a failed check) reads as 0.
    t_Char GetAt(zUInt a_uIndex) const
    {
        zASSERT(a_uIndex < m_uLength);
        return a_uIndex < m_uLength ? this->m_szBuffer[a_uIndex] : t_Char(0);
    }
    t_Char operator[](zUInt a_uIndex) const
    {
        zASSERT(a_uIndex < m_uLength);
        return a_uIndex < m_uLength ? this->m_szBuffer[a_uIndex] : t_Char(0);
    }
    t_Char GetFirst() const
    {
        zASSERT(m_uLength > 0);
        return this->m_szBuffer[0];
    }
    t_Char GetLast() const
    {
        zASSERT(m_uLength > 0);
        return m_uLength > 0 ? this->m_szBuffer[m_uLength - 1] : t_Char(0);
    }

    // The flags take no part: a literal equals an owned copy of its text.
    bool operator==(const zCTStr& a_rsVal) const
    {
        return m_uLength == a_rsVal.m_uLength &&
               std::memcmp(this->m_szBuffer, a_rsVal.m_szBuffer, zSizeT(m_uLength) * sizeof(t_Char)) == 0;
    }
    bool operator!=(const zCTStr& a_rsVal) const { return !(*this == a_rsVal); }

    // Cursor moves, on plain views only: an owning string's pointer never moves.
    zCTStr& operator+=(zUInt a_uOffset)
    {
        zASSERT(a_uOffset <= m_uLength);
        zASSERT(m_bPure == 1);
        if (m_bPure == 1) [[likely]]
            _Advance(a_uOffset);
        return *this;
    }
    zCTStr& operator++()
    {
        zASSERT(m_uLength >= 1);
        zASSERT(m_bPure == 1);
        if (m_bPure == 1) [[likely]]
            _Advance(1);
        return *this;
    }
    zCTStr operator+(zUInt a_uOffset) const
    {
        zASSERT(a_uOffset <= m_uLength);
        return _Offset(a_uOffset);
    }
    // Only the upper bound is checked: a negative offset is the caller's business.
    zCTStr operator+(int a_iOffset) const
    {
        zASSERT(a_iOffset <= int(m_uLength));
        return _Offset(zUInt(a_iOffset));
    }

protected:
    // Reaching the end (or beyond, after a failed check) gives the shared empty
    // buffer as const; the pure mark stays.
    void _Advance(zUInt a_uOffset)
    {
        if (a_uOffset >= m_uLength)
        {
            SetEmpty();
            return;
        }
        this->m_szBuffer += a_uOffset;
        m_uLength -= a_uOffset;
    }
    zCTStr _Offset(zUInt a_uOffset) const
    {
        if (a_uOffset == m_uLength || (a_uOffset > m_uLength && a_uOffset <= eLengthMax))
            return zCTStr();
        return zCTStr(this->m_szBuffer + zPtrInt(zInt(a_uOffset)), m_uLength - a_uOffset, m_bConst, 1);
    }

    zUInt32 m_uLength : 30;
    zUInt32 m_bConst : 1;
    zUInt32 m_bPure : 1;
    // Keeps the tail of the view out of reach of derived members, so that an
    // owning string holds its block size after the whole view.
    zUInt32 m_uReserved = 0;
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

// Literals are views too: every user of views may build them.
#include "Kernel/zCTStrLiteral.h"
