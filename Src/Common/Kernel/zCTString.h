#pragma once

// The owning string. While its text is constant (a literal, text another const
// string references, or the shared empty buffer) it owns nothing and only
// references it; a heap block is allocated when text must be written, of at least
// 15 characters, grown to the larger of twice its size and the needed length and
// never shrunk. Views of the other character type are converted character by
// character: wide code units are narrowed to their low byte, bytes widened as
// unsigned values.

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTStr.h"
#include "Kernel/zStringPrint.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <type_traits>

// Assertion texts name the string as rThis.
#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

namespace _zCTString
{
enum class EPrint
{
    Fits,
    Cut,
    Error
};

// Counted printf into a_uBuffLength characters, terminator included. A text that
// does not fit is cut and terminated at a_uBuffLength - 1. A conversion the C run
// time cannot do is an error: no block size would make it fit.
inline EPrint Print(zUInt& a_ruLength, char* a_acBuff, zUInt a_uBuffLength, const char* a_szFormat, va_list a_oArgs)
{
    const int iReturn = std::vsnprintf(a_acBuff, a_uBuffLength, a_szFormat, a_oArgs);
    if (iReturn < 0) [[unlikely]]
        return EPrint::Error;
    if (zUInt(iReturn) < a_uBuffLength)
    {
        a_ruLength = zUInt(iReturn);
        return EPrint::Fits;
    }
    a_ruLength = a_uBuffLength - 1;
    return EPrint::Cut;
}
inline EPrint Print(zUInt& a_ruLength, wchar_t* a_acBuff, zUInt a_uBuffLength, const wchar_t* a_szFormat,
                    va_list a_oArgs)
{
    // The wide printf answers -1 both for a cut and for an error; only the error
    // sets errno.
    errno = 0;
    const int iReturn = std::vswprintf(a_acBuff, a_uBuffLength, a_szFormat, a_oArgs);
    if (iReturn >= 0)
    {
        a_ruLength = zUInt(iReturn);
        return EPrint::Fits;
    }
    if (errno == EILSEQ) [[unlikely]]
        return EPrint::Error;
    a_acBuff[a_uBuffLength - 1] = 0;
    a_ruLength = a_uBuffLength - 1;
    return EPrint::Cut;
}
} // namespace _zCTString

template <class t_Char, zUInt t_uValidSize>
void _zCTStringAddHexadecimal(zCTString<t_Char>& a_rsOut, zUInt64 a_u64Value);
template <class t_Char>
void _zConvertFromUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt& a_uPosition, zUInt& a_uCount,
                       zCTString<t_Char>& a_rsOut);

template <class t_Char>
class zCTString : public zCTStr<t_Char>
{
    using _zCStr = zCTStr<t_Char>;
    using t_CharOther = std::conditional_t<std::is_same_v<t_Char, char>, wchar_t, char>;
    using _zCStrOther = zCTStr<t_CharOther>;
    static_assert(std::is_same_v<t_Char, char> || std::is_same_v<t_Char, wchar_t>);

public:
    static constexpr zUInt c_uBlockSizeMin = 15;

    // The empty literal.
    zCTString() : _zCStr(zGetEmptyBuffer<t_Char>(), 0, 1, 0) {}
    zCTString(const zCTString& a_rVal) : zCTString()
    {
        zASSERT(a_rVal.IsConst() == (a_rVal.m_uBlockSize == 0));
        _CopyConstruct(a_rVal);
    }
    zCTString(const _zCStr& a_rsVal) : zCTString() { _CopyConstruct(a_rsVal); }
    // A literal is referenced, not copied.
    template <zSizeT t_stLength>
    zCTString(const t_Char (&a_acBuffer)[t_stLength]) : zCTString()
    {
        _CopyConstruct(zCTStrLiteral<t_Char>(a_acBuffer));
    }
    // A C string is always copied, wherever it lies. (A template, so that a literal
    // takes the literal's constructor.)
    template <class t_Sz>
    requires std::is_same_v<t_Sz, const t_Char*> || std::is_same_v<t_Sz, t_Char*>
    explicit zCTString(const t_Sz& a_szVal) : zCTString()
    {
        zASSERT_NOT_NULL(a_szVal);
        if (a_szVal == nullptr) [[unlikely]]
            return;
        const zUInt uLength = zStrLen(a_szVal);
        if (uLength == 0)
            return;
        t_Char* szBuffer = _Size(uLength);
        zChrCopy(szBuffer, a_szVal, uLength);
        szBuffer[uLength] = 0;
        _SetLengthWord(uLength, 0);
    }
    // The concatenation of two to seven views.
    zCTString(const _zCStr& a_rsVal1, const _zCStr& a_rsVal2, const _zCStr& a_rsVal3 = g_sEmptyStr<t_Char>,
              const _zCStr& a_rsVal4 = g_sEmptyStr<t_Char>, const _zCStr& a_rsVal5 = g_sEmptyStr<t_Char>,
              const _zCStr& a_rsVal6 = g_sEmptyStr<t_Char>, const _zCStr& a_rsVal7 = g_sEmptyStr<t_Char>)
        : zCTString()
    {
        _Assign(a_rsVal1, a_rsVal2, a_rsVal3, a_rsVal4, a_rsVal5, a_rsVal6, a_rsVal7);
    }
    // The concatenation of a fixed array of views; none may be empty unless const.
    template <zUInt t_uCount>
    explicit zCTString(const _zCStr (&a_asVals)[t_uCount]) : zCTString()
    {
        _Assign(a_asVals, t_uCount);
    }
    // A "{}" template and its arguments: a literal first argument followed by at
    // least one more is a template (pass views to concatenate literals).
    template <zSizeT t_stLength, class t_Arg, class... t_Args>
    zCTString(const t_Char (&a_acFormat)[t_stLength], const t_Arg& a_rArg, const t_Args&... a_rArgs) : zCTString()
    {
        zStringFormat(*this, static_cast<const t_Char*>(a_acFormat), a_rArg, a_rArgs...);
    }
    ~zCTString() { _Release(); }

    zCTString& operator=(const zCTString& a_rVal)
    {
        _Assign(a_rVal);
        return *this;
    }
    zCTString& operator=(const _zCStr& a_rsVal)
    {
        _Assign(a_rsVal);
        return *this;
    }
    zCTString& operator=(const _zCStrOther& a_rsVal)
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
    // Measured and copied, never referenced.
    template <class t_Sz>
    requires std::is_same_v<t_Sz, const t_Char*> || std::is_same_v<t_Sz, t_Char*> zCTString& operator=(
        const t_Sz& a_szVal)
    {
        _Assign(_zCStr(a_szVal));
        return *this;
    }

    zCTString& operator+=(const _zCStr& a_rsVal)
    {
        _AddStr(a_rsVal);
        return *this;
    }
    zCTString& operator+=(const _zCStrOther& a_rsVal)
    {
        _AddStr(a_rsVal);
        return *this;
    }
    template <zSizeT t_stLength>
    zCTString& operator+=(const t_Char (&a_acBuffer)[t_stLength])
    {
        _AddStr(_zCStr(zCTStrLiteral<t_Char>(a_acBuffer)));
        return *this;
    }
    // A C string of either type, measured and appended as a non-const view.
    template <class t_Sz>
    requires std::is_same_v<t_Sz, const char*> || std::is_same_v<t_Sz, char*> || std::is_same_v<t_Sz, const wchar_t*> ||
        std::is_same_v<t_Sz, wchar_t*>
            zCTString& operator+=(const t_Sz& a_szVal)
    {
        _AddStr(zCTStr<std::remove_cv_t<std::remove_pointer_t<t_Sz>>>(a_szVal));
        return *this;
    }
    zCTString& operator+=(char a_cVal)
    {
        _AddChar(a_cVal);
        return *this;
    }
    zCTString& operator+=(wchar_t a_cVal)
    {
        _AddChar(a_cVal);
        return *this;
    }

