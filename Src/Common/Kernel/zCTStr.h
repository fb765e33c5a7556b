#pragma once

// The text view handed around the system: a pointer and a 32-bit word holding the
// length (30 bits), the const mark (text in storage nobody frees or writes) and
// the pure mark (a plain view, never an owning string).

#include "Kernel/zCTSz.h"
#include "Kernel/zTypeFormat.h"

#include <cstring>
#include <type_traits>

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

// The searches of the views, bounded by the view's length: a view's text ends at
// its length, and a view that breaks that rule is never read beyond it.
template <class t_Char>
zUInt FindChar(const t_Char* a_szText, zUInt a_uLength, t_Char a_cVal)
{
    const t_Char* szFound;
    if constexpr (sizeof(t_Char) == 1)
        szFound = static_cast<const t_Char*>(std::memchr(a_szText, a_cVal, a_uLength));
    else
        szFound = std::wmemchr(a_szText, a_cVal, a_uLength);
    return szFound != nullptr ? zUInt(szFound - a_szText) : zCt::uMax;
}
template <class t_Char>
zUInt FindLastChar(const t_Char* a_szText, zUInt a_uLength, t_Char a_cVal)
{
    for (zUInt uIndex = a_uLength; uIndex > 0; --uIndex)
        if (a_szText[uIndex - 1] == a_cVal)
            return uIndex - 1;
    return zCt::uMax;
}
template <class t_Char>
bool IsEqualAt(const t_Char* a_szText, const t_Char* a_szToFind, zUInt a_uLength)
{
    return std::memcmp(a_szText, a_szToFind, zSizeT(a_uLength) * sizeof(t_Char)) == 0;
}
template <class t_Char>
bool IsEqualInsensitiveAt(const t_Char* a_szText, const t_Char* a_szToFind, zUInt a_uLength)
{
    for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
        if (_zString::ToLowerAscii(a_szText[uIndex]) != _zString::ToLowerAscii(a_szToFind[uIndex]))
            return false;
    return true;
}
template <class t_Char>
zUInt FindText(const t_Char* a_szText, zUInt a_uLength, const t_Char* a_szToFind, zUInt a_uFindLength)
{
    if (a_uFindLength == 0 || a_uFindLength > a_uLength)
        return zCt::uMax;
    if constexpr (sizeof(t_Char) == 1)
    {
        const void* pFound = memmem(a_szText, a_uLength, a_szToFind, a_uFindLength);
        return pFound != nullptr ? zUInt(static_cast<const t_Char*>(pFound) - a_szText) : zCt::uMax;
    }
    else
    {
        const zUInt uLast = a_uLength - a_uFindLength;
        for (zUInt uIndex = FindChar(a_szText, uLast + 1, a_szToFind[0]); uIndex != zCt::uMax;)
        {
            if (IsEqualAt(a_szText + uIndex, a_szToFind, a_uFindLength))
                return uIndex;
            const zUInt uNext = FindChar(a_szText + uIndex + 1, uLast - uIndex, a_szToFind[0]);
            uIndex = uNext == zCt::uMax ? zCt::uMax : uIndex + 1 + uNext;
        }
        return zCt::uMax;
    }
}
template <class t_Char>
zUInt FindTextInsensitive(const t_Char* a_szText, zUInt a_uLength, const t_Char* a_szToFind, zUInt a_uFindLength)
{
    if (a_uFindLength == 0 || a_uFindLength > a_uLength)
        return zCt::uMax;
    for (zUInt uIndex = 0; uIndex <= a_uLength - a_uFindLength; ++uIndex)
        if (IsEqualInsensitiveAt(a_szText + uIndex, a_szToFind, a_uFindLength))
            return uIndex;
    return zCt::uMax;
}
template <class t_Char>
zUInt FindLastText(const t_Char* a_szText, zUInt a_uLength, const t_Char* a_szToFind, zUInt a_uFindLength)
{
    if (a_uFindLength == 0 || a_uFindLength > a_uLength)
        return zCt::uMax;
    for (zUInt uIndex = a_uLength - a_uFindLength + 1; uIndex > 0; --uIndex)
        if (IsEqualAt(a_szText + uIndex - 1, a_szToFind, a_uFindLength))
            return uIndex - 1;
    return zCt::uMax;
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
    // A text that starts with its terminator is the empty text whatever length is
    // given: the view then points at the one-character shared empty buffer.
    constexpr zCTStr(const t_Char* a_szVal, zUInt a_uLength, zUInt a_bConst, zUInt a_bPure)
        : _zCSz(_zCSz::_Normalize(a_szVal), 0),
          m_uLength((a_szVal != nullptr && a_szVal[0] != 0) ? (a_uLength & eLengthMax) : 0), m_bConst(a_bConst & 1),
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
        if (std::is_constant_evaluated())
            return zUInt32(m_uLength) | (zUInt32(m_bConst) << 30) | (zUInt32(m_bPure) << 31);
        // The three fields fill the word after the pointer: one load, where the
        // fields read one by one would be taken apart and put together again.
        zUInt32 uWord;
        std::memcpy(&uWord, reinterpret_cast<const char*>(this) + sizeof(_zCSz), sizeof(uWord));
        return uWord;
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

    // Searches. Indexes are 0xFFFFFFFF and views the empty literal when nothing is
    // found; a found view runs from the match to the end, pure, with this view's
    // const mark. The character 0 and the empty text are never found.
    zCTStr FindFirst(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return _Suffix(a_cVal != 0 ? _zCTStr::FindChar(this->m_szBuffer, m_uLength, a_cVal) : zCt::uMax);
    }
    zCTStr FindFirst(const zCTStr& a_sVal) const
    {
        zASSERT(a_sVal.IsNotEmpty());
        return _Suffix(FindFirstIndex(a_sVal));
    }
    zUInt FindFirstIndex(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return a_cVal != 0 ? _zCTStr::FindChar(this->m_szBuffer, m_uLength, a_cVal) : zCt::uMax;
    }
    zUInt FindFirstIndex(const zCTStr& a_sVal) const
    {
        zASSERT(a_sVal.IsNotEmpty());
        return _zCTStr::FindText(this->m_szBuffer, m_uLength, a_sVal.m_szBuffer, a_sVal.m_uLength);
    }
    // Letters compared without regard to case (A-Z against a-z).
    zUInt FindFirstIndexInsensitive(const zCTStr& a_sVal) const
    {
        zASSERT(a_sVal.IsNotEmpty());
        return _zCTStr::FindTextInsensitive(this->m_szBuffer, m_uLength, a_sVal.m_szBuffer, a_sVal.m_uLength);
    }
    zUInt FindFirstIndexInsensitive(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return _zCTStr::FindTextInsensitive(this->m_szBuffer, m_uLength, &a_cVal, a_cVal != 0 ? 1u : 0u);
    }
    zCTStr FindLast(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return _Suffix(FindLastIndex(a_cVal));
    }
    // A text longer than the view is never found.
    zCTStr FindLast(const zCTStr& a_sVal) const
    {
        zASSERT(a_sVal.IsNotEmpty());
        return _Suffix(_zCTStr::FindLastText(this->m_szBuffer, m_uLength, a_sVal.m_szBuffer, a_sVal.m_uLength));
    }
    zUInt FindLastIndex(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return a_cVal != 0 ? _zCTStr::FindLastChar(this->m_szBuffer, m_uLength, a_cVal) : zCt::uMax;
    }

    bool EndsWith(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return m_uLength > 0 && this->m_szBuffer[m_uLength - 1] == a_cVal;
    }
    // Every view ends with the empty view.
    bool EndsWith(const zCTStr& a_sVal) const
    {
        return a_sVal.m_uLength <= m_uLength && _zCTStr::IsEqualAt(this->m_szBuffer + (m_uLength - a_sVal.m_uLength),
                                                                   a_sVal.m_szBuffer, a_sVal.m_uLength);
    }
    bool EndsWithInsensitive(const zCTStr& a_sVal) const requires(sizeof(t_Char) > 1)
    {
        return a_sVal.m_uLength <= m_uLength &&
               _zCTStr::IsEqualInsensitiveAt(this->m_szBuffer + (m_uLength - a_sVal.m_uLength), a_sVal.m_szBuffer,
                                             a_sVal.m_uLength);
    }

    // Appends the text with every occurrence of a_rFrom replaced, left to right and
    // without overlaps; the output is not cleared and must not be this view's text.
    void Replace(const zCTStr& a_rFrom, const zCTStr& a_rTo, zCTString<t_Char>& a_rsOut) const
    {
        zASSERT(a_rFrom.IsNotEmpty());
        const zUInt uFromLength = a_rFrom.m_uLength;
        zUInt uRunStart = 0;
        zUInt uIndex = 0;
        while (uFromLength != 0 && uIndex + uFromLength <= m_uLength)
        {
            const zUInt uFound =
                _zCTStr::FindText(this->m_szBuffer + uIndex, m_uLength - uIndex, a_rFrom.m_szBuffer, uFromLength);
            if (uFound == zCt::uMax)
                break;
            uIndex += uFound;
            _AddRun(a_rsOut, uRunStart, uIndex);
            a_rsOut += a_rTo;
            uIndex += uFromLength;
            uRunStart = uIndex;
        }
        _AddRun(a_rsOut, uRunStart, m_uLength);
    }

    // Sets the output to the a_uLength characters from a_uOffsetStart; a range
    // beyond the view gives the part inside it.
    void CopyRangeTo(zUInt a_uOffsetStart, zUInt a_uLength, zCTString<t_Char>& a_rsOut) const
    {
        if (zUInt64(a_uOffsetStart) + a_uLength > m_uLength) [[unlikely]]
        {
            zAssertion::_Fail("a_uOffsetStart + a_uLength <= (*this)._zCStr::m_uLength",
                              "a_uOffsetStart + a_uLength <= rThis._zCStr::m_uLength", zCODE_REF);
            a_uOffsetStart = a_uOffsetStart < m_uLength ? a_uOffsetStart : zUInt(m_uLength);
            a_uLength = m_uLength - a_uOffsetStart < a_uLength ? m_uLength - a_uOffsetStart : a_uLength;
        }
        if (a_uLength == 0)
        {
            a_rsOut.Clear();
            return;
        }
        // The whole rest keeps its const mark, and a const rest is referenced.
        const bool bRest = a_uOffsetStart + a_uLength == m_uLength;
        a_rsOut = zCTStr(this->m_szBuffer + a_uOffsetStart, a_uLength, bRest ? zUInt(m_bConst) : 0u, 1);
    }

    // Copies the view and a terminator into a_uBuffSize characters: true when it
    // fitted, else the first a_uBuffSize - 1 characters are copied.
    bool CopyTo(t_Char* a_acBuff, zUInt a_uBuffSize) const
    {
        zASSERT_NOT_NULL(a_acBuff);
        zASSERT(a_uBuffSize > 0);
        if (a_acBuff == nullptr || a_uBuffSize == 0) [[unlikely]]
            return false;
        const bool bFits = m_uLength < a_uBuffSize;
        const zUInt uCopied = bFits ? zUInt(m_uLength) : a_uBuffSize - 1;
        std::memcpy(a_acBuff, this->m_szBuffer, zSizeT(uCopied) * sizeof(t_Char));
        a_acBuff[uCopied] = 0;
        return bFits;
    }

    // Clears the vector (a zCTVector of owning strings) and fills it with the
    // pieces between separators; empty pieces only when a_bKeepEmpty is set.
    template <class t_Vector>
    void Split(t_Char a_cSeparator, t_Vector& a_rvOut, bool a_bKeepEmpty) const
    {
        zASSERT(a_cSeparator != 0);
        a_rvOut.Clear();
        zUInt uStart = 0;
        for (zUInt uIndex = 0; uIndex <= m_uLength; ++uIndex)
        {
            if (uIndex < m_uLength && this->m_szBuffer[uIndex] != a_cSeparator)
                continue;
            if (uIndex > uStart)
                a_rvOut.Add() = zCTStr(this->m_szBuffer + uStart, uIndex - uStart, 0, 1);
            else if (a_bKeepEmpty)
                a_rvOut.Add();
            uStart = uIndex + 1;
        }
    }

    // UTF-8 counts of a narrow view (defined for char only); they read the text
    // up to its terminator, not up to the view's length. True when the text holds
    // more than a_uCount code points.
    bool IsLongerThanUtf8Codepoints(zUInt a_uCount) const;
    // The bytes taken by the first 20 code points.
    zUInt ComputeCharsCountFor20Utf8Codepoints() const;
    zUInt ComputeUtf8CodepointsCount() const;

    // The view's invariants: a valid pointer, the terminator at the length, and the
    // shared const empty text for an empty view.
    void SelfCheck() const
    {
        const t_Char* const& szBuffer = this->m_szBuffer;
        if (szBuffer == nullptr || reinterpret_cast<zPtrInt>(szBuffer) == zPtrInt(-1)) [[unlikely]]
        {
            const zSizeT stAddress = zSizeT(reinterpret_cast<zPtrInt>(szBuffer));
            const char* szName = "_zCSz::m_szBuffer";
            const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_pVal", stAddress),
                                                       _zASSERT_OPERAND("a_szName", szName)};
            zAssertion::_FailWithOperands("false", szBuffer == nullptr ? "NULL pointer" : "Invalid pointer", zCODE_REF,
                                          aOperands, 2);
            return;
        }
        zASSERT_EQ(zStrLen(_zCSz::m_szBuffer), m_uLength);
        if (m_uLength == 0 && m_bConst == 0)
            _zASSERT_OP_NAMED(m_bConst, ==, 1u, "m_bConst == 1", "(m_bConst) == (1)", "m_bConst", "1");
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
    // The view from a found index to the end, or the empty literal.
    zCTStr _Suffix(zUInt a_uIndex) const
    {
        if (a_uIndex >= m_uLength)
            return zCTStr();
        return zCTStr(this->m_szBuffer + a_uIndex, m_uLength - a_uIndex, m_bConst, 1);
    }
    void _AddRun(zCTString<t_Char>& a_rsOut, zUInt a_uStart, zUInt a_uEnd) const
    {
        if (a_uEnd > a_uStart)
            a_rsOut += zCTStr(this->m_szBuffer + a_uStart, a_uEnd - a_uStart, 0, 1);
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

// Defined with the UTF-8 services.
template <>
bool zCTStr<char>::IsLongerThanUtf8Codepoints(zUInt a_uCount) const;
template <>
zUInt zCTStr<char>::ComputeCharsCountFor20Utf8Codepoints() const;
template <>
zUInt zCTStr<char>::ComputeUtf8CodepointsCount() const;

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
