// The "{}" formatter with fuzzed templates, into narrow and wide output: with
// seven fixed arguments of several types and the placeholders kept within them,
// or with two arguments and placeholders beyond them, which fail their check and
// yield nothing.

#include "zFuzzSupport.h"

#include "Kernel/zStringFormat.h"

#include <string>

namespace
{
// Keeps the template within the seven arguments: indexes 7 to 9 become 0 to 2,
// and a positional placeholder after the seventh is made literal. A printf code
// ("{0:%s}") is handed to printf as it stands, so '%' is taken out too.
template <class t_Char>
void _RemovePrintfCodes(std::basic_string<t_Char>& a_rsTemplate)
{
    for (t_Char& rChar : a_rsTemplate)
        if (rChar == t_Char('%'))
            rChar = t_Char('_');
}

template <class t_Char>
void _CapPlaceholders(std::basic_string<t_Char>& a_rsTemplate)
{
    _RemovePrintfCodes(a_rsTemplate);
    zUInt uPlaceholder = 0;
    zSizeT stIndex = 0;
    while (stIndex < a_rsTemplate.size())
    {
        t_Char& rChar = a_rsTemplate[stIndex];
        if (rChar != t_Char('{'))
        {
            ++stIndex;
            continue;
        }
        const t_Char cNext = a_rsTemplate[stIndex + 1];
        const bool bIndexed = cNext >= t_Char('0') && cNext <= t_Char('9');
        if (!bIndexed && cNext != t_Char(':') && cNext != t_Char('}'))
        {
            ++stIndex;
            continue;
        }
        t_Char acCode[6];
        zUInt uCodeLength = 0;
        const t_Char* szStart = a_rsTemplate.c_str() + stIndex + (bIndexed ? 2 : 1);
        const t_Char* szAfter = __zStringFormatGetCode(szStart, acCode, uCodeLength);
        if (szAfter == nullptr)
        {
            ++stIndex;
            continue;
        }
        if (bIndexed && cNext >= t_Char('7'))
            a_rsTemplate[stIndex + 1] = t_Char(cNext - 7);
        if (!bIndexed && uPlaceholder >= c_uStringFormatArgsMax)
        {
            rChar = t_Char('(');
            ++stIndex;
            continue;
        }
        ++uPlaceholder;
        stIndex = zSizeT(szAfter - a_rsTemplate.c_str());
    }
}

template <class t_Char>
void _Format(const std::basic_string<t_Char>& a_rsTemplate)
{
    const int iValue = 42;
    const zUInt64 u64Value = 18446744073709551615ull;
    const float fValue = -1.5f;
    const char* szValue = "text";
    const bool bValue = true;
    const void* pValue = &iValue;
    const zCTStr<char> sValue = zCTStrLiteral<char>("view");
    zCTString<t_Char> sOut;
    zStringFormat(sOut, a_rsTemplate.c_str(), iValue, u64Value, fValue, szValue, bValue, pValue, sValue);
    zFUZZ_CHECK(zStrLen(sOut.GetBuffer()) == sOut.GetLength());
}

template <class t_Char>
void _FormatFew(const std::basic_string<t_Char>& a_rsTemplate)
{
    const zInt16 i16Value = -7;
    const char* szValue = nullptr;
    zCTString<t_Char> sOut;
    zStringFormat(sOut, a_rsTemplate.c_str(), i16Value, szValue);
    zFUZZ_CHECK(zStrLen(sOut.GetBuffer()) == sOut.GetLength());
}

template <class t_Char>
void _FormatTemplate(std::basic_string<t_Char> a_sTemplate, bool a_bFewArguments)
{
    if (a_bFewArguments)
    {
        _RemovePrintfCodes(a_sTemplate);
        _FormatFew(a_sTemplate);
        return;
    }
    _CapPlaceholders(a_sTemplate);
    _Format(a_sTemplate);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSetUp({"uArgIndex < a_uArgsCount", "a_rtValue > 0"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    if (a_stSize == 0)
        return 0;
    // The first byte picks the output width and the arguments; the template stops
    // at a zero byte.
    const zSizeT stEnd = zFuzzTextEnd(a_pData, 1, a_stSize);
    const bool bFewArguments = (a_pData[0] & 2) != 0;
    if ((a_pData[0] & 1) == 0)
        _FormatTemplate(std::string(a_pData + 1, a_pData + stEnd), bFewArguments);
    else
        _FormatTemplate(std::wstring(a_pData + 1, a_pData + stEnd), bFewArguments);
    return 0;
}