    zUInt GetBlockSize() const { return m_uBlockSize; }

    // Frees the block and returns to the empty literal.
    void Clear()
    {
        _Release();
        _SetEmptyLiteral();
    }

    // Grows the block to hold at least a_uLength characters; never shrinks.
    void PredictLength(zUInt a_uLength)
    {
        zASSERT(rThis._zCStr::m_bConst == ((rThis.m_uBlockSize == 0) ? 1u : 0u));
        if (m_uBlockSize < a_uLength)
            _Grow(a_uLength);
    }

    // Assignment: a const view is referenced, any other copied. The view may be
    // the string itself or lie in its block.
    void _Assign(const _zCStr& a_rsVal)
    {
        if (static_cast<const _zCStr*>(this) == &a_rsVal)
            return;
        if (!a_rsVal.IsConst())
        {
            _AssignCopy(a_rsVal);
            return;
        }
        // The sizing with 0, then the view's text referenced.
        const zUInt uNewLength = a_rsVal.GetLength();
        const t_Char* szVal = a_rsVal.GetBuffer();
        zASSERT(rThis._zCStr::m_bConst == ((rThis.m_uBlockSize == 0) ? 1u : 0u));
        _Release();
        this->m_szBuffer = (uNewLength != 0) ? szVal : zGetEmptyBuffer<t_Char>();
        m_uBlockSize = 0;
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
        _SetLengthWord(uNewLength, 1);
    }

    // Assignment of the other character type: always a converted copy.
    void _Assign(const _zCStrOther& a_rsVal)
    {
        const zUInt uNewLength = a_rsVal.GetLength();
        t_Char* szBuffer = _Size(uNewLength);
        if (szBuffer != nullptr)
        {
            _CopyConverted(szBuffer, a_rsVal.GetBuffer(), uNewLength);
            szBuffer[uNewLength] = 0;
        }
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
        this->m_uLength = uNewLength;
    }

    // The concatenation of two to seven views.
    void _Assign(const _zCStr& a_rsVal1, const _zCStr& a_rsVal2, const _zCStr& a_rsVal3 = g_sEmptyStr<t_Char>,
                 const _zCStr& a_rsVal4 = g_sEmptyStr<t_Char>, const _zCStr& a_rsVal5 = g_sEmptyStr<t_Char>,
                 const _zCStr& a_rsVal6 = g_sEmptyStr<t_Char>, const _zCStr& a_rsVal7 = g_sEmptyStr<t_Char>)
    {
        const _zCStr* const apsVals[] = {&a_rsVal1, &a_rsVal2, &a_rsVal3, &a_rsVal4, &a_rsVal5, &a_rsVal6, &a_rsVal7};
        _Assign(apsVals, zArrayLength(apsVals));
    }

