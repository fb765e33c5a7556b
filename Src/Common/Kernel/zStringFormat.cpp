#include "Kernel/zStringFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <cwctype>

#include "Kernel/zCTVector.h"

// Zeroed static storage: usable before its constructor runs.
constinit zCTVector<zICustomTextTypeFormat*> g_vpCustomUIntTextTypeFormats;

template <class t_Char>
void zCTTextTypeFormatParam<t_Char>::RegisterCustomUInt(zICustomTextTypeFormat& a_rCustom)
{
    zASSERT(g_vpCustomUIntTextTypeFormats.Find(&a_rCustom) == false);
    g_vpCustomUIntTextTypeFormats.AddCopy(&a_rCustom);
}

template <class t_Char>
bool zCTTextTypeFormatParam<t_Char>::UnregisterCustomUInt(zICustomTextTypeFormat& a_rCustom)
{
    return g_vpCustomUIntTextTypeFormats.Remove(&a_rCustom);
}

template class zCTTextTypeFormatParam<char>;
template class zCTTextTypeFormatParam<wchar_t>;

namespace
{
template <class t_Char>
bool _IsDigit(t_Char a_cChar)
{
    return a_cChar >= t_Char('0') && a_cChar <= t_Char('9');
}

template <class t_Char>
const zCTStr<t_Char>& _GetCode(zITypeFormatParam& a_rParam)
{
    return a_rParam.As<zCTTextTypeFormatParam<t_Char>>().m_rsCode;
}

template <class t_Char>
bool _CodeContains(const zCTStr<t_Char>& a_rsCode, char a_cChar)
{
    for (zUInt uIndex = 0; uIndex < a_rsCode.GetLength(); ++uIndex)
        if (a_rsCode.GetBuffer()[uIndex] == t_Char(a_cChar))
            return true;
    return false;
}

template <class t_Char>
bool _IsPrintfCode(const zCTStr<t_Char>& a_rsCode)
{
    return a_rsCode.GetLength() > 0 && a_rsCode.GetBuffer()[0] == t_Char('%');
}

// Appends ASCII text of known length to either output width.
template <class t_Char>
void _AddAscii(zCTString<t_Char>& a_rsOut, const char* a_szText, zUInt a_uLength)
{
    a_rsOut._AddStr(zCTStr<char>(a_szText, a_uLength, 0, 1));
}
// A fixed text: an empty output references it, as it would a literal.
template <class t_Char, zSizeT t_stLength>
void _AddFixed(zCTString<t_Char>& a_rsOut, const char (&a_acText)[t_stLength])
{
    a_rsOut._AddStr(zCTStr<char>(a_acText, zUInt(t_stLength - 1), 1, 1));
}

constexpr char c_acDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                  "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                  "8081828384858687888990919293949596979899";

// Writes the decimal digits of the value so that they end at a_pcEnd; returns
// the first digit. Two digits a step: the divisions are the cost.
template <class t_Unsigned>
char* _WriteDecimal(char* a_pcEnd, t_Unsigned a_tValue)
{
    while (a_tValue >= 100)
    {
        const zUInt uPair = zUInt(a_tValue % 100) * 2;
        a_tValue /= 100;
        *--a_pcEnd = c_acDigitPairs[uPair + 1];
        *--a_pcEnd = c_acDigitPairs[uPair];
    }
    if (a_tValue >= 10)
    {
        const zUInt uPair = zUInt(a_tValue) * 2;
        *--a_pcEnd = c_acDigitPairs[uPair + 1];
        *--a_pcEnd = c_acDigitPairs[uPair];
    }
    else
    {
        *--a_pcEnd = char('0' + a_tValue);
    }
    return a_pcEnd;
}

template <class t_Char>
void _AddUnsignedDecimal(zCTString<t_Char>& a_rsOut, zUInt64 a_u64Value, bool a_bNegative)
{
    char acDigits[24];
    char* const pcEnd = acDigits + sizeof(acDigits);
    char* pcFirst =
        (a_u64Value >> 32) == 0 ? _WriteDecimal(pcEnd, zUInt32(a_u64Value)) : _WriteDecimal(pcEnd, a_u64Value);
    if (a_bNegative)
        *--pcFirst = '-';
    _AddAscii(a_rsOut, pcFirst, zUInt(pcEnd - pcFirst));
}

// The text of printf's "%g": six significant digits, the exponent form below
// 1e-4 and from 1e6 on, trailing zeros dropped. Values are scaled by an exact
// power of ten in one rounding step; a scaled value too close to a rounding tie
// for that step to decide, and every value out of the exact powers' reach, is
// left to the standard conversion, which rounds exactly as printf does.
constexpr double c_adPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr zUInt c_uGeneralTextSize = 32;

zUInt _PrintGeneralExact(double a_dValue, char* a_acText)
{
    const std::to_chars_result oResult =
        std::to_chars(a_acText, a_acText + c_uGeneralTextSize, a_dValue, std::chars_format::general, 6);
    return zUInt(oResult.ptr - a_acText);
}

zUInt _PrintGeneral(double a_dValue, char* a_acText)
{
    if (!std::isfinite(a_dValue)) [[unlikely]]
        return zUInt(std::snprintf(a_acText, c_uGeneralTextSize, "%g", a_dValue));
    char* pcOut = a_acText;
    if (std::signbit(a_dValue))
        *pcOut++ = '-';
    const double dMagnitude = std::fabs(a_dValue);
    if (dMagnitude == 0.0)
    {
        *pcOut++ = '0';
        return zUInt(pcOut - a_acText);
    }
    int iExponent2 = 0;
    std::frexp(dMagnitude, &iExponent2);
    // floor(log10) or one below it.
    int iExponent = int(std::floor((iExponent2 - 1) * 0.30102999566398119521));
    double dScaled = 0.0;
    for (int iTry = 0;; ++iTry)
    {
        const int iScale = 5 - iExponent;
        if (iScale > 22 || iScale < -22 || iTry == 3) [[unlikely]]
            return _PrintGeneralExact(a_dValue, a_acText);
        dScaled = iScale >= 0 ? dMagnitude * c_adPowersOf10[iScale] : dMagnitude / c_adPowersOf10[-iScale];
        const double dFraction = dScaled - std::floor(dScaled);
        if (std::fabs(dFraction - 0.5) < 1e-9) [[unlikely]]
            return _PrintGeneralExact(a_dValue, a_acText);
        if (dScaled >= 999999.5)
            ++iExponent;
        else if (dScaled < 99999.5)
            --iExponent;
        else
            break;
    }
    zUInt32 u32Digits = zUInt32(dScaled);
    if (dScaled - double(u32Digits) > 0.5)
        ++u32Digits;
    char acDigits[6];
    _WriteDecimal(acDigits + 6, u32Digits);
    if (iExponent < -4 || iExponent >= 6)
    {
        zUInt uLast = 5;
        while (uLast > 0 && acDigits[uLast] == '0')
            --uLast;
        *pcOut++ = acDigits[0];
        if (uLast > 0)
        {
            *pcOut++ = '.';
            std::memcpy(pcOut, acDigits + 1, uLast);
            pcOut += uLast;
        }
        *pcOut++ = 'e';
        *pcOut++ = iExponent < 0 ? '-' : '+';
        const zUInt uExponent = zUInt(iExponent < 0 ? -iExponent : iExponent);
        char acExponent[4];
        char* pcExponent = _WriteDecimal(acExponent + 4, uExponent);
        if (uExponent < 10)
            *--pcExponent = '0';
        const zUInt uExponentLength = zUInt(acExponent + 4 - pcExponent);
        std::memcpy(pcOut, pcExponent, uExponentLength);
        return zUInt(pcOut + uExponentLength - a_acText);
    }
    // Six digits with the point after the first iExponent + 1 of them.
    zUInt uLast = 5;
    const zUInt uIntegerDigits = iExponent >= 0 ? zUInt(iExponent + 1) : 0u;
    while (uLast >= uIntegerDigits && uLast > 0 && acDigits[uLast] == '0')
        --uLast;
    if (iExponent >= 0)
    {
        std::memcpy(pcOut, acDigits, uIntegerDigits);
        pcOut += uIntegerDigits;
        if (uLast >= uIntegerDigits)
        {
            *pcOut++ = '.';
            std::memcpy(pcOut, acDigits + uIntegerDigits, uLast + 1 - uIntegerDigits);
            pcOut += uLast + 1 - uIntegerDigits;
        }
    }
    else
    {
        *pcOut++ = '0';
        *pcOut++ = '.';
        for (int iZero = -1; iZero > iExponent; --iZero)
            *pcOut++ = '0';
        std::memcpy(pcOut, acDigits, uLast + 1);
        pcOut += uLast + 1;
    }
    return zUInt(pcOut - a_acText);
}

// The C string narrowed or widened to the output width: ASCII passes unchanged,
// a wide unit beyond it becomes '?' in narrow output.
template <class t_CharIn, class t_Char>
t_Char _ConvertChar(t_CharIn a_cChar)
{
    if constexpr (sizeof(t_CharIn) == 1)
        return t_Char(zUInt8(a_cChar));
    else if constexpr (sizeof(t_Char) == 1)
        return (zUInt32(a_cChar) < 0x80) ? t_Char(a_cChar) : t_Char('?');
    else
        return t_Char(a_cChar);
}

// The text rules shared by C strings and views: "f" quotes, "U"/"u" change case.
template <class t_CharIn, class t_Char>
void _AddText(zCTString<t_Char>& a_rsOut, const t_CharIn* a_szText, zUInt a_uLength, const zCTStr<t_Char>& a_rsCode)
{
    if constexpr (std::is_same_v<t_CharIn, t_Char>)
    {
        if (a_rsCode.GetLength() == 0 && a_szText != nullptr) [[likely]]
        {
            if (a_uLength > 0)
                a_rsOut._AddStr(zCTStr<t_Char>(a_szText, a_uLength, 0, 1));
            return;
        }
    }
    const bool bQuote = _CodeContains(a_rsCode, 'f');
    const bool bUpper = _CodeContains(a_rsCode, 'U');
    const bool bLower = !bUpper && _CodeContains(a_rsCode, 'u');
    if (bQuote)
        a_rsOut += t_Char('\'');
    if (a_szText == nullptr)
    {
        if (bLower)
            _AddFixed(a_rsOut, "null");
        else
            _AddFixed(a_rsOut, "NULL");
    }
    else if (bUpper || bLower)
    {
        for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
        {
            const t_CharIn cChar = bUpper ? zChrToUpper(a_szText[uIndex]) : zChrToLower(a_szText[uIndex]);
            // A wide character in narrow output keeps its low 8 bits.
            const t_Char cOut = sizeof(t_CharIn) > sizeof(t_Char) ? t_Char(zUInt8(cChar)) : t_Char(cChar);
            if (cOut != 0)
                a_rsOut += cOut;
        }
    }
    else if constexpr (std::is_same_v<t_CharIn, t_Char>)
    {
        if (a_uLength > 0)
            a_rsOut += zCTStr<t_Char>(a_szText, a_uLength, 0, 1);
    }
    else
    {
        for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
            a_rsOut += _ConvertChar<t_CharIn, t_Char>(a_szText[uIndex]);
    }
    if (bQuote)
        a_rsOut += t_Char('\'');
}

// A printf code that reads a text: the C run time's wide printf reads "%s" as a
// narrow text, so a wide code asks for "%ls", the text of its own width.
template <class t_Char>
const t_Char* _TextPrintfCode(const zCTStr<t_Char>& a_rsCode, t_Char (&a_acCode)[8])
{
    if constexpr (sizeof(t_Char) == 1)
    {
        return a_rsCode.GetBuffer();
    }
    else
    {
        const zUInt uLength = a_rsCode.GetLength() < 6 ? a_rsCode.GetLength() : 6;
        zChrCopy(a_acCode, a_rsCode.GetBuffer(), uLength);
        a_acCode[uLength] = 0;
        if (uLength >= 2 && a_acCode[uLength - 1] == L's' && a_acCode[uLength - 2] != L'l')
        {
            a_acCode[uLength - 1] = L'l';
            a_acCode[uLength] = L's';
            a_acCode[uLength + 1] = 0;
        }
        return a_acCode;
    }
}

// A printf code with a text argument: the text is handed over in the output's
// width and ending at its length.
template <class t_CharIn, class t_Char>
void _AddTextPrintf(zCTString<t_Char>& a_rsOut, const t_CharIn* a_szText, zUInt a_uLength,
                    const zCTStr<t_Char>& a_rsCode)
{
    zCTString<t_Char> sText;
    if constexpr (std::is_same_v<t_CharIn, t_Char>)
    {
        sText = zCTStr<t_Char>(a_szText, a_uLength, 0, 1);
    }
    else
    {
        for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
            if (a_szText[uIndex] != 0)
                sText += _ConvertChar<t_CharIn, t_Char>(a_szText[uIndex]);
    }
    t_Char acCode[8];
    a_rsOut.AddPrint(_TextPrintfCode(a_rsCode, acCode), sText.GetBuffer());
}

// The first '{' or the terminator.
const char* _FindBrace(const char* a_szText)
{
    return strchrnul(a_szText, '{');
}
const wchar_t* _FindBrace(const wchar_t* a_szText)
{
    return wcschrnul(a_szText, L'{');
}
} // namespace

