#pragma once

// The owning string. While its text is constant (a literal, or the shared empty
// buffer) it owns nothing and only references it; a heap block is allocated
// when text must be written, of at least 15 characters, grown to the larger of
// twice its size and the needed length and never shrunk.

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTStr.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>

template <class t_Char>
class zCTString : public zCTStr<t_Char>
{
    using _zCStr = zCTStr<t_Char>;

public:
    static constexpr zUInt c_uBlockSizeMin = 15;

    zCTString() : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 1, 0) {}
    zCTString(const zCTString& a_rVal) : zCTString()
    {
        zASSERT(a_rVal.IsConst() == (a_rVal.m_uBlockSize == 0));
        _CopyConstruct(a_rVal);
    }
    zCTString(const _zCStr& a_rsVal) : zCTString() { _CopyConstruct(a_rsVal); }
    zCTString(const zCTStrLiteral<t_Char>& a_rsVal) : zCTString() { _CopyConstruct(a_rsVal); }
    template <zSizeT t_stLength>
    zCTString(const t_Char (&a_acBuffer)[t_stLength]) : zCTString()
    {
        _CopyConstruct(zCTStrLiteral<t_Char>(a_acBuffer));
    }
    explicit zCTString(const t_Char* const& a_szVal) : zCTString()
    {
        zASSERT_NOT_NULL(a_szVal);
        const zUInt uLength = zStrLen(a_szVal);
        if (uLength != 0)
        {
            t_Char* szBuffer = _Size(uLength);
            std::memcpy(szBuffer, a_szVal, (zSizeT(uLength) + 1) * sizeof(t_Char));
            this->m_uLength = uLength;
        }
    }
    ~zCTString() { _Release(); }

    zCTString& operator=(const zCTString& a_rVal)
    {
        if (this != &a_rVal)
            _Assign(a_rVal);
        return *this;
    }
    zCTString& operator=(const _zCStr& a_rsVal)
    {
        _Assign(a_rsVal);
        return *this;
    }
    template <zSizeT t_stLength>
    zCTString& operator=(const t_Char (&a_acBuffer)[t_stLength])
    {
        _Assign(zCTStrLiteral<t_Char>(a_acBuffer));
        return *this;
    }
    // A C string is always copied, never referenced.
    zCTString& operator=(const t_Char* const& a_szVal)
    {
        _Assign(_zCStr(a_szVal));
        return *this;
    }

    zCTString& operator+=(const _zCStr& a_rsVal)
    {
        _AddStr(a_rsVal);
        return *this;
    }
    template <zSizeT t_stLength>
    zCTString& operator+=(const t_Char (&a_acBuffer)[t_stLength])
    {
        _AddStr(zCTStrLiteral<t_Char>(a_acBuffer));
        return *this;
    }
    zCTString& operator+=(const t_Char* const& a_szVal)
    {
        _AddStr(_zCStr(a_szVal));
        return *this;
    }
    zCTString& operator+=(t_Char a_cVal)
    {
        _AddChar(a_cVal);
        return *this;
    }

    zUInt GetBlockSize() const { return m_uBlockSize; }
    const t_Char* GetBuffer() const { return this->m_szBuffer; }
    const t_Char* c_str() const { return this->m_szBuffer; }

    // Frees the block and returns to the empty literal.
    void Clear() { _Size(0); }

    // Grows the block to hold at least a_uLength characters; never shrinks.
    void PredictLength(zUInt a_uLength)
    {
        _AssertConstInvariant();
        if (m_uBlockSize < a_uLength)
            _Grow(a_uLength);
    }

    void _Assign(const _zCStr& a_rsVal)
    {
        if (static_cast<const _zCStr*>(this) == &a_rsVal)
            return;
        const zUInt uNewLength = a_rsVal.GetLength();
        if (a_rsVal.IsConst())
        {
            _Size(0);
            this->m_szBuffer = a_rsVal.GetBuffer();
        }
        else
        {
            t_Char* szBuffer = _Size(uNewLength);
            if (uNewLength > 0)
            {
                // Views need not end at their length: copy the characters, then terminate.
                std::memmove(szBuffer, a_rsVal.GetBuffer(), zSizeT(uNewLength) * sizeof(t_Char));
                szBuffer[uNewLength] = 0;
            }
        }
        zASSERT_OP_AS(uNewLength, <, zUInt(_zCStr::eLengthMax), "uNewLength", "zUInt(zCTStr<t_Char>::eLengthMax)");
        this->m_uLength = uNewLength;
    }

    void _AddStr(const _zCStr& a_rsVal)
    {
        zASSERT((static_cast<const _zCStr*>(this) != &a_rsVal));
        if (a_rsVal.IsEmpty())
            return;
        if (this->IsEmpty())
        {
            _Assign(a_rsVal);
            return;
        }
        const zUInt uOldLength = this->m_uLength;
        const zUInt uNewLength = uOldLength + a_rsVal.GetLength();
        zASSERT_OP_AS(uNewLength, <, zUInt(_zCStr::eLengthMax), "uNewLength", "zUInt(zCTStr<t_Char>::eLengthMax)");
        t_Char* szBuffer = _Size(uNewLength);
        std::memcpy(szBuffer + uOldLength, a_rsVal.GetBuffer(), zSizeT(a_rsVal.GetLength()) * sizeof(t_Char));
        szBuffer[uNewLength] = 0;
        this->m_uLength = uNewLength;
    }

    void _AddChar(t_Char a_cVal)
    {
        zASSERT(a_cVal != 0);
        const zUInt uNewLength = this->m_uLength + 1;
        zASSERT_OP_AS(uNewLength, <, zUInt(_zCStr::eLengthMax), "uNewLength", "zUInt(zCTStr<t_Char>::eLengthMax)");
        t_Char* szBuffer = _Size(uNewLength);
        szBuffer[uNewLength - 1] = a_cVal;
        szBuffer[uNewLength] = 0;
        this->m_uLength = uNewLength;
    }

    // Appends printf-style text, formatting straight into the free part of the block.
    void AddPrint(const t_Char* a_szFormat, ...)
    {
        va_list oArgs;
        va_start(oArgs, a_szFormat);
        _AddPrint(a_szFormat, oArgs);
        va_end(oArgs);
    }
    // Replaces the text by the formatted one, keeping the block.
    void Format(const t_Char* a_szFormat, ...)
    {
        va_list oArgs;
        va_start(oArgs, a_szFormat);
        _FormatV(a_szFormat, oArgs);
        va_end(oArgs);
    }
    void _FormatV(const t_Char* a_szFormat, va_list a_oArgs)
    {
        if (!this->IsConst())
        {
            this->m_uLength = 0;
            const_cast<t_Char*>(this->m_szBuffer)[0] = 0;
        }
        _AddPrint(a_szFormat, a_oArgs);
    }
    void _AddPrint(const t_Char* a_szFormat, va_list a_oArgs);

    // The sizing step: 0 frees the block and returns to the empty literal; a
    // longer length grows the block; a shorter one keeps it. Yields the buffer.
    t_Char* _Size(zUInt a_uNewLength)
    {
        _AssertConstInvariant();
        if (a_uNewLength == 0)
        {
            _Release();
            this->m_szBuffer = zGetEmptyBuffer<t_Char>();
            this->m_bConst = 1;
            this->m_uLength = 0;
            m_uBlockSize = 0;
            return nullptr;
        }
        if (a_uNewLength > m_uBlockSize)
            return _Grow(a_uNewLength);
        return const_cast<t_Char*>(this->m_szBuffer);
    }

    t_Char* _Grow(zUInt a_uNewSize)
    {
        zASSERT_OP_AS(a_uNewSize, >, m_uBlockSize, "a_uNewSize", "(*this).m_uBlockSize");
        zASSERT_OP_AS(a_uNewSize, <=, zUInt(_zCStr::eLengthMax), "a_uNewSize", "zUInt(_zCStr::eLengthMax)");
        t_Char* szBuffer;
        zUInt uSize;
        if (m_uBlockSize == 0)
        {
            uSize = a_uNewSize > c_uBlockSizeMin ? a_uNewSize : c_uBlockSizeMin;
            szBuffer =
                static_cast<t_Char*>(zCBasicAllocator::Allocate((zSizeT(uSize) + 1) * sizeof(t_Char), sizeof(t_Char)));
            const zUInt uCopy = this->m_uLength < uSize ? zUInt(this->m_uLength) : uSize;
            std::memcpy(szBuffer, this->m_szBuffer, zSizeT(uCopy) * sizeof(t_Char));
            szBuffer[uCopy] = 0;
            this->m_bConst = 0;
        }
        else
        {
            uSize = 2 * m_uBlockSize > a_uNewSize ? 2 * m_uBlockSize : a_uNewSize;
            if (uSize > _zCStr::eLengthMax)
                uSize = _zCStr::eLengthMax;
            szBuffer = static_cast<t_Char*>(zCBasicAllocator::Reallocate(
                const_cast<t_Char*>(this->m_szBuffer), (zSizeT(m_uBlockSize) + 1) * sizeof(t_Char),
                (zSizeT(uSize) + 1) * sizeof(t_Char), sizeof(t_Char)));
        }
        this->m_szBuffer = szBuffer;
        m_uBlockSize = uSize;
        return szBuffer;
    }