    // The concatenation of the views of an array of views or of pointers to views.
    // The lengths are summed first and the block sized once; the views are read
    // after that, so the string itself may be only the first of them.
    template <class t_Val>
    requires std::is_same_v<t_Val, _zCStr> || std::is_same_v<t_Val, const _zCStr*>
    void _Assign(const t_Val* a_asVals, zUInt a_uValsCount)
    {
        constexpr bool bPointers = std::is_pointer_v<t_Val>;
        zASSERT(a_uValsCount > 0);
        zASSERT_NOT_NULLPTR(a_asVals);
        if (a_asVals == nullptr) [[unlikely]]
            return;
        zUInt64 u64Total = 0;
        for (zUInt uIndex = 0; uIndex < a_uValsCount; ++uIndex)
        {
            const _zCStr* psVal = _ViewAt(a_asVals, uIndex);
            if constexpr (!bPointers)
                zASSERT(psVal->IsNotEmpty() || psVal->IsConst());
            u64Total += psVal->GetLength();
        }
        const zUInt uNewLength = _Saturate(u64Total);
        t_Char* szFullNewBuffer = _Size(uNewLength);
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
        if (szFullNewBuffer == nullptr)
            return;
        t_Char* szNewBuffer = szFullNewBuffer;
        for (zUInt uIndex = 0; uIndex < a_uValsCount; ++uIndex)
        {
            const _zCStr* psVal = _ViewAt(a_asVals, uIndex);
            const zUInt uBlockSize = m_uBlockSize + 1 - zUInt(szNewBuffer - szFullNewBuffer);
            const zUInt uLength = psVal->GetLength();
            zASSERT_OP(uBlockSize, >, uLength);
            if (uBlockSize <= uLength) [[unlikely]]
                break;
            _MoveChars(szNewBuffer, psVal->GetBuffer(), uLength);
            szNewBuffer += uLength;
        }
        *szNewBuffer = 0;
        if constexpr (bPointers)
        {
            zASSERT_EQ(zCPtr(szNewBuffer), zCPtr(szFullNewBuffer + uNewLength));
            const zUInt uWrittenLength = zStrLen(szFullNewBuffer);
            if (uWrittenLength != uNewLength) [[unlikely]]
            {
                const zUInt uBlockSize = m_uBlockSize + 1 - zUInt(szNewBuffer - szFullNewBuffer);
                const t_Char* szText = szFullNewBuffer;
                const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zStrLen(szFullNewBuffer)", uWrittenLength),
                                                           _zASSERT_OPERAND("uNewLength", uNewLength),
                                                           _zASSERT_OPERAND("uBlockSize", uBlockSize),
                                                           _zASSERT_OPERAND("_zSz(szFullNewBuffer)", szText)};
                zAssertion::_FailWithOperands("zStrLen(szFullNewBuffer) == uNewLength",
                                              "zStrLen(szFullNewBuffer) == uNewLength", zCODE_REF, aOperands, 4);
            }
        }
        else
        {
            zASSERT_EQ(zSizeT(szNewBuffer), zSizeT(szFullNewBuffer + uNewLength));
            zASSERT_EQ(zStrLen(szFullNewBuffer), uNewLength);
        }
        this->m_uLength = zUInt(szNewBuffer - szFullNewBuffer);
    }

    // Public forms of the concatenating assignments; a count of 0 empties the string.
    void Set(const _zCStr* const* a_apsVals, zUInt a_uValsCount)
    {
        if (!_BeginSet(a_uValsCount, a_apsVals != nullptr, "(a_uValsCount == 0) || (a_apsVals != 0)",
                       "(a_uValsCount == 0) || (a_apsVals != NULL)", "a_apsVals != NULL", zCODE_REF))
            return;
        for (zUInt i = 0; i < a_uValsCount; ++i)
        {
            if (a_apsVals[i] == nullptr) [[unlikely]]
            {
                const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("i", i)};
                zAssertion::_FailWithOperands("a_apsVals[i] != 0", "a_apsVals[i] != NULL", zCODE_REF, aOperands, 1);
                return;
            }
        }
        _Assign(a_apsVals, a_uValsCount);
    }
    void Set(const _zCStr* a_asVals, zUInt a_uValsCount)
    {
        if (!_BeginSet(a_uValsCount, a_asVals != nullptr, "(a_uValsCount == 0) || (a_asVals != 0)",
                       "(a_uValsCount == 0) || (a_asVals != NULL)", "a_asVals != NULL", zCODE_REF))
            return;
        _Assign(a_asVals, a_uValsCount);
    }

    // The buffer's strings joined by the separator. t_Buffer is a zCTBuffer of
    // strings (or views) of this character type: m_uLength elements at m_atBuff.
    template <class t_Buffer>
    void Concat(t_Char a_cSeparator, const t_Buffer& a_rasVals)
    {
        static_assert(std::is_convertible_v<decltype(*a_rasVals.m_atBuff), const _zCStr&>,
                      "a buffer of strings of the same character type");
        const zUInt uCount = a_rasVals.m_uLength;
        if (uCount == 0)
        {
            _Size(0);
            return;
        }
        const auto* atVals = a_rasVals.m_atBuff;
        if (uCount == 1)
        {
            _Assign(static_cast<const _zCStr&>(atVals[0]));
            return;
        }
        zUInt64 u64Total = uCount - 1;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            u64Total += static_cast<const _zCStr&>(atVals[uIndex]).GetLength();
        const zUInt uNewLength = _Saturate(u64Total);
        t_Char* szFullNewBuffer = _Size(uNewLength);
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, false, __PRETTY_FUNCTION__, __LINE__);
        if (szFullNewBuffer == nullptr)
            return;
        t_Char* szNewBuffer = szFullNewBuffer;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        {
            const _zCStr& rsVal = atVals[uIndex];
            _MoveChars(szNewBuffer, rsVal.GetBuffer(), rsVal.GetLength());
            szNewBuffer += rsVal.GetLength();
            if (uIndex + 1 < uCount)
                *szNewBuffer++ = a_cSeparator;
        }
        *szNewBuffer = 0;
        zASSERT_EQ(zStrLen(szFullNewBuffer), uNewLength);
        this->m_uLength = uNewLength;
    }

    // The string becomes the first view followed by the second.
    void SetConcat(const _zCStr& a_sVal1, const _zCStr& a_sVal2)
    {
        const zUInt uLength1 = a_sVal1.GetLength();
        if (uLength1 == 0)
        {
            _Assign(a_sVal2);
            return;
        }
        const zUInt uNewLength = _Saturate(zUInt64(uLength1) + a_sVal2.GetLength());
        t_Char* szBuffer = _Size(uNewLength);
        if (szBuffer == nullptr)
            return;
        _SetLengthWord(uNewLength, 0);
        _MoveChars(szBuffer, a_sVal1.GetBuffer(), uLength1);
        _MoveChars(szBuffer + uLength1, a_sVal2.GetBuffer(), a_sVal2.GetLength());
        szBuffer[uNewLength] = 0;
    }

    // The public sizing step: 0 returns to the empty literal (no buffer), a longer
    // length grows the block, a shorter one keeps it. The length is not set.
    t_Char* Resize(zUInt a_uNewLength) { return _Size(a_uNewLength); }

    // A const string takes its own copy of its text, in a block of at least 15.
    t_Char* UnConstBuffer()
    {
        zASSERT(rThis.IsConst());
        if (!this->IsConst()) [[unlikely]]
            return const_cast<t_Char*>(this->m_szBuffer);
        const zUInt uLength = this->m_uLength;
        const zUInt uSize = uLength > c_uBlockSizeMin ? uLength : c_uBlockSizeMin;
        t_Char* szBuffer = static_cast<t_Char*>(zCBasicAllocator::Allocate(_Bytes(uSize), sizeof(t_Char)));
        zChrCopy(szBuffer, this->m_szBuffer, uLength);
        szBuffer[uLength] = 0;
        this->m_szBuffer = szBuffer;
        this->m_bConst = 0;
        m_uBlockSize = uSize;
        return szBuffer;
    }
    t_Char* GrabBuffer() { return this->IsConst() ? UnConstBuffer() : const_cast<t_Char*>(this->m_szBuffer); }

    // Out of range (after the failed check) gives scratch memory.
    t_Char& GrabAt(zUInt a_uIndex)
    {
        zASSERT(a_uIndex < rThis._zCStr::m_uLength);
        if (a_uIndex >= this->m_uLength) [[unlikely]]
            return _zGetNullRefT<t_Char>();
        return GrabBuffer()[a_uIndex];
    }
    void SetAt(zUInt a_uIndex, t_Char a_tVal)
    {
        zASSERT(a_uIndex < rThis._zCStr::m_uLength);
        zASSERT(a_tVal != 0);
        if (a_uIndex >= this->m_uLength || a_tVal == 0) [[unlikely]]
            return;
        GrabBuffer()[a_uIndex] = a_tVal;
    }
    void SetLast(t_Char a_tVal)
    {
        zASSERT(rThis._zCStr::m_uLength > 0);
        if (this->m_uLength > 0) [[likely]]
            SetAt(this->m_uLength - 1, a_tVal);
    }
    // Inserts before the index; the length appends.
    void InsertAt(zUInt a_uIndex, t_Char a_tVal)
    {
        zASSERT(a_uIndex <= rThis.m_uLength);
        zASSERT(a_tVal != 0);
        const zUInt uLength = this->m_uLength;
        if (a_uIndex > uLength || a_tVal == 0) [[unlikely]]
            return;
        const zUInt uNewLength = uLength + 1;
        t_Char* szNewBuffer = _Size(uNewLength);
        if (szNewBuffer == nullptr) [[unlikely]]
            return;
        std::memmove(szNewBuffer + a_uIndex + 1, szNewBuffer + a_uIndex,
                     zSizeT(uLength - a_uIndex + 1) * sizeof(t_Char));
        szNewBuffer[a_uIndex] = a_tVal;
        zASSERT(szNewBuffer[uNewLength] == 0);
        this->m_uLength = uNewLength;
    }

    // Appends a_uLength characters of the view from a_uOffsetStart. The view must
    // not lie in this string's block.
    void AddRange(const _zCStr& a_sVal, zUInt a_uOffsetStart, zUInt a_uLength)
    {
        zASSERT((a_uLength == 0) || (a_uOffsetStart < a_sVal.GetLength()));
        if (zUInt64(a_uOffsetStart) + a_uLength > a_sVal.GetLength()) [[unlikely]]
        {
            zAssertion::_Fail("(a_uOffsetStart + a_uLength) <= a_sVal.GetLength()",
                              "(a_uOffsetStart + a_uLength) <= a_sVal.GetLength()", zCODE_REF);
            return;
        }
        if (a_uLength == 0)
            return;
        const zUInt uLength = this->m_uLength;
        const zUInt uNewLength = uLength + a_uLength;
        t_Char* szBuffer = _Size(uNewLength);
        if (szBuffer == nullptr) [[unlikely]]
            return;
        zChrCopy(szBuffer + uLength, a_sVal.GetBuffer() + a_uOffsetStart, a_uLength);
        szBuffer[uNewLength] = 0;
        this->m_uLength = uNewLength;
    }

    // Two lower-case hexadecimal digits per byte of the value; a signed value shows
    // its two's complement in its own width.
    template <class t_Integer>
    requires std::is_integral_v<t_Integer> &&(!std::is_same_v<t_Integer, bool>)void AddHexadecimal(t_Integer a_tValue)
    {
        _zCTStringAddHexadecimal<t_Char, sizeof(t_Integer)>(
            *this, zUInt64(static_cast<std::make_unsigned_t<t_Integer>>(a_tValue)));
    }

    // Appends the UTF-8 text decoded; a_cReplacement says what becomes of a code
    // point this character type cannot hold. Returns the number of such code points
    // and of malformed sequences (one ends the text); a_puOut gets the byte offset
    // of the first of them, -1 when none.
    zUInt AddUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt* a_puOut = nullptr)
    {
        zASSERT_NOT_NULLPTR(a_szUtf8Val);
        if (a_szUtf8Val == nullptr || a_szUtf8Val[0] == 0)
            return 0;
        zUInt uPosition = zCt::uMax;
        zUInt uCount = 0;
        _zConvertFromUtf8<t_Char>(a_szUtf8Val, a_cReplacement, uPosition, uCount, *this);
        if (a_puOut != nullptr)
            *a_puOut = uPosition;
        return uCount;
    }

    // Simple16 of a narrow view: two letters 'a'-'p' per byte, low nibble first.
    void EncodeSimple16(const zCTStr<char>& a_sVal);
    void DecodeSimple16(const zCTStr<char>& a_sVal);

    // Shortening from the end; a const string keeps (a copy of) its first
    // characters, and the empty result is the empty literal.
    void RemoveLast()
    {
        zASSERT(rThis._zCStr::m_uLength >= 1);
        if (this->m_uLength >= 1) [[likely]]
            _Shorten(this->m_uLength - 1);
    }
    void RemoveLasts(zUInt a_uCount)
    {
        zASSERT(rThis._zCStr::m_uLength >= a_uCount);
        if (a_uCount != 0 && a_uCount <= this->m_uLength) [[likely]]
            _Shorten(this->m_uLength - a_uCount);
    }
    // A length at or beyond the current one changes nothing.
    void Truncate(zUInt a_uNewLength)
    {
        if (a_uNewLength < this->m_uLength)
            _Shorten(a_uNewLength);
    }
    // Truncated after the first a_uCodepointsCount code points of its UTF-8 text.
    void TruncateUtf8(zUInt a_uCodepointsCount);
    // The string must end with the character or view; only what it ends with is
    // removed.
    void RemoveEnd(t_Char a_cVal)
    {
        zASSERT(rThis.EndsWith(a_cVal));
        if (this->m_uLength > 0)
            _Shorten(this->m_uLength - 1);
    }
    void RemoveEnd(const _zCStr& a_sVal)
    {
        zASSERT(rThis.EndsWith(a_sVal));
        if (a_sVal.GetLength() != 0 && this->EndsWith(a_sVal)) [[likely]]
            _Shorten(this->m_uLength - a_sVal.GetLength());
    }
    bool TryRemoveEnd(const _zCStr& a_sVal)
    {
        if (!this->EndsWith(a_sVal))
            return false;
        if (a_sVal.GetLength() != 0)
            _Shorten(this->m_uLength - a_sVal.GetLength());
        return true;
    }
    void ReplaceEnd(const _zCStr& a_sFrom, const _zCStr& a_sTo)
    {
        RemoveEnd(a_sFrom);
        _AddStr(a_sTo);
    }
    bool TryReplaceEnd(const _zCStr& a_sFrom, const _zCStr& a_sTo)
    {
        if (!TryRemoveEnd(a_sFrom))
            return false;
        _AddStr(a_sTo);
        return true;
    }

    void Remove(zUInt a_uIndex)
    {
        zASSERT(rThis._zCStr::m_uLength > 0);
        _zASSERT_OP_NAMED(rThis._zCStr::m_uLength, >, a_uIndex, "rThis._zCStr::m_uLength > a_uIndex",
                          "((*this)._zCStr::m_uLength) > (a_uIndex)", "(*this)._zCStr::m_uLength", "a_uIndex");
        const zUInt uLength = this->m_uLength;
        if (a_uIndex >= uLength) [[unlikely]]
            return;
        const zUInt uNewLength = uLength - 1;
        if (uNewLength > 0 && this->IsConst())
            UnConstBuffer();
        t_Char* szBuffer = _Size(uNewLength);
        if (szBuffer != nullptr)
        {
            std::memmove(szBuffer + a_uIndex, szBuffer + a_uIndex + 1, zSizeT(uNewLength - a_uIndex) * sizeof(t_Char));
            szBuffer[uNewLength] = 0;
        }
        _zASSERT_OP_NAMED(uNewLength, <, zUInt(_zCStr::eLengthMax), "uNewLength < zUInt(_zCStr::eLengthMax)",
                          "(uNewLength) < (zUInt(_zCStr::eLengthMax))", "uNewLength", "zUInt(_zCStr::eLengthMax)");
        this->m_uLength = uNewLength;
    }
    void RemoveRange(zUInt a_uIndex, zUInt a_uCount)
    {
        const zUInt uOldLength = this->m_uLength;
        zASSERT(uOldLength > 0);
        if (zUInt64(a_uIndex) + a_uCount > uOldLength) [[unlikely]]
        {
            const zUInt64 u64End = zUInt64(a_uIndex) + a_uCount;
            const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("uOldLength", uOldLength),
                                                       _zASSERT_OPERAND("a_uIndex + a_uCount", u64End)};
            zAssertion::_FailWithOperands("(uOldLength) >= (a_uIndex + a_uCount)", "uOldLength >= a_uIndex + a_uCount",
                                          zCODE_REF, aOperands, 2);
            return;
        }
        if (a_uCount == 0)
            return;
        if (a_uCount == uOldLength)
        {
            Clear();
            return;
        }
        const zUInt uNewLength = uOldLength - a_uCount;
        if (a_uIndex + a_uCount < uOldLength)
        {
            t_Char* szBuffer = GrabBuffer();
            std::memmove(szBuffer + a_uIndex, szBuffer + a_uIndex + a_uCount,
                         zSizeT(uOldLength - a_uIndex - a_uCount) * sizeof(t_Char));
        }
        _Shorten(uNewLength);
    }

    // Removes every occurrence; returns their count. A string without one is left
    // as it was, const or not.
    zUInt RemoveAny(t_Char a_cVal)
    {
        if constexpr (sizeof(t_Char) > 1)
            zASSERT(a_cVal != 0);
        if (a_cVal == 0)
            return 0;
        const zUInt uLength = this->m_uLength;
        const zUInt uFirst = _zCTStr::FindChar(this->m_szBuffer, uLength, a_cVal);
        if (uFirst == zCt::uMax)
            return 0;
        t_Char* szBuffer = GrabBuffer();
        zUInt uWrite = uFirst;
        for (zUInt uRead = uFirst + 1; uRead < uLength; ++uRead)
            if (szBuffer[uRead] != a_cVal)
                szBuffer[uWrite++] = szBuffer[uRead];
        _Shorten(uWrite);
        return uLength - uWrite;
    }
    zUInt RemoveAny(const _zCStr& a_sVal) { return _RemoveAny(a_sVal, &zStrNEq<t_Char>); }
    // a_pfMatch(text, view, length): the text begins with the view's first length
    // characters. Matches do not overlap. The view must not lie in the block.
    zUInt _RemoveAny(const _zCStr& a_sVal, bool (*a_pfMatch)(const t_Char*, const t_Char*, zUInt))
    {
        zASSERT(a_sVal.IsNotEmpty());
        const zUInt uValLength = a_sVal.GetLength();
        const zUInt uLength = this->m_uLength;
        if (uValLength == 0 || uLength == 0)
            return 0;
        zUInt uRead = 0;
        while (uRead < uLength && !a_pfMatch(this->m_szBuffer + uRead, a_sVal.GetBuffer(), uValLength))
            ++uRead;
        if (uRead >= uLength)
            return 0;
        t_Char* szBuffer = GrabBuffer();
        zUInt uWrite = uRead;
        zUInt uCount = 0;
        while (uRead < uLength)
        {
            if (uLength - uRead >= uValLength && a_pfMatch(szBuffer + uRead, a_sVal.GetBuffer(), uValLength))
            {
                uRead += uValLength;
                ++uCount;
            }
            else
            {
                szBuffer[uWrite++] = szBuffer[uRead++];
            }
        }
        _Shorten(uWrite);
        return uCount;
    }

    // Replaces every occurrence of a character; returns their count. A const
    // string is copied at the first occurrence only.
    zUInt Replace(t_Char a_cFrom, t_Char a_cTo)
    {
        zASSERT(a_cFrom != 0);
        zASSERT(a_cTo != 0);
        const t_Char* szEnd = this->m_szBuffer + this->m_uLength;
        zASSERT(*szEnd == 0);
        if (a_cFrom == 0 || a_cTo == 0) [[unlikely]]
            return 0;
        const zUInt uLength = this->m_uLength;
        zUInt uIndex = _zCTStr::FindChar(this->m_szBuffer, uLength, a_cFrom);
        if (uIndex == zCt::uMax)
            return 0;
        t_Char* szBuffer = GrabBuffer();
        zUInt uCount = 0;
        for (; uIndex < uLength; ++uIndex)
        {
            if (szBuffer[uIndex] == a_cFrom)
            {
                szBuffer[uIndex] = a_cTo;
                ++uCount;
            }
        }
        return uCount;
    }
    // Replaces every occurrence of a_rFrom, left to right without overlaps; the
    // views may be this string's own. The string is rebuilt, even when nothing
    // matches. Returns the count.
    zUInt Replace(const _zCStr& a_rFrom, const _zCStr& a_rTo)
    {
        zASSERT(a_rFrom.IsNotEmpty());
        const zUInt uFromLength = a_rFrom.GetLength();
        zCTString sResult;
        zUInt uCount = 0;
        zUInt uRunStart = 0;
        const zUInt uLength = this->m_uLength;
        for (zUInt uIndex = 0; uFromLength != 0 && uIndex + uFromLength <= uLength;)
        {
            const zUInt uFound =
                _zCTStr::FindText(this->m_szBuffer + uIndex, uLength - uIndex, a_rFrom.GetBuffer(), uFromLength);
            if (uFound == zCt::uMax)
                break;
            uIndex += uFound;
            sResult.AddRange(*this, uRunStart, uIndex - uRunStart);
            sResult._AddStr(a_rTo);
            uIndex += uFromLength;
            uRunStart = uIndex;
            ++uCount;
        }
        sResult.AddRange(*this, uRunStart, uLength - uRunStart);
        _Assign(sResult);
        return uCount;
    }

    // A-Z and a-z through the C run time.
    void ToLower()
    {
        t_Char* szBuffer = GrabBuffer();
        for (zUInt uIndex = 0; uIndex < this->m_uLength; ++uIndex)
            szBuffer[uIndex] = zChrToLower(szBuffer[uIndex]);
    }
    // Each code point of the UTF-8 text upper-cased; a malformed sequence becomes
    // the character U+0003.
    void ToUpperUtf8();
    // Each 16-bit unit upper-cased in place.
    void ToUpper();

    // The index of the first occurrence at or after the offset, -1 when none.
    zUInt Find(const t_Char* a_szVal, zUInt a_uOffsetStart) const
    {
        zASSERT((a_uOffsetStart < _zCStr::m_uLength) || (_zCStr::m_uLength == 0));
        if (this->m_uLength == 0 || a_uOffsetStart >= this->m_uLength) [[unlikely]]
            return zCt::uMax;
        const t_Char* szFound = zStrStr(this->m_szBuffer + a_uOffsetStart, a_szVal);
        return szFound != nullptr ? zUInt(szFound - this->m_szBuffer) : zCt::uMax;
    }
    // A new string holding the a_uLength characters from a_uOffsetStart; a range
    // beyond the string gives the part inside it.
    zCTString SubStr(zUInt a_uOffsetStart, zUInt a_uLength) const
    {
        const zUInt uLength = this->m_uLength;
        if (zUInt64(a_uOffsetStart) + a_uLength > uLength) [[unlikely]]
        {
            zAssertion::_Fail("a_uOffsetStart + a_uLength <= _zCStr::m_uLength",
                              "a_uOffsetStart + a_uLength <= _zCStr::m_uLength", zCODE_REF);
            a_uOffsetStart = a_uOffsetStart < uLength ? a_uOffsetStart : uLength;
            a_uLength = uLength - a_uOffsetStart < a_uLength ? uLength - a_uOffsetStart : a_uLength;
        }
        zCTString sResult;
        _zCStr::CopyRangeTo(a_uOffsetStart, a_uLength, sResult);
        return sResult;
    }

    // Appends a view of either character type; it must not be the string itself
    // nor lie in its block.
    template <class t_CharIn>
    requires std::is_same_v<t_CharIn, char> || std::is_same_v<t_CharIn, wchar_t>
    void _AddStr(const zCTStr<t_CharIn>& a_sVal)
    {
        // An owned string's length word is its length (the const and pure bits are
        // clear): one comparison with the block tells an owned string with room.
        const zUInt uAdded = a_sVal.GetLength();
        const zUInt32 uWord = this->GetLengthWord();
        if (uWord < m_uBlockSize && uAdded - 1 < m_uBlockSize - uWord &&
            static_cast<const void*>(static_cast<const _zCStr*>(this)) != static_cast<const void*>(&a_sVal)) [[likely]]
        {
            const zUInt uNewLength = uWord + uAdded;
            if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
                _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
            t_Char* szBuffer = const_cast<t_Char*>(this->m_szBuffer);
            _CopyConverted(szBuffer + uWord, a_sVal.GetBuffer(), uAdded);
            szBuffer[uNewLength] = 0;
            _SetOwnedLength(uNewLength);
            return;
        }
        _AddStrSlow(a_sVal);
    }

    // Appends one character of either type; 0 is refused.
    template <class t_CharIn>
    requires std::is_same_v<t_CharIn, char> || std::is_same_v<t_CharIn, wchar_t>
    void _AddChar(t_CharIn a_cVal)
    {
        const zUInt32 uWord = this->GetLengthWord();
        if (uWord < m_uBlockSize && a_cVal != 0) [[likely]]
        {
            const zUInt uNewLength = uWord + 1;
            if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
                _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
            t_Char* szBuffer = const_cast<t_Char*>(this->m_szBuffer);
            szBuffer[uWord] = _zString::ConvertChar<t_Char>(a_cVal);
            szBuffer[uNewLength] = 0;
            _SetOwnedLength(uNewLength);
            return;
        }
        _AddCharSlow(a_cVal);
    }

    // Appends printf-style text, formatting straight into the free part of the
    // block; the argument-list form is _AddPrint.
    void AddPrint(const t_Char* a_szFormat, ...)
    {
        va_list oArgs;
        va_start(oArgs, a_szFormat);
        _AddPrint(a_szFormat, oArgs);
        va_end(oArgs);
    }
    // Replaces the text by the formatted one, keeping the block; the argument-list
    // form is _FormatV.
    void Format(const t_Char* a_szFormat, ...)
    {
        va_list oArgs;
        va_start(oArgs, a_szFormat);
        _FormatV(a_szFormat, oArgs);
        va_end(oArgs);
    }
    void _FormatV(const t_Char* a_szFormat, va_list a_oArgs)
    {
        this->m_uLength = 0;
        if (this->m_bConst)
            this->m_szBuffer = zGetEmptyBuffer<t_Char>();
        else
            const_cast<t_Char*>(this->m_szBuffer)[0] = 0;
        _AddPrint(a_szFormat, a_oArgs);
    }
    void _AddPrint(const t_Char* a_szFormat, va_list a_oArgs);

    // The sizing step: 0 frees the block and returns to the empty literal (no
    // buffer); a longer length grows the block; a shorter one keeps it. The caller
    // stores the length and writes the terminator. Null also when the block
    // cannot grow to the length.
    t_Char* _Size(zUInt a_uNewLength)
    {
        zASSERT(rThis._zCStr::m_bConst == ((rThis.m_uBlockSize == 0) ? 1u : 0u));
        if (a_uNewLength == 0)
        {
            _Release();
            _SetEmptyLiteral();
            return nullptr;
        }
        if (a_uNewLength > m_uBlockSize)
            return _Grow(a_uNewLength);
        return const_cast<t_Char*>(this->m_szBuffer);
    }

    // Grows the block to hold a_uNewSize characters: a const string takes its first
    // block (at least 15) with a copy of its text, an owned one at least doubles.
    // Null, and nothing changed, for a size beyond the length bound.
    t_Char* _Grow(zUInt a_uNewSize)
    {
        if (a_uNewSize <= m_uBlockSize || a_uNewSize > _zCStr::eLengthMax) [[unlikely]]
        {
            _FailGrow(a_uNewSize, m_uBlockSize, __PRETTY_FUNCTION__, __LINE__);
            if (a_uNewSize > _zCStr::eLengthMax)
                return nullptr;
            if (m_uBlockSize != 0)
                return const_cast<t_Char*>(this->m_szBuffer);
        }
        t_Char* szBuffer;
        zUInt uSize;
        if (m_uBlockSize == 0)
        {
            uSize = a_uNewSize > c_uBlockSizeMin ? a_uNewSize : c_uBlockSizeMin;
            szBuffer = static_cast<t_Char*>(zCBasicAllocator::Allocate(_Bytes(uSize), sizeof(t_Char)));
            const zUInt uCopy = this->m_uLength < uSize ? zUInt(this->m_uLength) : uSize;
            if (uCopy != 0)
                _CopyChars(szBuffer, this->m_szBuffer, uCopy);
            szBuffer[uCopy] = 0;
            this->m_bConst = 0;
        }
        else
        {
            uSize = 2 * m_uBlockSize > a_uNewSize ? 2 * m_uBlockSize : a_uNewSize;
            if (uSize > _zCStr::eLengthMax)
                uSize = _zCStr::eLengthMax;
            t_Char* const szOldBuffer = const_cast<t_Char*>(this->m_szBuffer);
            const zSizeT stOldBytes = _Bytes(m_uBlockSize);
            if (_Bytes(uSize) <= c_stMovedBlockBytes)
            {
                // A small block moves to a new one, as the heap's reallocation of it
                // would, without asking the heap how large the old one is.
                szBuffer = static_cast<t_Char*>(zCBasicAllocator::Allocate(_Bytes(uSize), sizeof(t_Char)));
                std::memcpy(szBuffer, szOldBuffer, stOldBytes);
                zCBasicAllocator::Free(szOldBuffer);
            }
            else
            {
                szBuffer = static_cast<t_Char*>(
                    zCBasicAllocator::Reallocate(szOldBuffer, stOldBytes, _Bytes(uSize), sizeof(t_Char)));
            }
        }
        this->m_szBuffer = szBuffer;
        m_uBlockSize = uSize;
        return szBuffer;
    }