template <class t_Char>
void _zStringFormatTrap(const void*, zCTString<t_Char>&, zITypeFormatParam&)
{
    zASSERT_FALSE_MSG("Unused format slot");
}

namespace
{
// The code of a placeholder, as __zStringFormatGetCode reads it, without the check
// of the position.
template <class t_CharFormat, class t_Char>
const t_CharFormat* _ReadCode(const t_CharFormat* a_szFormat, t_Char (&a_acCode)[6], zUInt& a_ruLength)
{
    a_ruLength = 0;
    a_acCode[0] = 0;
    if (*a_szFormat == t_CharFormat('}'))
        return a_szFormat + 1;
    if (*a_szFormat != t_CharFormat(':'))
        return nullptr;
    const t_CharFormat* szCode = a_szFormat + 1;
    zUInt uLength = 0;
    while (szCode[uLength] != t_CharFormat('}'))
    {
        if (szCode[uLength] == 0 || uLength == 5)
            return nullptr;
        ++uLength;
    }
    for (zUInt uIndex = 0; uIndex < uLength; ++uIndex)
        a_acCode[uIndex] = t_Char(szCode[uIndex]);
    a_acCode[uLength] = 0;
    a_ruLength = uLength;
    return szCode + uLength + 1;
}

// The reports of the blind formatter, out of its way: their records name the
// formatter through a_szFunction.
template <class t_CharFormat, class t_Char>
[[gnu::cold, gnu::noinline]] void _ReportArrays(const t_CharFormat* a_szFormat, const void* const* a_apArgs,
                                                const zTStringFormatFunc<t_Char>* a_apfFormat, zUInt a_uArgsCount,
                                                const char* a_szFunction)
{
    using zCPtr = const void*;
    const zCCodeRef oCodeRef(a_szFunction, __FILE__, __LINE__);
    const auto FailNullPtr = [&oCodeRef](const char* a_szExpression, const char* a_szOperand, const void* a_pValue)
    {
        const zSizeT stValue = zSizeT(a_pValue);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND(a_szOperand, stValue)};
        zAssertion::_FailWithOperands(a_szExpression, a_szExpression, oCodeRef, aOperands, 1);
    };
    if (a_apfFormat == nullptr)
        FailNullPtr("zCPtr(a_apfFormat) != nullptr", "zSizeT(zCPtr(a_apfFormat))", zCPtr(a_apfFormat));
    if (a_apArgs == nullptr)
        FailNullPtr("a_apArgs != nullptr", "zSizeT(a_apArgs)", a_apArgs);
    for (zUInt i = 0; a_apfFormat != nullptr && a_apArgs != nullptr && i < a_uArgsCount; ++i)
    {
        if (a_apfFormat[i] == nullptr)
            zAssertion::_Fail("a_apfFormat[i] != 0", "a_apfFormat[i] != NULL", oCodeRef);
        if (a_apArgs[i] == nullptr)
            FailNullPtr("a_apArgs[i] != nullptr", "zSizeT(a_apArgs[i])", a_apArgs[i]);
    }
    if (a_szFormat == nullptr)
        zAssertion::_Fail("a_szFormat != 0", "a_szFormat != NULL", oCodeRef);
}

