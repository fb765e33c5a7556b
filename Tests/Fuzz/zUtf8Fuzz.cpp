// The UTF-8 decoding, counting and conversions, the printable fallbacks and
// Simple16 on fuzzed bytes.

#include "zFuzzSupport.h"

#include "Kernel/zSUnicode.h"

#include <string>
#include <vector>

namespace
{
template <class t_Char>
void _Convert(const char* a_szText, t_Char a_cReplacement)
{
    zCTString<t_Char> sOut;
    zUInt uPosition = 0, uCount = 0;
    _zConvertFromUtf8(a_szText, a_cReplacement, uPosition, uCount, sOut);
    zUInt uLengthPosition = 0, uLengthCount = 0;
    const zUInt uLength = _zComputeLengthFromUtf8(a_szText, a_cReplacement, uLengthPosition, uLengthCount);
    zFUZZ_CHECK(uLength == sOut.GetLength());
    zFUZZ_CHECK(zStrLen(sOut.GetBuffer()) == sOut.GetLength());
    zFUZZ_CHECK(uPosition == uLengthPosition && uCount == uLengthCount);
    zFUZZ_CHECK((uCount == 0) == (uPosition == zCt::uMax));
}

bool _IsPrintable(const zCTString<char>& a_rsVal)
{
    for (zUInt uIndex = 0; uIndex < a_rsVal.GetLength(); ++uIndex)
        if (!zSUnicode::IsLatinPrintableCodepoint(zUInt8(a_rsVal.GetBuffer()[uIndex])))
            return false;
    return true;
}

// Valid UTF-8 within 16 bits goes to wide text and back unchanged.
void _RoundTrip(const std::string& a_sText)
{
    std::vector<zUInt32> vCodepoints;
    zUInt32 u32ErrorIndex = 0, u32ErrorCount = 0;
    zSUnicode::DecodeFromUtf8(
        a_sText.c_str(),
        [](zUInt32 a_u32Codepoint, void* a_pUser)
        { static_cast<std::vector<zUInt32>*>(a_pUser)->push_back(a_u32Codepoint); },
        &vCodepoints, u32ErrorIndex, u32ErrorCount);
    zFUZZ_CHECK((u32ErrorCount == 0) == (u32ErrorIndex == zCt::u32Max));
    if (u32ErrorCount != 0)
        return;
    zFUZZ_CHECK(zSUnicode::ComputeCodepointsCountFromUtf8(a_sText.c_str()) == vCodepoints.size());
    for (const zUInt32 u32Codepoint : vCodepoints)
        if (u32Codepoint > 0xFFFF)
            return;
    zCTString<wchar_t> sWide;
    zSUnicode::ConvertFromUtf8(a_sText.c_str(), sWide);
    zFUZZ_CHECK(sWide.GetLength() == vCodepoints.size());
    zCTString<char> sUtf8;
    zSUnicode::EncodeToUtf8(sUtf8, sWide);
    zFUZZ_CHECK(std::string(sUtf8.GetBuffer(), sUtf8.GetLength()) == a_sText);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Checks that malformed UTF-8 and unrepresentable code points raise by design.
    zFuzzSetUp({"u32Codepoint <= c_u32RangeMax", "uErrorCount == 0", "u32State == zUInt32(0)",
                "zIsClamped<zCharA>('a', cLowCode, 'p')", "zIsClamped<zCharA>('a', cHighCode, 'p')", "uVal <= 255",
                "a_acOut.GetLength() * 2 == zStrLen(a_szSimple16Val)"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    const zSizeT stEnd = zFuzzTextEnd(a_pData, 0, a_stSize);
    const std::string sText(a_pData, a_pData + stEnd);
    const char* szText = sText.c_str();

    const char c_acNarrowModes[] = {0, 1, 2, 3, '?'};
    for (const char cMode : c_acNarrowModes)
    {
        _Convert<char>(szText, cMode);
        _Convert<wchar_t>(szText, wchar_t(zUInt8(cMode)));
    }
    _RoundTrip(sText);

    const zUInt uBytes = zSUnicode::ComputeCharsCountForUtf8Codepoints(szText, a_stSize > 0 ? a_pData[0] % 8 : 0);
    zFUZZ_CHECK(uBytes <= sText.size());
    zCTStr<char>(szText).IsLongerThanUtf8Codepoints(3);
    zSUnicode::GetStringMayContainUft8(szText);
    zSUnicode::GetStringHasNonLatinPrintable(szText);

    zCTString<char> sPrintable;
    zSUnicode::FallbackNonLatinPrintable(sPrintable, zCTStr<char>(szText));
    zFUZZ_CHECK(_IsPrintable(sPrintable));
    zCTString<char> sInPlace{zCTStr<char>(szText)};
    zSUnicode::FallbackNonLatinPrintable(sInPlace);
    zFUZZ_CHECK(sInPlace.GetLength() == sText.size() && _IsPrintable(sInPlace));

    // The same bytes as wide text of 16-bit units.
    std::wstring sWideText;
    for (zSizeT stIndex = 0; stIndex + 1 < a_stSize; stIndex += 2)
    {
        const wchar_t cChar = wchar_t(a_pData[stIndex] | (a_pData[stIndex + 1] << 8));
        if (cChar == 0)
            break;
        sWideText += cChar;
    }
    zCTString<char> sFromWide;
    zUInt uFirstFallback = 0, uFallbackCount = 0, uFirstError = 0, uErrorCount = 0;
    zSUnicode::ConvertFromWide(sWideText.c_str(), false, uFirstFallback, uFallbackCount, '?', uFirstError, uErrorCount,
                               sFromWide);
    for (zUInt uIndex = 0; uIndex < sFromWide.GetLength(); ++uIndex)
        zFUZZ_CHECK(zUInt8(sFromWide.GetBuffer()[uIndex]) <= 0x7E);
    zCTString<wchar_t> sWideInPlace{zCTStr<wchar_t>(sWideText.c_str())};
    zSUnicode::FallbackNonLatinPrintable(sWideInPlace);
    zCTString<char> sEncoded;
    zSUnicode::EncodeToUtf8(sEncoded, zCTStr<wchar_t>(sWideText.c_str()));

    // Simple16 both ways, and decoding of any text.
    std::string sSimple16(sText.size() * 2, ' ');
    zSUnicode::EncodeToSimple16(szText, sSimple16.data(), zUInt(sSimple16.size()));
    std::string sDecoded(sText.size(), ' ');
    zSUnicode::DecodeFromSimple16(sSimple16.c_str(), sDecoded.data(), zUInt(sDecoded.size()));
    zFUZZ_CHECK(sDecoded == sText);
    std::string sBytes(sText.size() / 2, ' ');
    zSUnicode::DecodeFromSimple16(szText, sBytes.data(), zUInt(sBytes.size()));
    return 0;
}