private:
    using zCPtr = const void*;

    // The sizing step for a length above 0, with the common case inline: an owned
    // block that is large enough. Every other state, an inconsistent one included,
    // takes the full step and its check.
    t_Char* _SizeUp(zUInt a_uNewLength)
    {
        if (a_uNewLength <= m_uBlockSize && this->m_bConst == 0) [[likely]]
            return const_cast<t_Char*>(this->m_szBuffer);
        return _Size(a_uNewLength);
    }
    // The whole length word in one store; a string is never pure.
    void _SetLengthWord(zUInt a_uLength, zUInt a_bConst)
    {
        this->m_uLength = a_uLength;
        this->m_bConst = a_bConst;
        this->m_bPure = 0;
    }
    // The length of an owned string, below the bound: the word is the length.
    void _SetOwnedLength(zUInt32 a_uLength)
    {
        std::memcpy(reinterpret_cast<char*>(static_cast<_zCStr*>(this)) + sizeof(zCTSz<t_Char>), &a_uLength,
                    sizeof(a_uLength));
    }

    // Every case of _AddStr but an owned string with room.
    template <class t_CharIn>
    [[gnu::noinline]] void _AddStrSlow(const zCTStr<t_CharIn>& a_sVal)
    {
        if (static_cast<const void*>(static_cast<const _zCStr*>(this)) == static_cast<const void*>(&a_sVal))
            [[unlikely]]
        {
            _FailAt("zIsSameType(_zCStrIn, _zCStr) || ((_zCStr const*)this != (_zCStr const*)&a_sVal)",
                    __PRETTY_FUNCTION__, __LINE__);
            return;
        }
        if (a_sVal.IsEmpty())
            return;
        // An empty string references a const view of its own type; any other view
        // is copied into the block, as an assignment would, by the append below.
        if constexpr (std::is_same_v<t_CharIn, t_Char>)
        {
            if (this->IsEmpty() && a_sVal.IsConst())
            {
                _Assign(a_sVal);
                return;
            }
        }
        const zUInt uOldLength = this->m_uLength;
        const zUInt uNewLength = uOldLength + a_sVal.GetLength();
        t_Char* szBuffer = _SizeUp(uNewLength);
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
        if (szBuffer == nullptr) [[unlikely]]
            return;
        _SetLengthWord(uNewLength, 0);
        _CopyConverted(szBuffer + uOldLength, a_sVal.GetBuffer(), a_sVal.GetLength());
        szBuffer[uNewLength] = 0;
    }

    // Every case of _AddChar but an owned string with room.
    template <class t_CharIn>
    [[gnu::noinline]] void _AddCharSlow(t_CharIn a_cVal)
    {
        if (a_cVal == 0) [[unlikely]]
        {
            _FailAt("a_cVal != 0", __PRETTY_FUNCTION__, __LINE__);
            return;
        }
        const zUInt uOldLength = this->m_uLength;
        const zUInt uNewLength = uOldLength + 1;
        t_Char* szBuffer = _SizeUp(uNewLength);
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
        if (szBuffer == nullptr) [[unlikely]]
            return;
        szBuffer[uOldLength] = _zString::ConvertChar<t_Char>(a_cVal);
        szBuffer[uNewLength] = 0;
        _SetLengthWord(uNewLength, 0);
    }
    // The sizing with a shorter length, the length and the terminator stored.
    void _Shorten(zUInt a_uNewLength)
    {
        t_Char* szBuffer = _Size(a_uNewLength);
        if (szBuffer == nullptr)
            return;
        szBuffer[a_uNewLength] = 0;
        this->m_uLength = a_uNewLength;
    }
    // The reports of the hot paths, out of their way: the caller hands over its
    // function and line, so that no code reference is built before it is needed.
    [[gnu::cold, gnu::noinline]] static void _FailAt(const char* a_szExpression, const char* a_szFunction,
                                                     zUInt a_uLine)
    {
        zAssertion::_Fail(a_szExpression, a_szExpression, zCCodeRef(a_szFunction, __FILE__, a_uLine));
    }
    [[gnu::cold, gnu::noinline]] static void _FailLengthBound(zUInt a_uNewLength, bool a_bViewBound,
                                                              const char* a_szFunction, zUInt a_uLine)
    {
        const zCCodeRef a_rCodeRef(a_szFunction, __FILE__, a_uLine);
        const zUInt uBound = _zCStr::eLengthMax;
        const zAssertion::zSOperand aOperands[] = {
            _zASSERT_OPERAND("uNewLength", a_uNewLength),
            _zASSERT_OPERAND(a_bViewBound ? "zUInt(zCTStr<t_Char>::eLengthMax)" : "zUInt(_zCStr::eLengthMax)", uBound)};
        if (a_bViewBound)
            zAssertion::_FailWithOperands("(uNewLength) < (zUInt(zCTStr<t_Char>::eLengthMax))",
                                          "uNewLength < zUInt(zCTStr<t_Char>::eLengthMax)", a_rCodeRef, aOperands, 2);
        else
            zAssertion::_FailWithOperands("(uNewLength) < (zUInt(_zCStr::eLengthMax))",
                                          "uNewLength < zUInt(_zCStr::eLengthMax)", a_rCodeRef, aOperands, 2);
    }

    // The checks of _Grow, each reported with its operands when broken; the caller
    // hands over its function and line.
    [[gnu::cold, gnu::noinline]] static void _FailGrow(zUInt a_uNewSize, zUInt a_uBlockSize, const char* a_szFunction,
                                                       zUInt a_uLine)
    {
        const zCCodeRef oCodeRef(a_szFunction, __FILE__, a_uLine);
        if (!(a_uNewSize > a_uBlockSize))
        {
            const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uNewSize", a_uNewSize),
                                                       _zASSERT_OPERAND("(*this).m_uBlockSize", a_uBlockSize)};
            zAssertion::_FailWithOperands("a_uNewSize > (*this).m_uBlockSize", "a_uNewSize > rThis.m_uBlockSize",
                                          oCodeRef, aOperands, 2);
        }
        if (!(a_uNewSize <= zUInt(_zCStr::eLengthMax)))
        {
            const zUInt uBound = _zCStr::eLengthMax;
            const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uNewSize", a_uNewSize),
                                                       _zASSERT_OPERAND("zUInt(_zCStr::eLengthMax)", uBound)};
            zAssertion::_FailWithOperands("(a_uNewSize) <= (zUInt(_zCStr::eLengthMax))",
                                          "a_uNewSize <= zUInt(_zCStr::eLengthMax)", oCodeRef, aOperands, 2);
        }
    }
    // Blocks up to this size grow by moving (see _Grow).
    static constexpr zSizeT c_stMovedBlockBytes = 1024;

    static constexpr zSizeT _Bytes(zUInt a_uSize) { return (zSizeT(a_uSize) + 1) * sizeof(t_Char); }
    // A sum beyond 32 bits stays beyond the length bound.
    static constexpr zUInt _Saturate(zUInt64 a_u64Length)
    {
        return a_u64Length < zCt::uMax ? zUInt(a_u64Length) : zCt::uMax;
    }
    static const _zCStr* _ViewAt(const _zCStr* a_asVals, zUInt a_uIndex) { return &a_asVals[a_uIndex]; }
    static const _zCStr* _ViewAt(const _zCStr* const* a_apsVals, zUInt a_uIndex) { return a_apsVals[a_uIndex]; }
    // Copies that may meet the string's own text: a view of the string itself, or
    // of its block, read after the sizing.
    static void _MoveChars(t_Char* a_ptDest, const t_Char* a_ptSrc, zUInt a_uCount)
    {
        if (a_ptDest != a_ptSrc)
            std::memmove(a_ptDest, a_ptSrc, zSizeT(a_uCount) * sizeof(t_Char));
    }
    // Texts of 4 to 16 bytes are copied in place, as two overlapping words, without
    // the call a copy of any length takes. For a shorter text the word branches are
    // dead, and the callers' room checks keep oversized views away; the bounds
    // warnings cannot see either through inlined constants.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
    static void _CopyChars(t_Char* a_ptDest, const t_Char* a_ptSrc, zUInt a_uCount)
    {
        const zSizeT stBytes = zSizeT(a_uCount) * sizeof(t_Char);
        char* const pcDest = reinterpret_cast<char*>(a_ptDest);
        const char* const pcSrc = reinterpret_cast<const char*>(a_ptSrc);
        if (stBytes >= 8 && stBytes <= 16)
        {
            zUInt64 u64First, u64Last;
            std::memcpy(&u64First, pcSrc, 8);
            std::memcpy(&u64Last, pcSrc + stBytes - 8, 8);
            std::memcpy(pcDest, &u64First, 8);
            std::memcpy(pcDest + stBytes - 8, &u64Last, 8);
        }
        else if (stBytes >= 4 && stBytes < 8)
        {
            zUInt32 uFirst, uLast;
            std::memcpy(&uFirst, pcSrc, 4);
            std::memcpy(&uLast, pcSrc + stBytes - 4, 4);
            std::memcpy(pcDest, &uFirst, 4);
            std::memcpy(pcDest + stBytes - 4, &uLast, 4);
        }
        else
        {
            zChrCopy(a_ptDest, a_ptSrc, a_uCount);
        }
    }