[[gnu::cold, gnu::noinline]] void _ReportArgIndex(zUInt uArgIndex, zUInt a_uArgsCount, const char* a_szFunction)
{
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("uArgIndex", uArgIndex),
                                               _zASSERT_OPERAND("a_uArgsCount", a_uArgsCount)};
    zAssertion::_FailWithOperands("(uArgIndex) < (a_uArgsCount)", "uArgIndex < a_uArgsCount",
                                  zCCodeRef(a_szFunction, __FILE__, __LINE__), aOperands, 2);
}
} // namespace

template <class t_CharFormat, class t_Char>
const t_CharFormat* __zStringFormatGetCode(const t_CharFormat* a_szFormat, t_Char (&a_acCode)[6], zUInt& a_ruLength)
{
    zASSERT_NOT_NULL(a_szFormat);
    if (a_szFormat == nullptr) [[unlikely]]
    {
        a_ruLength = 0;
        a_acCode[0] = 0;
        return nullptr;
    }
    return _ReadCode(a_szFormat, a_acCode, a_ruLength);
}

template <class t_CharFormat, class t_Char>
void __zStringBlindFormat(zCTString<t_Char>& a_rsOut, const t_CharFormat* a_szFormat, const void* const* a_apArgs,
                          const zTStringFormatFunc<t_Char>* a_apfFormat, zUInt a_uArgsCount,
                          const zCBoolNotifyCall& a_rNotify)
{
    // Every check before anything is appended; nothing is appended once one failed,
    // since a null entry cannot be called.
    bool bChecked = a_apfFormat != nullptr && a_apArgs != nullptr && a_szFormat != nullptr;
    for (zUInt i = 0; bChecked && i < a_uArgsCount; ++i)
        bChecked = a_apfFormat[i] != nullptr && a_apArgs[i] != nullptr;
    if (!bChecked) [[unlikely]]
    {
        _ReportArrays(a_szFormat, a_apArgs, a_apfFormat, a_uArgsCount, __PRETTY_FUNCTION__);
        return;
    }

    const bool bNotify = a_rNotify.IsNotNull();
    zUInt uPlaceholder = 0;
    const t_CharFormat* szChar = a_szFormat;
    while (*szChar != 0)
    {
        if (*szChar != t_CharFormat('{'))
        {
            // The run of literal text in one go.
            const t_CharFormat* szRun = szChar;
            szChar = _FindBrace(szChar);
            a_rsOut += zCTStr<t_Char>(szRun, zUInt(szChar - szRun), 0, 1);
            continue;
        }
        const t_CharFormat cNext = szChar[1];
        const bool bIndexed = _IsDigit(cNext);
        t_Char acCode[6];
        zUInt uCodeLength = 0;
        const t_CharFormat* szAfter = nullptr;
        if (bIndexed || cNext == t_CharFormat(':') || cNext == t_CharFormat('}'))
            szAfter = _ReadCode(szChar + (bIndexed ? 2 : 1), acCode, uCodeLength);
        if (szAfter == nullptr)
        {
            // Not a placeholder: the brace is text.
            a_rsOut += t_Char('{');
            ++szChar;
            continue;
        }
        const zUInt uArgIndex = bIndexed ? zUInt(cNext - t_CharFormat('0')) : uPlaceholder;
        // A placeholder beyond the arguments yields nothing.
        if (uArgIndex < a_uArgsCount) [[likely]]
        {
            const zCTStr<t_Char> sCode =
                uCodeLength == 0 ? zCTStr<t_Char>() : zCTStr<t_Char>(acCode, uCodeLength, 0, 1);
            zCTTextTypeFormatParam<t_Char> oParam(sCode);
            if (bNotify)
                a_rNotify.Call(true);
            a_apfFormat[uArgIndex](a_apArgs[uArgIndex], a_rsOut, oParam);
            if (bNotify)
                a_rNotify.Call(false);
        }
        else
        {
            _ReportArgIndex(uArgIndex, a_uArgsCount, __PRETTY_FUNCTION__);
        }
        ++uPlaceholder;
        szChar = szAfter;
    }
}

