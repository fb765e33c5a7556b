#include "Kernel/zStringFormat.h"

#include <cctype>
#include <cwctype>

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
    return zTypeFormatParamAs<zCTTextTypeFormatParam<t_Char>>(a_rParam).m_rsCode;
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

// Appends an ASCII text to either output width.
template <class t_Char>
void _AddAscii(zCTString<t_Char>& a_rsOut, const char* a_szText)
{
    if constexpr (sizeof(t_Char) == 1)
    {
        a_rsOut += zCTStr<char>(a_szText);
    }
    else
    {
        for (const char* szChar = a_szText; *szChar != 0; ++szChar)
            a_rsOut += t_Char(zUInt8(*szChar));
    }
}

template <class t_Char>
void _AddUnsignedDecimal(zCTString<t_Char>& a_rsOut, zUInt64 a_u64Value, bool a_bNegative)
{
    char acDigits[24];
    char* szDigit = acDigits + sizeof(acDigits);
    *--szDigit = 0;
    do
    {
        *--szDigit = char('0' + a_u64Value % 10);
        a_u64Value /= 10;
    } while (a_u64Value != 0);
    if (a_bNegative)
        *--szDigit = '-';
    _AddAscii(a_rsOut, szDigit);
}

template <class t_Char>
void _AddHexadecimal(zCTString<t_Char>& a_rsOut, zUInt64 a_u64Value, zUInt a_uDigits, bool a_bUpper)
{
    const char* szHex = a_bUpper ? "0123456789ABCDEF" : "0123456789abcdef";
    char acDigits[17];
    acDigits[a_uDigits] = 0;
    for (zUInt uIndex = a_uDigits; uIndex > 0; --uIndex)
    {
        acDigits[uIndex - 1] = szHex[a_u64Value & 0xF];
        a_u64Value >>= 4;
    }
    _AddAscii(a_rsOut, acDigits);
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

template <class t_CharIn>
t_CharIn _ToUpper(t_CharIn a_cChar)
{
    if constexpr (sizeof(t_CharIn) == 1)
        return t_CharIn(std::toupper(zUInt8(a_cChar)));
    else
        return t_CharIn(std::towupper(wint_t(a_cChar)));
}

template <class t_CharIn>
t_CharIn _ToLower(t_CharIn a_cChar)
{
    if constexpr (sizeof(t_CharIn) == 1)
        return t_CharIn(std::tolower(zUInt8(a_cChar)));
    else
        return t_CharIn(std::towlower(wint_t(a_cChar)));
}

// The text rules shared by C strings and views: "f" quotes, "U"/"u" change case.
template <class t_CharIn, class t_Char>
void _AddText(zCTString<t_Char>& a_rsOut, const t_CharIn* a_szText, zUInt a_uLength, const zCTStr<t_Char>& a_rsCode,
              const char* a_szNullText)
{
    const bool bQuote = _CodeContains(a_rsCode, 'f');
    const bool bUpper = _CodeContains(a_rsCode, 'U');
    const bool bLower = !bUpper && _CodeContains(a_rsCode, 'u');
    if (bQuote)
        a_rsOut += t_Char('\'');
    if (a_szText == nullptr)
    {
        _AddAscii(a_rsOut, (bLower && !bUpper) ? "null" : a_szNullText);
    }
    else if (bUpper || bLower)
    {
        for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
        {
            const t_CharIn cChar = bUpper ? _ToUpper(a_szText[uIndex]) : _ToLower(a_szText[uIndex]);
            if (cChar != 0)
                a_rsOut += _ConvertChar<t_CharIn, t_Char>(cChar);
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

template <class t_CharIn, class t_Char>
void _AddTextPrintf(zCTString<t_Char>& a_rsOut, const t_CharIn* a_szText, zUInt a_uLength,
                    const zCTStr<t_Char>& a_rsCode)
{
    // The printf code sees a text of the output's width.
    if constexpr (std::is_same_v<t_CharIn, t_Char>)
    {
        const zCTString<t_Char> sText(zCTStr<t_Char>(a_szText, a_uLength, 0, 1));
        a_rsOut.AddPrint(a_rsCode.GetBuffer(), sText.GetBuffer());
    }
    else
    {
        zCTString<t_Char> sText;
        for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
            sText += _ConvertChar<t_CharIn, t_Char>(a_szText[uIndex]);
        a_rsOut.AddPrint(a_rsCode.GetBuffer(), sText.GetBuffer());
    }
}
} // namespace

template <class t_Char>
void _zStringFormatTrap(const void*, zCTString<t_Char>&, zITypeFormatParam&)
{
    zASSERT_FALSE_MSG("Unused format slot");
}

template <class t_CharFormat, class t_Char>
const t_CharFormat* __zStringFormatGetCode(const t_CharFormat* a_szFormat, t_Char (&a_acCode)[6], zUInt& a_ruLength)
{
    zASSERT_NOT_NULL(a_szFormat);
    a_ruLength = 0;
    a_acCode[0] = 0;
    if (a_szFormat == nullptr)
        return nullptr;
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

template <class t_CharFormat, class t_Char>
void __zStringBlindFormat(zCTString<t_Char>& a_rsOut, const t_CharFormat* a_szFormat, const void* const* a_apArgs,
                          const zTStringFormatFunc<t_Char>* a_apfFormat, zUInt a_uArgsCount,
                          const zCBoolNotifyCall& a_rNotify)
{
    zASSERT_NOT_NULLPTR(static_cast<const void*>(a_apfFormat));
    zASSERT_NOT_NULLPTR(a_apArgs);
    if (a_apfFormat == nullptr || a_apArgs == nullptr)
        return;
    for (zUInt i = 0; i < a_uArgsCount; ++i)
    {
        zASSERT_NOT_NULL(a_apfFormat[i]);
        zASSERT_NOT_NULLPTR(a_apArgs[i]);
    }
    zASSERT_NOT_NULL(a_szFormat);
    if (a_szFormat == nullptr)
        return;

    zUInt uPlaceholder = 0;
    const t_CharFormat* szChar = a_szFormat;
    while (*szChar != 0)
    {
        if (*szChar != t_CharFormat('{'))
        {
            // Copy the run of literal text in one go.
            const t_CharFormat* szRun = szChar;
            while (*szChar != 0 && *szChar != t_CharFormat('{'))
                ++szChar;
            if constexpr (std::is_same_v<t_CharFormat, t_Char>)
            {
                a_rsOut += zCTStr<t_Char>(szRun, zUInt(szChar - szRun), 0, 1);
            }
            else
            {
                for (; szRun != szChar; ++szRun)
                    a_rsOut += t_Char(*szRun);
            }
            continue;
        }
        const t_CharFormat cNext = szChar[1];
        const bool bIndexed = _IsDigit(cNext);
        if (!bIndexed && cNext != t_CharFormat(':') && cNext != t_CharFormat('}'))
        {
            a_rsOut += t_Char('{');
            ++szChar;
            continue;
        }
        t_Char acCode[6];
        zUInt uCodeLength = 0;
        const t_CharFormat* szAfter = __zStringFormatGetCode(szChar + (bIndexed ? 2 : 1), acCode, uCodeLength);
        if (szAfter == nullptr)
        {
            a_rsOut += t_Char('{');
            ++szChar;
            continue;
        }
        const zUInt uArgIndex = bIndexed ? zUInt(cNext - t_CharFormat('0')) : uPlaceholder;
        zASSERT_LT(uArgIndex, a_uArgsCount);
        if (uArgIndex < a_uArgsCount)
        {
            const zCTStr<t_Char> sCode =
                uCodeLength == 0 ? zCTStr<t_Char>() : zCTStr<t_Char>(acCode, uCodeLength, 0, 1);
            zCTTextTypeFormatParam<t_Char> oParam(sCode);
            if (a_rNotify.IsNotNull())
                a_rNotify.Call(true);
            a_apfFormat[uArgIndex](a_apArgs[uArgIndex], a_rsOut, oParam);
            if (a_rNotify.IsNotNull())
                a_rNotify.Call(false);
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
        _AddHexadecimal(a_rsOut, zUInt64(std::make_unsigned_t<t_Integer>(tValue)), zUInt(2 * sizeof(t_Integer)), false);
        return;
    }
    if (_CodeContains(rsCode, 's'))
    {
        const auto& a_rtValue = tValue;
        zASSERT(a_rtValue > 0);
        _zStringFormatMemorySize(zUInt64(zInt64(tValue)), a_rsOut);
        return;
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
    zUInt64 u64Rest = 0;
    const char* szUnit = "";
    if (a_u64Value >= (zUInt64(1) << 30))
    {
        u64Whole = a_u64Value >> 30;
        u64Rest = (a_u64Value >> 20) % 1024;
        szUnit = "G";
    }
    else if (a_u64Value >= (zUInt64(1) << 20))
    {
        u64Whole = a_u64Value >> 20;
        u64Rest = (a_u64Value >> 10) % 1024;
        szUnit = "M";
    }
    else if (a_u64Value >= 1024)
    {
        u64Whole = a_u64Value >> 10;
        u64Rest = a_u64Value % 1024;
        szUnit = "K";
    }
    _AddUnsignedDecimal(a_rsOut, u64Whole, false);
    if (u64Rest != 0)
    {
        char acRest[8];
        std::snprintf(acRest, sizeof(acRest), ".%04u", unsigned(u64Rest));
        _AddAscii(a_rsOut, acRest);
    }
    _AddAscii(a_rsOut, szUnit);
    _AddAscii(a_rsOut, "B");
}

namespace
{
template <class t_Char>
void _AddFloatingPoint(double a_dValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if (_IsPrintfCode(rsCode))
    {
        a_rsOut.AddPrint(rsCode.GetBuffer(), a_dValue);
        return;
    }
    const char* szFormat;
    if (rsCode.GetLength() == 0)
        szFormat = "%g";
    else if (rsCode.GetLength() == 1)
        szFormat = (rsCode.GetBuffer()[0] == t_Char('f')) ? "%g" : "%a";
    else
        return;
    char acText[64];
    std::snprintf(acText, sizeof(acText), szFormat, a_dValue);
    _AddAscii(a_rsOut, acText);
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
        if (cCode == t_Char('l'))
            _AddAscii(a_rsOut, bValue ? "true" : "false");
        else if (cCode == t_Char('x'))
            _AddAscii(a_rsOut, bValue ? "01" : "00");
        else
            _AddAscii(a_rsOut, bValue ? "1" : "0");
        return;
    }
    _AddAscii(a_rsOut, bValue ? "true" : "false");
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
    _AddAscii(a_rsOut, "0x");
    _AddHexadecimal(a_rsOut, zUInt64(reinterpret_cast<zPtrInt>(pPointer)), 16, true);
}

template <class t_CharIn, class t_Char>
void __zStringFormatSz(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const t_CharIn* const& a_rValue = *static_cast<const t_CharIn* const*>(a_pValue);
    const zCTStr<t_Char>& rsCode = _GetCode<t_Char>(a_rParam);
    if (_IsPrintfCode(rsCode))
    {
        const zCTTextTypeFormatParam<t_Char>& rTextParam = zTypeFormatParamAs<zCTTextTypeFormatParam<t_Char>>(a_rParam);
        zASSERT((a_rValue != 0) || (_CodeContains(rTextParam.m_rsCode, 's') == false));
        if (a_rValue == nullptr)
            a_rsOut.AddPrint(rsCode.GetBuffer(), a_rValue);
        else
            _AddTextPrintf<t_CharIn, t_Char>(a_rsOut, a_rValue, zStrLen(a_rValue), rsCode);
        return;
    }
    _AddText<t_CharIn, t_Char>(a_rsOut, a_rValue, a_rValue ? zStrLen(a_rValue) : 0, rsCode, "NULL");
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
    if (_IsPrintfCode(rsCode))
    {
        _AddTextPrintf<t_CharIn, t_Char>(a_rsOut, rsValue.GetBuffer(), rsValue.GetLength(), rsCode);
        return;
    }
    _AddText<t_CharIn, t_Char>(a_rsOut, rsValue.GetBuffer(), rsValue.GetLength(), rsCode, "NULL");
}

template <class t_Char>
void _zStringFormatUInt32AsUnsigned(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const unsigned int uValue = *static_cast<const zUInt32*>(a_pValue);
    _zStringFormatInteger<unsigned int, t_Char>(&uValue, a_rsOut, g_oTypeFormatParamDefault<t_Char>);
}

zCTString<wchar_t>& zAddUInt64Text(zCTString<wchar_t>& a_rsOut, zUInt64 a_u64Value)
{
    const unsigned long long u64Value = a_u64Value;
    _zStringFormatInteger<unsigned long long, wchar_t>(&u64Value, a_rsOut, g_oTypeFormatParamDefault<wchar_t>);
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
    if (a_uArgIndex >= m_uArgsCount)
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
    __zStringBlindFormat<char, char>(a_rsOut, a_szFormat, a_rSet.m_apArgs, a_rSet.m_apfFormat, a_rSet.m_uArgsCount,
                                     a_rNotify);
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