#pragma GCC diagnostic pop
    template <class t_CharIn>
    static void _CopyConverted(t_Char* a_ptDest, const t_CharIn* a_ptSrc, zUInt a_uCount)
    {
        if constexpr (std::is_same_v<t_CharIn, t_Char>)
        {
            _CopyChars(a_ptDest, a_ptSrc, a_uCount);
        }
        else
        {
            for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
                a_ptDest[uIndex] = _zString::ConvertChar<t_Char>(a_ptSrc[uIndex]);
        }
    }
    // The first step of Set: no value empties the string, else an array is needed.
    // False when Set ends there.
    bool _BeginSet(zUInt a_uValsCount, bool a_bArray, const char* a_szExpanded, const char* a_szWritten,
                   const char* a_szArrayName, const zCCodeRef& a_rCodeRef)
    {
        const bool bNoValue = a_uValsCount == 0;
        if (!bNoValue && !a_bArray) [[unlikely]]
        {
            const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uValsCount == 0", bNoValue),
                                                       _zASSERT_OPERAND(a_szArrayName, a_bArray)};
            zAssertion::_FailWithOperands(a_szExpanded, a_szWritten, a_rCodeRef, aOperands, 2);
            return false;
        }
        if (bNoValue)
        {
            _Size(0);
            return false;
        }
        return true;
    }

    // The copying half of the assignment, kept out of line.
    void _AssignCopy(const _zCStr& a_rsVal)
    {
        const zUInt uNewLength = a_rsVal.GetLength();
        if (uNewLength == 0)
        {
            _Size(0);
            return;
        }
        // A view of the string's own block may overlap its new text; any other cannot.
        const t_Char* const ptOldBlock = this->m_szBuffer;
        const bool bInBlock =
            m_uBlockSize != 0 && a_rsVal.GetBuffer() >= ptOldBlock && a_rsVal.GetBuffer() <= ptOldBlock + m_uBlockSize;
        t_Char* szBuffer = _SizeUp(uNewLength);
        if (szBuffer == nullptr) [[unlikely]]
            return;
        if (bInBlock)
            std::memmove(szBuffer, a_rsVal.GetBuffer(), zSizeT(uNewLength) * sizeof(t_Char));
        else
            _CopyChars(szBuffer, a_rsVal.GetBuffer(), uNewLength);
        szBuffer[uNewLength] = 0;
        if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
            _FailLengthBound(uNewLength, true, __PRETTY_FUNCTION__, __LINE__);
        _SetLengthWord(uNewLength, 0);
    }

    void _Release()
    {
        if (m_uBlockSize != 0 && this->m_bConst == 0)
            zCBasicAllocator::Free(const_cast<t_Char*>(this->m_szBuffer));
    }
    void _SetEmptyLiteral()
    {
        this->m_szBuffer = zGetEmptyBuffer<t_Char>();
        this->m_bConst = 1;
        this->m_uLength = 0;
        m_uBlockSize = 0;
    }

    void _CopyConstruct(const _zCStr& a_rsVal)
    {
        const zUInt uLength = a_rsVal.GetLength();
        this->m_szBuffer = a_rsVal.IsEmpty() ? zGetEmptyBuffer<t_Char>() : a_rsVal.GetBuffer();
        this->m_uLength = uLength;
        this->m_bConst = a_rsVal.IsConst() ? 1 : 0;
        m_uBlockSize = 0;
        if (a_rsVal.IsConst())
            return;
        const zUInt uSize = uLength > c_uBlockSizeMin ? uLength : c_uBlockSizeMin;
        t_Char* szBuffer = static_cast<t_Char*>(zCBasicAllocator::Allocate(_Bytes(uSize), sizeof(t_Char)));
        zChrCopy(szBuffer, a_rsVal.GetBuffer(), uLength);
        szBuffer[uLength] = 0;
        this->m_szBuffer = szBuffer;
        m_uBlockSize = uSize;
    }

    zUInt32 m_uBlockSize = 0;
};