private:
    void _AssertConstInvariant() const { zASSERT(this->m_bConst == ((m_uBlockSize == 0) ? 1u : 0u)); }

    void _Release()
    {
        if (m_uBlockSize != 0 && this->m_bConst == 0)
            zCBasicAllocator::Free(const_cast<t_Char*>(this->m_szBuffer));
    }

    void _CopyConstruct(const _zCStr& a_rsVal)
    {
        this->m_szBuffer = a_rsVal.IsEmpty() ? zGetEmptyBuffer<t_Char>() : a_rsVal.GetBuffer();
        this->m_uLength = a_rsVal.GetLength();
        this->m_bConst = a_rsVal.IsConst() ? 1 : 0;
        m_uBlockSize = 0;
        if (a_rsVal.IsConst())
            return;
        const zUInt uLength = a_rsVal.GetLength();
        const zUInt uSize = uLength > c_uBlockSizeMin ? uLength : c_uBlockSizeMin;
        t_Char* szBuffer =
            static_cast<t_Char*>(zCBasicAllocator::Allocate((zSizeT(uSize) + 1) * sizeof(t_Char), sizeof(t_Char)));
        std::memcpy(szBuffer, a_rsVal.GetBuffer(), zSizeT(uLength) * sizeof(t_Char));
        szBuffer[uLength] = 0;
        this->m_szBuffer = szBuffer;
        m_uBlockSize = uSize;
    }

    zUInt32 m_uBlockSize = 0;
};