template <class t_Integer, class t_Char>
void _zStringFormatInteger(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const t_Integer tValue = *static_cast<const t_Integer*>(a_pValue);
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if (rsCode.GetLength() != 0)
    {
        if (_IsPrintfCode(rsCode))
        {
            if constexpr (sizeof(t_Integer) == 8)
                a_rsOut.AddPrint(rsCode.GetBuffer(), tValue);
            else if constexpr (std::is_signed_v<t_Integer>)
                a_rsOut.AddPrint(rsCode.GetBuffer(), int(tValue));
            else
                a_rsOut.AddPrint(rsCode.GetBuffer(), unsigned(tValue));
            return;
        }
        if (_CodeContains(rsCode, 'x'))
        {
            a_rsOut.AddHexadecimal(tValue);
            return;
        }
        if (_CodeContains(rsCode, 's'))
        {
            const t_Integer& a_rtValue = tValue;
            zASSERT(a_rtValue > 0);
            _zStringFormatMemorySize(zUInt64(zInt64(tValue)), a_rsOut);
            return;
        }
    }
    if constexpr (std::is_signed_v<t_Integer>)
    {
        const bool bNegative = tValue < 0;
        const zUInt64 u64Magnitude = bNegative ? zUInt64(0) - zUInt64(zInt64(tValue)) : zUInt64(tValue);
        _AddUnsignedDecimal(a_rsOut, u64Magnitude, bNegative);
    }
    else
    {
        _AddUnsignedDecimal(a_rsOut, zUInt64(tValue), false);
    }
}