template <class t_Char>
void zCTString<t_Char>::_AddPrint(const t_Char* a_szFormat, va_list a_oArgs)
{
    zASSERT_NOT_NULL(a_szFormat);
    if (a_szFormat == nullptr) [[unlikely]]
        return;
    const zUInt uOldLength = this->m_uLength;
    const zUInt uOldBlockSize = m_uBlockSize;
    zUInt uWritten = 0;
    _zCTString::EPrint ePrint = _zCTString::EPrint::Cut;
    va_list oArgs;
    if (this->m_bConst == 0)
    {
        zASSERT((rThis._zCStr::m_bConst == 1u) || uOldBlockSize >= uOldLength);
        if (uOldBlockSize < uOldLength) [[unlikely]]
            return;
        t_Char* szOldBuffer = const_cast<t_Char*>(this->m_szBuffer);
        va_copy(oArgs, a_oArgs);
        ePrint =
            _zCTString::Print(uWritten, szOldBuffer + uOldLength, uOldBlockSize - uOldLength + 1, a_szFormat, oArgs);
        va_end(oArgs);
        if (ePrint == _zCTString::EPrint::Fits)
        {
            const zUInt uNewLength = uOldLength + uWritten;
            zASSERT(uNewLength <= uOldBlockSize);
            zASSERT(szOldBuffer[uNewLength] == 0);
            if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
                _FailLengthBound(uNewLength, false, __PRETTY_FUNCTION__, __LINE__);
            this->m_uLength = uNewLength;
            return;
        }
    }
    if (ePrint == _zCTString::EPrint::Cut)
    {
        const zUInt uFirstRqBlockSize = (m_uBlockSize != 0)                  ? 2 * m_uBlockSize
                                        : (2 * uOldLength > c_uBlockSizeMin) ? 2 * uOldLength
                                                                             : c_uBlockSizeMin;
        if (_Grow(uFirstRqBlockSize) == nullptr)
            return;
        for (;;)
        {
            va_copy(oArgs, a_oArgs);
            ePrint = _zCTString::Print(uWritten, const_cast<t_Char*>(this->m_szBuffer) + uOldLength,
                                       m_uBlockSize - uOldLength + 1, a_szFormat, oArgs);
            va_end(oArgs);
            // A block at the length bound cannot grow: the text stays cut.
            if (ePrint != _zCTString::EPrint::Cut || m_uBlockSize >= _zCStr::eLengthMax)
                break;
            const zUInt64 uRqBlockSize = zUInt64(2) * m_uBlockSize;
            zASSERT_OP(uRqBlockSize, <, zCt::st1GB);
            _Grow(uRqBlockSize < _zCStr::eLengthMax ? zUInt(uRqBlockSize) : zUInt(_zCStr::eLengthMax));
        }
    }
    if (ePrint == _zCTString::EPrint::Error) [[unlikely]]
    {
        // Growing would not help: the text stays as it was.
        const_cast<t_Char*>(this->m_szBuffer)[uOldLength] = 0;
        return;
    }
    const zUInt uNewLength = uOldLength + uWritten;
    if (uNewLength >= _zCStr::eLengthMax) [[unlikely]]
        _FailLengthBound(uNewLength, false, __PRETTY_FUNCTION__, __LINE__);
    this->m_uLength = uNewLength;
}