namespace _zStringPrint
{
// Counted printf: the number of characters the full text needs, or -1.
inline int Print(char* a_szBuffer, zSizeT a_stSize, const char* a_szFormat, va_list a_oArgs)
{
    return std::vsnprintf(a_szBuffer, a_stSize, a_szFormat, a_oArgs);
}
inline int Print(wchar_t* a_szBuffer, zSizeT a_stSize, const wchar_t* a_szFormat, va_list a_oArgs)
{
    return std::vswprintf(a_szBuffer, a_stSize, a_szFormat, a_oArgs);
}
} // namespace _zStringPrint

template <class t_Char>
void zCTString<t_Char>::_AddPrint(const t_Char* a_szFormat, va_list a_oArgs)
{
    zASSERT_NOT_NULL(a_szFormat);
    const zUInt uOldLength = this->m_uLength;
    if (this->m_bConst)
        _Grow(2 * uOldLength > c_uBlockSizeMin ? 2 * uOldLength : c_uBlockSizeMin);
    for (;;)
    {
        t_Char* szBuffer = const_cast<t_Char*>(this->m_szBuffer);
        const zSizeT stRoom = zSizeT(m_uBlockSize) - uOldLength + 1;
        va_list oArgs;
        va_copy(oArgs, a_oArgs);
        const int iWritten = _zStringPrint::Print(szBuffer + uOldLength, stRoom, a_szFormat, oArgs);
        va_end(oArgs);
        // The wide printf reports a cut text as -1; the narrow one gives the length needed.
        const bool bFits = iWritten >= 0 && zSizeT(iWritten) < stRoom;
        if (bFits)
        {
            const zUInt uNewLength = uOldLength + zUInt(iWritten);
            zASSERT_OP_AS(uNewLength, <, zUInt(_zCStr::eLengthMax), "uNewLength", "zUInt(_zCStr::eLengthMax)");
            this->m_uLength = uNewLength;
            return;
        }
        if (m_uBlockSize >= _zCStr::eLengthMax)
        {
            // The block cannot grow any more: keep the cut text.
            this->m_uLength = zStrLen(this->m_szBuffer);
            return;
        }
        zSizeT stRqBlockSize = zSizeT(2) * m_uBlockSize;
        zASSERT_OP_AS(stRqBlockSize, <, zCt::st1GB, "uRqBlockSize", "zCt::st1GB");
        if (stRqBlockSize > _zCStr::eLengthMax)
            stRqBlockSize = _zCStr::eLengthMax;
        _Grow(zUInt(stRqBlockSize));
    }
}

// A new string holding the printf-style text.
template <class t_Char>
zCTString<t_Char> zStringPrint(const t_Char* a_szFormat, ...)
{
    zCTString<t_Char> sResult;
    va_list oArgs;
    va_start(oArgs, a_szFormat);
    sResult._AddPrint(a_szFormat, oArgs);
    va_end(oArgs);
    return sResult;
}

using zCString = zCTString<char>;
using zCWString = zCTString<wchar_t>;

template <class t_Char, class t_CharOut>
struct zSTStringFormat<zCTString<t_Char>, t_CharOut> : zSTStringFormat<zCTStr<t_Char>, t_CharOut>
{
};