template <class t_Char>
void _zStringFormatMemorySize(zUInt64 a_u64Value, zCTString<t_Char>& a_rsOut)
{
    zUInt64 u64Whole = a_u64Value;
    zUInt uRest = 0;
    char cUnit = 0;
    if (a_u64Value >= (zUInt64(1) << 30))
    {
        u64Whole = a_u64Value >> 30;
        uRest = zUInt((a_u64Value >> 20) % 1024);
        cUnit = 'G';
    }
    else if (a_u64Value >= (zUInt64(1) << 20))
    {
        u64Whole = a_u64Value >> 20;
        uRest = zUInt((a_u64Value >> 10) % 1024);
        cUnit = 'M';
    }
    else if (a_u64Value >= 1024)
    {
        u64Whole = a_u64Value >> 10;
        uRest = zUInt(a_u64Value % 1024);
        cUnit = 'K';
    }
    _AddUnsignedDecimal(a_rsOut, u64Whole, false);
    // The rest in 1024ths, as "%04lu" writes it, then the unit.
    char acTail[8];
    zUInt uTail = 0;
    if (uRest != 0)
    {
        acTail[uTail++] = '.';
        for (zUInt uDivisor = 1000; uDivisor != 0; uDivisor /= 10)
            acTail[uTail++] = char('0' + uRest / uDivisor % 10);
    }
    if (cUnit != 0)
        acTail[uTail++] = cUnit;
    acTail[uTail++] = 'B';
    _AddAscii(a_rsOut, acTail, uTail);
}