namespace _zCTString
{
// The printf format of each width, narrow and wide, and the argument type it reads.
template <class t_Char, zUInt t_uValidSize>
constexpr const t_Char* HexadecimalFormat()
{
    if constexpr (sizeof(t_Char) == 1)
        return t_uValidSize == 1 ? "%02x" : t_uValidSize == 2 ? "%04x" : t_uValidSize == 4 ? "%08lx" : "%016llx";
    else
        return t_uValidSize == 1 ? L"%02x" : t_uValidSize == 2 ? L"%04x" : t_uValidSize == 4 ? L"%08lx" : L"%016llx";
}
template <zUInt t_uValidSize>
using zTHexadecimalArg = std::conditional_t<(t_uValidSize <= 2), unsigned,
                                            std::conditional_t<t_uValidSize == 4, unsigned long, unsigned long long>>;
} // namespace _zCTString

// The value's low t_uValidSize bytes as 2 * t_uValidSize lower-case digits.
template <class t_Char, zUInt t_uValidSize>
void _zCTStringAddHexadecimal(zCTString<t_Char>& a_rsOut, zUInt64 a_u64Value)
{
    static_assert(t_uValidSize == 1 || t_uValidSize == 2 || t_uValidSize == 4 || t_uValidSize == 8);
    constexpr zUInt64 u64Mask = t_uValidSize == 8 ? ~zUInt64(0) : (zUInt64(1) << (8 * t_uValidSize)) - 1;
    t_Char acBuffer[17];
    zUInt uWritten = 0;
    const bool bTruncated = zStrPrint(uWritten, acBuffer, 17, _zCTString::HexadecimalFormat<t_Char, t_uValidSize>(),
                                      _zCTString::zTHexadecimalArg<t_uValidSize>(a_u64Value & u64Mask));
    zASSERT(bTruncated == false);
    zASSERT(uWritten == t_uValidSize * 2);
    if (uWritten == 0) [[unlikely]]
        return;
    a_rsOut += zCTStr<t_Char>(acBuffer, uWritten);
}