template <class t_Char>
void _zStringFormatEnumValue(zUInt a_uCount, zUInt a_uVal, const zCTStr<char>& a_rsName, zCTString<t_Char>& a_rsOut,
                             zITypeFormatParam&)
{
    zASSERT_LE(a_uVal, a_uCount);
    if (a_uVal == a_uCount)
        _AddFixed(a_rsOut, "_Count");
    else
        a_rsOut._AddStr(a_rsName);
    a_rsOut += t_Char('(');
    _AddUnsignedDecimal(a_rsOut, a_uVal, false);
    a_rsOut += t_Char(')');
}

namespace
{
template <class t_Char>
void _AddFloatingPoint(double a_dValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    const zUInt uCodeLength = rsCode.GetLength();
    char acText[64];
    zUInt uLength;
    if (uCodeLength == 0 || (uCodeLength == 1 && rsCode.GetBuffer()[0] == t_Char('f')))
    {
        uLength = _PrintGeneral(a_dValue, acText);
    }
    else if (_IsPrintfCode(rsCode))
    {
        a_rsOut.AddPrint(rsCode.GetBuffer(), a_dValue);
        return;
    }
    else if (uCodeLength == 1)
    {
        // The exact bits in the C hexadecimal form.
        uLength = zUInt(std::snprintf(acText, sizeof(acText), "%a", a_dValue));
    }
    else
    {
        return;
    }
    _AddAscii(a_rsOut, acText, uLength);
}
} // namespace

template <class t_Char>
void _zStringFormatFloat(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    _AddFloatingPoint(double(*static_cast<const float*>(a_pValue)), a_rsOut, a_rParam);
}

template <class t_Char>
void _zStringFormatDouble(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    _AddFloatingPoint(*static_cast<const double*>(a_pValue), a_rsOut, a_rParam);
}

template <class t_Char>
void _zStringFormatBool(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const bool bValue = *static_cast<const zUInt8*>(a_pValue) != 0;
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if (_IsPrintfCode(rsCode))
    {
        a_rsOut.AddPrint(rsCode.GetBuffer(), bValue ? 1 : 0);
        return;
    }
    if (rsCode.GetLength() == 1)
    {
        const t_Char cCode = rsCode.GetBuffer()[0];
        if (cCode == t_Char('x'))
        {
            if (bValue)
                _AddFixed(a_rsOut, "01");
            else
                _AddFixed(a_rsOut, "00");
            return;
        }
        if (cCode != t_Char('l'))
        {
            a_rsOut += t_Char(bValue ? '1' : '0');
            return;
        }
    }
    if (bValue)
        _AddFixed(a_rsOut, "true");
    else
        _AddFixed(a_rsOut, "false");
}

template <class t_CharIn, class t_Char>
void _zStringFormatChar(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const t_CharIn cChar = *static_cast<const t_CharIn*>(a_pValue);
    if (cChar != 0)
        a_rsOut += _ConvertChar<t_CharIn, t_Char>(cChar);
}

template <class t_Char>
void _zStringFormatPointer(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const void* pPointer = *static_cast<const void* const*>(a_pValue);
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if (_IsPrintfCode(rsCode))
    {
        a_rsOut.AddPrint(rsCode.GetBuffer(), pPointer);
        return;
    }
    // "0x%016p": 0x and sixteen upper-case digits.
    char acText[18] = {'0', 'x'};
    zUInt64 u64Value = zUInt64(reinterpret_cast<zPtrInt>(pPointer));
    for (zUInt uIndex = 17; uIndex >= 2; --uIndex, u64Value >>= 4)
        acText[uIndex] = "0123456789ABCDEF"[u64Value & 0xF];
    _AddAscii(a_rsOut, acText, 18);
}

template <class t_CharIn, class t_Char>
void __zStringFormatSz(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const t_CharIn* const& a_rValue = *static_cast<const t_CharIn* const*>(a_pValue);
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if constexpr (std::is_same_v<t_CharIn, t_Char>)
    {
        // The common case: a text without code, appended as it is.
        if (rsCode.GetLength() == 0 && a_rValue != nullptr) [[likely]]
        {
            zUInt uLength;
            if constexpr (sizeof(t_Char) == 1)
                uLength = zUInt(std::strlen(a_rValue));
            else
                uLength = zUInt(std::wcslen(a_rValue));
            if (uLength > 0)
                a_rsOut._AddStr(zCTStr<t_Char>(a_rValue, uLength, 0, 1));
            return;
        }
    }
    if (_IsPrintfCode(rsCode)) [[unlikely]]
    {
        const zCTTextTypeFormatParam<t_Char>& rTextParam = a_rParam.As<zCTTextTypeFormatParam<t_Char>>();
        zASSERT((a_rValue != 0) || (rTextParam.m_rsCode.Contains('s') == false));
        t_Char acCode[8];
        if (a_rValue == nullptr)
            a_rsOut.AddPrint(_TextPrintfCode(rsCode, acCode), a_rValue);
        else if constexpr (std::is_same_v<t_CharIn, t_Char>)
            a_rsOut.AddPrint(_TextPrintfCode(rsCode, acCode), a_rValue);
        else
            _AddTextPrintf<t_CharIn, t_Char>(a_rsOut, a_rValue, zStrLen(a_rValue), rsCode);
        return;
    }
    _AddText<t_CharIn, t_Char>(a_rsOut, a_rValue, a_rValue != nullptr ? zStrLen(a_rValue) : 0, rsCode);
}

template <class t_CharIn, class t_Char>
void __zStringFormatSzArray(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const t_CharIn* szText = static_cast<const t_CharIn*>(a_pValue);
    __zStringFormatSz<t_CharIn, t_Char>(&szText, a_rsOut, a_rParam);
}

template <class t_CharIn, class t_Char>
void _zStringFormatStr(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCTStr<t_CharIn>& rsValue = *static_cast<const zCTStr<t_CharIn>*>(a_pValue);
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if (_IsPrintfCode(rsCode)) [[unlikely]]
    {
        _AddTextPrintf<t_CharIn, t_Char>(a_rsOut, rsValue.GetBuffer(), rsValue.GetLength(), rsCode);
        return;
    }
    _AddText<t_CharIn, t_Char>(a_rsOut, rsValue.GetBuffer(), rsValue.GetLength(), rsCode);
}

template <class t_Char>
void _zStringFormatUInt32AsUnsigned(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const unsigned int uValue = *static_cast<const zUInt32*>(a_pValue);
    _zStringFormatInteger<unsigned int, t_Char>(&uValue, a_rsOut, zCTTextTypeFormatParam<t_Char>::GetDefault());
}

zCTString<wchar_t>& zAddUInt64Text(zCTString<wchar_t>& a_rsOut, zUInt64 a_u64Value)
{
    const unsigned long long u64Value = a_u64Value;
    _zStringFormatInteger<unsigned long long, wchar_t>(&u64Value, a_rsOut,
                                                       zCTTextTypeFormatParam<wchar_t>::GetDefault());
    return a_rsOut;
}

const void* zCStringBlindFormatArgsSet::GetArgument(zUInt a_uIndex) const
{
    zASSERT_LT(a_uIndex, m_uArgsCount);
    return m_apArgs[a_uIndex < c_uStringFormatArgsMax ? a_uIndex : 0];
}

zTStringFormatFunc<char> zCStringBlindFormatArgsSet::GetFormatFunc(zUInt a_uIndex) const
{
    zASSERT_LT(a_uIndex, m_uArgsCount);
    return m_apfFormat[a_uIndex < c_uStringFormatArgsMax ? a_uIndex : 0];
}

void zCStringBlindFormatArgsSet::FormatArg(zUInt a_uArgIndex, zCTString<char>& a_rsOut,
                                           zITypeFormatParam& a_rParam) const
{
    zASSERT_LT(a_uArgIndex, m_uArgsCount);
    if (a_uArgIndex >= m_uArgsCount || a_uArgIndex >= c_uStringFormatArgsMax) [[unlikely]]
        return;
    const zTStringFormatFunc<char> pfFormat = m_apfFormat[a_uArgIndex];
    zASSERT_NOT_NULL(pfFormat);
    const void* pArg = m_apArgs[a_uArgIndex];
    zASSERT_NOT_NULLPTR(pArg);
    if (pfFormat != nullptr && pArg != nullptr)
        pfFormat(pArg, a_rsOut, a_rParam);
}

void zStringBlindFormat(const zCStringBlindFormatArgsSet& a_rSet, zCTString<char>& a_rsOut, const char* a_szFormat,
                        const zCBoolNotifyCall& a_rNotify)
{
    // The count is a public field: never beyond the seven slots.
    const zUInt uArgsCount = a_rSet.m_uArgsCount;
    zASSERT_LE(uArgsCount, c_uStringFormatArgsMax);
    __zStringBlindFormat<char, char>(a_rsOut, a_szFormat, a_rSet.m_apArgs, a_rSet.m_apfFormat,
                                     uArgsCount <= c_uStringFormatArgsMax ? uArgsCount : c_uStringFormatArgsMax,
                                     a_rNotify);
}