// Members over UTF-8 and Simple16 text, built with the Unicode services.
template <>
void zCTString<char>::EncodeSimple16(const zCTStr<char>& a_sVal);
template <>
void zCTString<char>::DecodeSimple16(const zCTStr<char>& a_sVal);
template <>
void zCTString<char>::TruncateUtf8(zUInt a_uCodepointsCount);
template <>
void zCTString<char>::ToUpperUtf8();
template <>
void zCTString<wchar_t>::ToUpper();

// A new string holding the printf-style text.
template <class t_Char>
zCTString<t_Char> zStringPrintV(const t_Char* a_szFormat, va_list a_oArgs)
{
    zCTString<t_Char> sResult;
    sResult._AddPrint(a_szFormat, a_oArgs);
    return sResult;
}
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

// Both views joined in a new string.
template <class t_Char>
zCTString<t_Char> operator+(const zCTStr<t_Char>& a_sVal1, const std::type_identity_t<zCTStr<t_Char>>& a_sVal2)
{
    zCTString<t_Char> sResult;
    sResult.SetConcat(a_sVal1, a_sVal2);
    return sResult;
}

using zCString = zCTString<char>;
using zCWString = zCTString<wchar_t>;

template <class t_Char, class t_CharOut>
struct zSTStringFormat<zCTString<t_Char>, t_CharOut> : zSTStringFormat<zCTStr<t_Char>, t_CharOut>
{
};

#pragma pop_macro("rThis")

// The "{}" template constructor formats through the front end declared there.
#include "Kernel/zStringFormat.h"