void zFormatDuration(zInt64 a_i64Seconds, zCTString<char>& a_rsOut)
{
    zInt64 i64Rest = a_i64Seconds;
    const struct
    {
        zInt64 m_i64Seconds;
        const char* m_szFormat;
    } aUnits[] = {{86400, "{0}d, "}, {3600, "{0}h, "}, {60, "{0}mn, "}};
    for (const auto& rUnit : aUnits)
    {
        if (i64Rest > rUnit.m_i64Seconds)
        {
            const zUInt32 u32Count = zUInt32(i64Rest / rUnit.m_i64Seconds);
            zStringFormat(a_rsOut, rUnit.m_szFormat, u32Count);
            i64Rest -= zInt64(u32Count) * rUnit.m_i64Seconds;
        }
    }
    const zUInt32 u32Seconds = zUInt32(i64Rest);
    zStringFormat(a_rsOut, "{0}s", u32Seconds);
}

void zFormatDateTimeDiff(zInt64 a_tTimeFrom, zInt64 a_tTimeTo, zCTString<char>& a_rsOut)
{
    zASSERT(a_tTimeTo >= a_tTimeFrom);
    zFormatDuration(a_tTimeTo - a_tTimeFrom, a_rsOut);
}

void zFormatDateTime(zInt64 a_tTime, zCTString<char>& a_rsOut, const char* a_szFormat)
{
    const std::time_t tTime = std::time_t(a_tTime);
    std::tm oLocal;
    if (localtime_r(&tTime, &oLocal) == nullptr)
        return;
    char acText[256];
    const zSizeT stLength =
        std::strftime(acText, sizeof(acText), a_szFormat != nullptr ? a_szFormat : "%a %d/%m/%Y %H:%M:%S", &oLocal);
    if (stLength > 0)
        _AddAscii(a_rsOut, acText, zUInt(stLength));
}

zInt64 zGetDateTime()
{
    return zInt64(std::time(nullptr));
}

// Instances for both output widths.
#define zINSTANTIATE_FORMAT(t_Char)                                                                                    \
    template void _zStringFormatTrap<t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                     \
    template void __zStringBlindFormat<t_Char, t_Char>(zCTString<t_Char>&, const t_Char*, const void* const*,          \
                                                       const zTStringFormatFunc<t_Char>*, zUInt,                       \
                                                       const zCBoolNotifyCall&);                                       \
    template const t_Char* __zStringFormatGetCode<t_Char, t_Char>(const t_Char*, t_Char(&)[6], zUInt&);                \
    template void _zStringFormatInteger<signed char, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);     \
    template void _zStringFormatInteger<unsigned char, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);   \
    template void _zStringFormatInteger<short, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);           \
    template void _zStringFormatInteger<unsigned short, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);  \
    template void _zStringFormatInteger<int, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);             \
    template void _zStringFormatInteger<unsigned int, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);    \
    template void _zStringFormatInteger<long, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);            \
    template void _zStringFormatInteger<unsigned long, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);   \
    template void _zStringFormatInteger<long long, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);       \
    template void _zStringFormatInteger<unsigned long long, t_Char>(const void*, zCTString<t_Char>&,                   \
                                                                    zITypeFormatParam&);                               \
    template void _zStringFormatMemorySize<t_Char>(zUInt64, zCTString<t_Char>&);                                       \
    template void _zStringFormatEnumValue<t_Char>(zUInt, zUInt, const zCTStr<char>&, zCTString<t_Char>&,               \
                                                  zITypeFormatParam&);                                                 \
    template void _zStringFormatFloat<t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                    \
    template void _zStringFormatDouble<t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                   \
    template void _zStringFormatBool<t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                     \
    template void _zStringFormatChar<char, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);               \
    template void _zStringFormatChar<wchar_t, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);            \
    template void _zStringFormatPointer<t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                  \
    template void _zStringFormatUInt32AsUnsigned<t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);         \
    template void __zStringFormatSz<char, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                \
    template void __zStringFormatSz<wchar_t, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);             \
    template void __zStringFormatSzArray<char, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);           \
    template void __zStringFormatSzArray<wchar_t, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);        \
    template void _zStringFormatStr<char, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);                \
    template void _zStringFormatStr<wchar_t, t_Char>(const void*, zCTString<t_Char>&, zITypeFormatParam&);

zINSTANTIATE_FORMAT(char) zINSTANTIATE_FORMAT(wchar_t)
