#include "Kernel/zSUnicode.h"
#include "Kernel/zLog.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>
#include <utf8.h>

#include <string>
#include <vector>

namespace
{
// Records the texts logged while it lives.
class zCLogCapture : public zILogOutputter
{
public:
    zCLogCapture() : zILogOutputter(zSLogLevel::Trace, false) { zLog::RegisterOutputter(*this); }
    ~zCLogCapture() override { zLog::UnregisterOutputter(*this); }
    void Log(const zCLogData& a_rData, zUInt) override
    {
        m_vTexts.emplace_back(a_rData.GetText().GetBuffer(), a_rData.GetText().GetLength());
    }
    bool Has(const std::string& a_sText) const
    {
        for (const std::string& sText : m_vTexts)
            if (sText == a_sText)
                return true;
        return false;
    }

    std::vector<std::string> m_vTexts;
};

std::string Narrow(const zCTString<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
std::wstring Wide(const zCTString<wchar_t>& a_rsVal)
{
    return std::wstring(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

constexpr zUInt c_uNone = 0xFFFFFFFFu;
} // namespace

// UTF-8 into narrow text: Latin-1 as itself, typographic signs as ASCII, the rest
// by the replacement mode; the length computation always agrees with the output.
TEST(Utf8Conversion, IntoNarrowText)
{
    struct zSCase
    {
        const char* m_szUtf8;
        char m_cReplacement;
        const char* m_szExpected;
        zUInt m_uPosition;
        zUInt m_uCount;
    };
    const zSCase aCases[] = {
        {"", '?', "", c_uNone, 0},
        {"\x41\xC3\xA9", '?', "A\xE9", c_uNone, 0},
        {"\xE2\x80\xA6", '?', "...", c_uNone, 0},
        {"\xE2\x80\x8B", '?', "", c_uNone, 0}, // zero-width space: nothing, no error
        {"\xC5\x93\xC5\x92", '?', "oeOE", c_uNone, 0},
        {"\xE2\x80\xB0\xE2\x81\x97", '?', "o/oo....", c_uNone, 0},
        {"\xE2\x82\xAC", '?', "?", 2, 1},
        {"\xE2\x82\xAC", 2, "", 2, 1},
        {"x\xE2\x82\xACy", 0, "x", 3, 1},                 // mode 0 stops
        {"\xC4\x81\xC4\x80z", 1, "\x01z", 1, 2},          // truncated; a truncated 0 gives nothing
        {"\xE4\xB8\xAD\xE2\x82\xAC", '#', "##", 2, 2},    // the first error's position stays
        {"\x41\xFF\x42", '?', "A", 1, 1},                 // an invalid byte ends the text
        {"\xE2\x82\xAC\xFF", '?', "?", 3, 2},             // an invalid sequence takes the position
        {"\x41\xC3", '?', "A", c_uNone, 0},               // cut by the terminator: dropped
        {"\xC0\x80", '?', "", 0, 1},                      // overlong
        {"a\xED\xA0\x80", '?', "a", 2, 1},                // surrogate
        {"\xF4\x90\x80\x80", '?', "", 1, 1},              // above U+10FFFF
        {"\xF4\x8F\xBF\xBF\xC3\xBF", '?', "?\xFF", 3, 1}, // U+10FFFF
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(rCase.m_szUtf8)));
        zCTString<char> sOut;
        zUInt uPosition = 0, uCount = 99;
        _zConvertFromUtf8(rCase.m_szUtf8, rCase.m_cReplacement, uPosition, uCount, sOut);
        EXPECT_EQ(Narrow(sOut), rCase.m_szExpected);
        EXPECT_EQ(uPosition, rCase.m_uPosition);
        EXPECT_EQ(uCount, rCase.m_uCount);
        zUInt uLengthPosition = 0, uLengthCount = 99;
        EXPECT_EQ(_zComputeLengthFromUtf8(rCase.m_szUtf8, rCase.m_cReplacement, uLengthPosition, uLengthCount),
                  sOut.GetLength());
        EXPECT_EQ(uLengthPosition, rCase.m_uPosition);
        EXPECT_EQ(uLengthCount, rCase.m_uCount);
    }
}

TEST(Utf8Conversion, IntoWideText)
{
    struct zSCase
    {
        const char* m_szUtf8;
        wchar_t m_cReplacement;
        std::wstring m_sExpected;
        zUInt m_uPosition;
        zUInt m_uCount;
    };
    const zSCase aCases[] = {
        {"\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBF", L'?', {0xE9, 0x20AC, 0xFFFF}, c_uNone, 0},
        {"a\xF0\x9F\x98\x80z", L'?', L"a?z", 4, 1}, // one 16-bit unit cannot hold U+1F600
        {"a\xF0\x9F\x98\x80z", 1, {L'a', 0xF600, L'z'}, 4, 1},
        {"\xF0\x90\x80\x80", 1, L"", 3, 1}, // U+10000 truncates to 0
        {"a\xF0\x9F\x98\x80z", 2, L"az", 4, 1},
        {"a\xF0\x9F\x98\x80z", 0, L"a", 4, 1},
        {"\xE2\x82", L'?', L"", c_uNone, 0},
        {"\xE2\x28\xA1", L'?', L"", 1, 1},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(rCase.m_szUtf8)));
        zCTString<wchar_t> sOut;
        zUInt uPosition = 0, uCount = 99;
        zSUnicode::ConvertFromUtf8(rCase.m_szUtf8, rCase.m_cReplacement, uPosition, uCount, sOut);
        EXPECT_EQ(Wide(sOut), rCase.m_sExpected);
        EXPECT_EQ(uPosition, rCase.m_uPosition);
        EXPECT_EQ(uCount, rCase.m_uCount);
        zUInt uLengthPosition = 0, uLengthCount = 99;
        EXPECT_EQ(zSUnicode::ComputeLengthFromUtf8(rCase.m_szUtf8, rCase.m_cReplacement, uLengthPosition, uLengthCount),
                  sOut.GetLength());
        EXPECT_EQ(uLengthPosition, rCase.m_uPosition);
        EXPECT_EQ(uLengthCount, rCase.m_uCount);
    }
}

TEST(Utf8Conversion, ModeThreeReportsWhatTheOutputCannotHold)
{
    zCExpectAssertions oExpect;
    zCTString<wchar_t> sWide(L"keep");
    zUInt uPosition = 0, uCount = 0;
    _zConvertFromUtf8("\xF0\x9F\x98\x80", wchar_t(3), uPosition, uCount, sWide);
    EXPECT_EQ(Wide(sWide), L"keep");
    EXPECT_EQ(uPosition, 3u);
    EXPECT_EQ(uCount, 1u);
    EXPECT_EQ(_zComputeLengthFromUtf8("\xE2\x82\xAC!", char(3), uPosition, uCount), 1u);
    // The convenience form uses mode 3 too.
    zSUnicode::ConvertFromUtf8("x\xF0\x9F\x98\x80", sWide);
    EXPECT_EQ(Wide(sWide), L"keepx");
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "u32Codepoint <= c_u32RangeMax");
    EXPECT_EQ(oExpect[0].m_sExpanded, "(u32Codepoint) <= (c_u32RangeMax)");
    EXPECT_EQ(oExpect[0].Operand("u32Codepoint"), "128512");
    EXPECT_EQ(oExpect[0].Operand("c_u32RangeMax"), "65535");
    EXPECT_EQ(oExpect[1].Operand("u32Codepoint"), "8364");
    EXPECT_EQ(oExpect[1].Operand("c_u32RangeMax"), "255");
}

TEST(Utf8Conversion, NullTextIsAnAssertion)
{
    zCExpectAssertions oExpect;
    zUInt uPosition = 0, uCount = 7;
    EXPECT_EQ(_zComputeLengthFromUtf8<char>(nullptr, '?', uPosition, uCount), 0u);
    EXPECT_EQ(uPosition, c_uNone);
    EXPECT_EQ(uCount, 0u);
    zCTString<wchar_t> sOut;
    _zConvertFromUtf8<wchar_t>(nullptr, L'?', uPosition, uCount, sOut);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[1].m_sExpanded, "a_szUtf8Val != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szUtf8Val != NULL");
}

TEST(Utf8Conversion, FallbackLengths)
{
    const zUInt32 c_au32Codepoints[] = {0x41, 0xFF, 0x100, 0x152, 0x200B, 0x2026, 0x2057, 0x20AC, 0xFFFF, 0x10000};
    const int c_aiNarrow[] = {1, 1, -1, 2, 0, 3, 4, -1, -1, -1};
    const int c_aiWide[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, -1};
    for (zUInt uIndex = 0; uIndex < zArrayLength(c_au32Codepoints); ++uIndex)
    {
        EXPECT_EQ(_zGetCodepointFallbackLength<char>(c_au32Codepoints[uIndex]), c_aiNarrow[uIndex]) << uIndex;
        EXPECT_EQ(_zGetCodepointFallbackLength<wchar_t>(c_au32Codepoints[uIndex]), c_aiWide[uIndex]) << uIndex;
    }
    EXPECT_TRUE(_zIsValidCodepoint(0xD7FF));
    EXPECT_FALSE(_zIsValidCodepoint(0xD800));
    EXPECT_TRUE(_zIsValidCodepoint(0x10FFFF));
    EXPECT_FALSE(_zIsValidCodepoint(0x110000));
    EXPECT_TRUE(_zIsSurrogateCodepoint(0xDFFF));
    EXPECT_FALSE(_zIsSurrogateCodepoint(0xE000));
}

TEST(Unicode, CountsCodepointsAndTheirBytes)
{
    const char* const szHello = "h\xC3\xA9llo";
    EXPECT_EQ(zSUnicode::ComputeCharsCountForUtf8Codepoints(szHello, 2), 3u);
    EXPECT_EQ(zSUnicode::ComputeCharsCountForUtf8Codepoints(szHello, 0), 0u);
    EXPECT_EQ(zSUnicode::ComputeCharsCountForUtf8Codepoints(szHello, 10), 6u);
    EXPECT_EQ(zSUnicode::ComputeCharsCountForUtf8Codepoints("", 3), 0u);

    const zCTStr<char> sView("\xC3\xA9\x61\x62\x63");
    EXPECT_TRUE(sView.IsLongerThanUtf8Codepoints(3));
    EXPECT_FALSE(sView.IsLongerThanUtf8Codepoints(4));
    EXPECT_EQ(sView.ComputeUtf8CodepointsCount(), 4u);
    EXPECT_EQ(zCTStr<char>("0123456789\xE2\x82\xAC"
                           "0123456789")
                  .ComputeCharsCountFor20Utf8Codepoints(),
              22u);

    // Every code point counts one, whatever narrow text would show for it; a
    // sequence cut by the terminator is dropped.
    EXPECT_EQ(zSUnicode::ComputeCodepointsCountFromUtf8("\xE2\x82\xAC\xE2\x80\xA6\xE4\xB8\xAD\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(zSUnicode::ComputeCodepointsCountFromUtf8("ab\xE2\x82"), 2u);
}

TEST(Unicode, InvalidUtf8FailsTheCounts)
{
    zCExpectAssertions oExpect;
    EXPECT_EQ(zSUnicode::ComputeCodepointsCountFromUtf8("ab\xFF"
                                                        "cd"),
              2u);
    EXPECT_EQ(zSUnicode::ComputeCharsCountForUtf8Codepoints("\xC3\x28zz", 5), 4u);
    EXPECT_EQ(zSUnicode::ComputeCharsCountForUtf8Codepoints("a\xC3", 5), 2u);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uErrorCount == 0");
    EXPECT_EQ(oExpect[0].Operand("uErrorCount"), "1");
    EXPECT_EQ(oExpect[0].Operand("uFirstErrorIndex"), "2");
    EXPECT_EQ(oExpect[1].m_sWritten, "u32State == zUInt32(0)");
    EXPECT_EQ(oExpect[1].Operand("u32State"), "1");
    EXPECT_EQ(oExpect[1].Operand("zUInt32(UTF8_REJECT)"), "1");
    EXPECT_EQ(oExpect[2].m_sWritten, "u32State == zUInt32(0)");
}

TEST(Unicode, DecodesWithTheCallback)
{
    struct zSCase
    {
        const char* m_szUtf8;
        std::vector<zUInt32> m_vCodepoints;
        zUInt32 m_u32ErrorIndex;
    };
    const zSCase aCases[] = {
        {"a\xE2\x82\xAC\xF0\x9F\x98\x80", {0x61, 0x20AC, 0x1F600}, c_uNone},
        {"", {}, c_uNone},
        {"\xC3\x28", {}, 2},               // nothing after the rejection
        {"\x61\x62\xE2", {0x61, 0x62}, 3}, // ends inside a sequence
        {"a\xFF"
         "bcd",
         {0x61},
         5},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(rCase.m_szUtf8)));
        std::vector<zUInt32> vCodepoints;
        zUInt32 u32ErrorIndex = 0, u32ErrorCount = 9;
        zSUnicode::DecodeFromUtf8(
            rCase.m_szUtf8,
            [](zUInt32 a_u32Codepoint, void* a_pUser)
            { static_cast<std::vector<zUInt32>*>(a_pUser)->push_back(a_u32Codepoint); },
            &vCodepoints, u32ErrorIndex, u32ErrorCount);
        EXPECT_EQ(vCodepoints, rCase.m_vCodepoints);
        EXPECT_EQ(u32ErrorIndex, rCase.m_u32ErrorIndex);
        EXPECT_EQ(u32ErrorCount, rCase.m_u32ErrorIndex == c_uNone ? 0u : 1u);
        EXPECT_EQ(zSUnicode::DecodeFromUtf8Count(rCase.m_szUtf8, nullptr, nullptr), u32ErrorCount);
    }
    EXPECT_FALSE(zSUnicode::GetStringMayContainUft8("plain ~"));
    EXPECT_FALSE(zSUnicode::GetStringMayContainUft8(""));
    EXPECT_TRUE(zSUnicode::GetStringMayContainUft8("a\x80"));
}

TEST(Unicode, EncodesCodepointsAndWideText)
{
    zCLogCapture oLog;
    zCTString<char> sOut;
    zSUnicode::EncodeToUtf8(sOut, 0x41);
    zSUnicode::EncodeToUtf8(sOut, 0x20AC);
    zSUnicode::EncodeToUtf8(sOut, 0x10FFFF);
    EXPECT_EQ(Narrow(sOut), "A\xE2\x82\xAC\xF4\x8F\xBF\xBF");
    EXPECT_TRUE(oLog.m_vTexts.empty());
    zSUnicode::EncodeToUtf8(sOut, 0xD800);
    zSUnicode::EncodeToUtf8(sOut, 0x110000);
    EXPECT_EQ(sOut.GetLength(), 8u);
    EXPECT_EQ(oLog.m_vTexts.size(), 2u);
    EXPECT_TRUE(oLog.Has("Error in UTF8 encoding"));

    zCTString<char> sText("x");
    const wchar_t acWide[] = {L'a', 0xE9, 0x20AC, 0};
    zSUnicode::EncodeToUtf8(sText, zCTStr<wchar_t>(acWide));
    EXPECT_EQ(Narrow(sText), "xa\xC3\xA9\xE2\x82\xAC");
    // All or nothing: a surrogate pair is two rejected halves.
    const wchar_t acPair[] = {L'b', 0xD83D, 0xDE00, 0};
    zSUnicode::EncodeToUtf8(sText, zCTStr<wchar_t>(acPair));
    EXPECT_EQ(Narrow(sText), "xa\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(oLog.m_vTexts.size(), 3u);
}

TEST(Unicode, Simple16)
{
    char acOut[2];
    zSUnicode::EncodeToSimple16("A", acOut, 2);
    EXPECT_EQ(std::string(acOut, 2), "be");
    char cByte = 0;
    zSUnicode::DecodeFromSimple16("be", &cByte, 1);
    EXPECT_EQ(cByte, 'A');

    std::string sAll;
    for (int iByte = 1; iByte < 256; ++iByte)
        sAll += char(iByte);
    std::string sEncoded(sAll.size() * 2, ' ');
    zSUnicode::EncodeToSimple16(sAll.c_str(), sEncoded.data(), zUInt(sEncoded.size()));
    EXPECT_EQ(sEncoded.find_first_not_of("abcdefghijklmnop"), std::string::npos);
    std::string sDecoded(sAll.size(), ' ');
    zSUnicode::DecodeFromSimple16(sEncoded.c_str(), sDecoded.data(), zUInt(sDecoded.size()));
    EXPECT_EQ(sDecoded, sAll);
}

TEST(Unicode, Simple16ChecksSizesAndLetters)
{
    zCExpectAssertions oExpect;
    char acOut[4] = {'-', '-', '-', '-'};
    zSUnicode::EncodeToSimple16("AB", acOut, 3); // room for one pair only
    EXPECT_EQ(std::string(acOut, 4), "be--");
    char acBytes[2] = {'-', '-'};
    zSUnicode::DecodeFromSimple16("bez", acBytes, 2);
    EXPECT_EQ(acBytes[0], 'A');
    EXPECT_EQ(acBytes[1], '-');
    zSUnicode::DecodeFromSimple16("qa", acBytes, 1);
    zSUnicode::DecodeFromSimple16("az", acBytes, 1);
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_acSimple16Out.GetLength() == zStrLen(a_szVal) * 2");
    EXPECT_EQ(oExpect[0].Operand("a_acSimple16Out.GetLength()"), "3");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_acOut.GetLength() * 2 == zStrLen(a_szSimple16Val)");
    EXPECT_EQ(oExpect[2].m_sWritten, "zIsClamped<zCharA>('a', cLowCode, 'p')");
    EXPECT_EQ(oExpect[3].m_sWritten, "zIsClamped<zCharA>('a', cHighCode, 'p')");
    EXPECT_EQ(oExpect[4].m_sWritten, "uVal <= 255");
}

TEST(Unicode, WideCharactersAndBlocks)
{
    EXPECT_EQ(zSUnicode::GetCharW(0x41), L'A');
    EXPECT_EQ(zSUnicode::GetCharW(0xFFFE), wchar_t(0xFFFE));
    EXPECT_EQ(zSUnicode::GetRange(0x00B5), zSUnicode::zSRange::LatinSupplement);
    EXPECT_EQ(zSUnicode::GetRange(0x0085), zSUnicode::zSRange::_Count);
    EXPECT_EQ(zSUnicode::GetRange(0x30FF), zSUnicode::zSRange::Katakana);
    EXPECT_EQ(zSUnicode::GetRange(0x1F600), zSUnicode::zSRange::_Count);
    EXPECT_TRUE(zSUnicode::IsInRange(0x007F, zSUnicode::zSRange::LatinPrintable));
    EXPECT_FALSE(zSUnicode::IsInRange(0x00A0, zSUnicode::zSRange::LatinPrintable));
    EXPECT_EQ(zSUnicode::zSRange::GetLabel(1), zCTStrLiteral<char>("LatinSupplement"));
    EXPECT_EQ(zSUnicode::zSRange::GetLabel(zSUnicode::GetRange(0x0085)), zCTStrLiteral<char>("<unknown>"));

    zCExpectAssertions oExpect;
    EXPECT_EQ(zSUnicode::GetCharW(0xFFFF), wchar_t(0xFFFF));
    EXPECT_FALSE(zSUnicode::IsInRange(0x41, zSUnicode::zSRange::_Count));
    EXPECT_EQ(zSUnicode::zSRange::GetLabel(20), zCTStrLiteral<char>("<unknown>"));
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_u32Codepoint < zCt::u16Max");
    EXPECT_EQ(oExpect[0].Operand("a_u32Codepoint"), "65535");
    EXPECT_EQ(oExpect[0].Operand("zCt::u16Max"), "65535");
    EXPECT_EQ(oExpect[1].m_sWritten, "zUInt(a_eRange) < zUInt(zSUnicode::zSRange::_Count)");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_uVal <= zUInt(zSUnicode::zSRange::_Count)");
}

TEST(Unicode, Classification)
{
    struct zSCase
    {
        zUInt32 m_u32Codepoint;
        bool m_bQuotation, m_bSpace, m_bBreaking, m_bPunctuation, m_bLatinPrintable, m_bDigit;
    };
    const zSCase aCases[] = {
        {0x0020, false, true, true, false, true, false},    {0x0022, true, false, false, false, true, false},
        {0x0060, true, false, false, false, true, false},   {0x00A0, false, true, false, false, false, false},
        {0x00AB, true, false, false, false, false, false},  {0x2002, false, true, true, false, false, false},
        {0x200B, false, true, true, false, false, false},   {0x200C, false, false, false, false, false, false},
        {0x202F, false, true, false, false, false, false},  {0x201F, true, false, false, false, false, false},
        {0x2038, false, false, false, false, false, false}, {0x300F, true, false, false, false, false, false},
        {'!', false, false, false, true, true, false},      {'-', false, false, false, false, true, false},
        {0x00BF, false, false, false, true, false, false},  {0x2026, false, false, false, true, false, false},
        {'0', false, false, false, false, true, true},      {'9', false, false, false, false, true, true},
        {0x007E, false, false, false, false, true, false},  {0x007F, false, false, false, false, false, false},
        {0x001F, false, false, false, false, false, false}, {0x0660, false, false, false, false, false, false},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_u32Codepoint);
        EXPECT_EQ(zSUnicode::IsQuotationCodepoint(rCase.m_u32Codepoint), rCase.m_bQuotation);
        EXPECT_EQ(zSUnicode::IsSpaceCodepoint(rCase.m_u32Codepoint), rCase.m_bSpace);
        EXPECT_EQ(zSUnicode::IsBreakingSpaceCodepoint(rCase.m_u32Codepoint), rCase.m_bBreaking);
        EXPECT_EQ(zSUnicode::IsPunctuationCodepoint(rCase.m_u32Codepoint), rCase.m_bPunctuation);
        EXPECT_EQ(zSUnicode::IsLatinPrintableCodepoint(rCase.m_u32Codepoint), rCase.m_bLatinPrintable);
        EXPECT_EQ(zSUnicode::IsDigitCodepoint(rCase.m_u32Codepoint), rCase.m_bDigit);
    }
    EXPECT_TRUE(zSUnicode::IsAlphaNumericCodepoint('a'));
    EXPECT_TRUE(zSUnicode::IsAlphaNumericCodepoint('7'));
    EXPECT_TRUE(zSUnicode::IsAlphaNumericCodepoint(0x00E9));
    EXPECT_TRUE(zSUnicode::IsAlphaNumericCodepoint(0x0416));
    EXPECT_FALSE(zSUnicode::IsAlphaNumericCodepoint('!'));
    EXPECT_FALSE(zSUnicode::IsAlphaNumericCodepoint(0x2026));
    EXPECT_FALSE(zSUnicode::GetStringHasNonLatinPrintable("Plain text ~"));
    EXPECT_TRUE(zSUnicode::GetStringHasNonLatinPrintable("tab\there"));
    EXPECT_TRUE(zSUnicode::GetStringHasNonLatinPrintable("caf\xC3\xA9"));
}

TEST(Unicode, CaseMapping)
{
    struct zSCase
    {
        zUInt32 m_u32Upper;
        zUInt32 m_u32Lower;
    };
    // Pairs that map both ways.
    const zSCase aPairs[] = {{'A', 'a'},       {'Z', 'z'},       {0x00C0, 0x00E0}, {0x00D7, 0x00F7}, {0x00DE, 0x00FE},
                             {0x0410, 0x0430}, {0x042F, 0x044F}, {0x0401, 0x0451}, {0x0178, 0x00FF}, {0x0100, 0x0101},
                             {0x0130, 0x0131}, {0x0136, 0x0137}, {0x0139, 0x013A}, {0x0147, 0x0148}, {0x014C, 0x014D},
                             {0x0176, 0x0177}, {0x0179, 0x017A}, {0x017D, 0x017E}};
    for (const zSCase& rCase : aPairs)
    {
        SCOPED_TRACE(rCase.m_u32Upper);
        EXPECT_EQ(zSUnicode::ToLowerCodepoint(rCase.m_u32Upper), rCase.m_u32Lower);
        EXPECT_EQ(zSUnicode::ToUpperCodepoint(rCase.m_u32Lower), rCase.m_u32Upper);
        EXPECT_EQ(zSUnicode::ToLowerCodepoint(rCase.m_u32Lower), rCase.m_u32Lower);
        EXPECT_EQ(zSUnicode::ToUpperCodepoint(rCase.m_u32Upper), rCase.m_u32Upper);
    }
    const zUInt32 c_au32Unchanged[] = {'1', 0x00DF, 0x0138, 0x0149, 0x014A, 0x014B, 0x017F, 0x0402, 0x20AC};
    for (const zUInt32 u32Codepoint : c_au32Unchanged)
    {
        EXPECT_EQ(zSUnicode::ToLowerCodepoint(u32Codepoint), u32Codepoint) << u32Codepoint;
        EXPECT_EQ(zSUnicode::ToUpperCodepoint(u32Codepoint), u32Codepoint) << u32Codepoint;
    }
}

TEST(Unicode, FallbackTables)
{
    struct zSCase
    {
        zUInt32 m_u32Codepoint;
        zUInt32 m_u32Single;
        std::vector<zUInt32> m_vSequence;
        zUInt32 m_u32Printable;
    };
    const zSCase aCases[] = {
        {0x00C7, 'C', {'C'}, 'C'},
        {0x0416, 0x017D, {0x017D}, 'Z'}, // through an accented Latin letter
        {0x044E, 0x00FB, {0x00FB}, 'u'},
        {0x0425, 'H', {}, 'H'},
        {0x00DF, 'B', {'s', 's'}, 'B'},
        {0x0022, '\'', {'\'', '\''}, 0x22},
        {0x2030, 0, {0x00B0, '/', 'o', 'o'}, '-'},
        {0x202F, 0x00A0, {' '}, ' '},
        {0x00BC, 0, {'1', '/', '4'}, '-'},
        {0x000A, 0, {}, '-'},
        {'A', 0, {}, 'A'},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_u32Codepoint);
        EXPECT_EQ(zSUnicode::GetFallbackCodepoint(rCase.m_u32Codepoint), rCase.m_u32Single);
        zUInt32 au32Sequence[4] = {};
        const zUInt uCount = zSUnicode::GetFallbackSequence(rCase.m_u32Codepoint, au32Sequence);
        EXPECT_EQ(std::vector<zUInt32>(au32Sequence, au32Sequence + uCount), rCase.m_vSequence);
        EXPECT_EQ(zSUnicode::GetFallbackNonLatinPrintable(rCase.m_u32Codepoint), rCase.m_u32Printable);
    }
    // Every code point of the tables' blocks reduces to printable ASCII.
    for (zUInt32 u32Codepoint = 0x80; u32Codepoint < 0x2100; ++u32Codepoint)
        EXPECT_TRUE(zSUnicode::IsLatinPrintableCodepoint(zSUnicode::GetFallbackNonLatinPrintable(u32Codepoint)));
}

TEST(Unicode, AppendsFallbackTexts)
{
    struct zSCase
    {
        zUInt32 m_u32Codepoint;
        const char* m_szLatinPrintable; // with the default "?"
        bool m_bReplaced;
        const char* m_szSequence;
    };
    const zSCase aCases[] = {
        {0x2030, "o/oo", true, "o/oo"}, {0x00C6, "AE", true, "AE"},   {0x0425, "?", true, ""},
        {0x0416, "Z", true, "Z"},       {0x2026, "...", true, "..."}, {0x20AC, "?", true, ""},
        {'A', "A", false, ""},          {0x00A9, "(c)", true, "(c)"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_u32Codepoint);
        zCTString<char> sOut("<");
        EXPECT_EQ(zSUnicode::AddFallbackLatinPrintable(sOut, rCase.m_u32Codepoint, '?'), rCase.m_bReplaced);
        EXPECT_EQ(Narrow(sOut), std::string("<") + rCase.m_szLatinPrintable);
        zCTString<char> sSequence;
        EXPECT_EQ(zSUnicode::AddFallbackSequence(rCase.m_u32Codepoint, sSequence),
                  zUInt(std::string(rCase.m_szSequence).size()));
        EXPECT_EQ(Narrow(sSequence), rCase.m_szSequence);
    }
    zCTString<char> sNoDefault;
    EXPECT_TRUE(zSUnicode::AddFallbackLatinPrintable(sNoDefault, 0x0425, 0));
    EXPECT_EQ(sNoDefault.GetLength(), 0u);
}

TEST(Unicode, FallbackInPlace)
{
    zCTString<char> sNarrow("\xC7\xFB\xD7\x80\t ok");
    EXPECT_TRUE(zSUnicode::FallbackNonLatinPrintable(sNarrow));
    EXPECT_EQ(Narrow(sNarrow), "Cux-- ok");
    zCTString<char> sLiteral{zCTStrLiteral<char>("plain")};
    ASSERT_EQ(sLiteral.GetBlockSize(), 0u);
    EXPECT_FALSE(zSUnicode::FallbackNonLatinPrintable(sLiteral));
    EXPECT_EQ(sLiteral.GetBlockSize(), 0u); // the literal was not copied
    const wchar_t acWide[] = {0x0416, 0x20AC, L'a', 0x00E9, 0};
    zCTString<wchar_t> sWide{zCTStr<wchar_t>(acWide)};
    EXPECT_TRUE(zSUnicode::FallbackNonLatinPrintable(sWide));
    EXPECT_EQ(Wide(sWide), L"Z-ae");
}

TEST(Unicode, FallbackFromUtf8)
{
    zCLogCapture oLog;
    zCTString<char> sOut;
    EXPECT_TRUE(zSUnicode::FallbackNonLatinPrintable(sOut, zCTStr<char>("Caf\xC3\xA9 \xE2\x80\xA6 \xE2\x82\xAC")));
    EXPECT_EQ(Narrow(sOut), "Cafe ... ?");
    zCTString<char> sPlain;
    EXPECT_FALSE(zSUnicode::FallbackNonLatinPrintable(sPlain, zCTStr<char>("plain")));
    EXPECT_EQ(Narrow(sPlain), "plain");
    zCTString<char> sCut;
    EXPECT_FALSE(zSUnicode::FallbackNonLatinPrintable(sCut, zCTStr<char>("a\xC3")));
    EXPECT_EQ(Narrow(sCut), "a");
    EXPECT_TRUE(oLog.m_vTexts.empty());

    zCTString<char> sBroken;
    EXPECT_TRUE(zSUnicode::FallbackNonLatinPrintable(sBroken, zCTStr<char>("ab\xFF"
                                                                           "cd")));
    EXPECT_EQ(Narrow(sBroken), "ab");
    EXPECT_TRUE(oLog.Has("Text conversion error"));
    EXPECT_TRUE(oLog.Has("Error in zSUnicode::FallbackNonLatinPrintable with string:\nab\xFF"
                         "cd"));
}

TEST(Unicode, ConvertFromWide)
{
    const wchar_t acText[] = {0x0416, L'1', 0x0425, L'\n', 0x2030, 0x1F600, 0};
    zCTString<char> sOut;
    zUInt uFirstFallback = 0, uFallbackCount = 0, uFirstError = 0, uErrorCount = 0;
    zSUnicode::ConvertFromWide(acText, false, uFirstFallback, uFallbackCount, '#', uFirstError, uErrorCount, sOut);
    EXPECT_EQ(Narrow(sOut), "Z1?\no/oo?");
    EXPECT_EQ(uFirstFallback, 0u);
    EXPECT_EQ(uFallbackCount, 2u);
    EXPECT_EQ(uFirstError, 2u);
    EXPECT_EQ(uErrorCount, 2u);

    zCTString<char> sPlain;
    zSUnicode::ConvertFromWide(L"ok", true, uFirstFallback, uFallbackCount, '?', uFirstError, uErrorCount, sPlain);
    EXPECT_EQ(Narrow(sPlain), "ok");
    EXPECT_EQ(uFirstFallback, c_uNone);
    EXPECT_EQ(uFirstError, c_uNone);
    EXPECT_EQ(uErrorCount, 0u);
}

TEST(Unicode, CodepointSequences)
{
    const zSUnicode::zSCodepoints oNone;
    const zSUnicode::zSCodepoints oTwo(0x41, 0x42);
    const zSUnicode::zSCodepoints oThree(1, 2, 3);
    EXPECT_EQ(oNone.m_u32Set, 0u);
    EXPECT_EQ(oTwo.m_au32Codepoints[1], 0x42u);
    EXPECT_EQ(oTwo.m_au32Codepoints[2], 0u);
    EXPECT_EQ(oTwo.m_u32Set, 1u);
    EXPECT_EQ(oThree.m_au32Codepoints[2], 3u);
    EXPECT_EQ(oThree.m_au32Codepoints[3], 0u);
}

// The automaton accepts exactly the well-formed UTF-8 the encoding library writes.
TEST(Unicode, AutomatonAgreesWithTheEncoder)
{
    const auto Decode = [](const char* a_pBegin, const char* a_pEnd, zUInt32& a_ru32Codepoint)
    {
        zUInt32 u32State = zSUnicode::UTF8_ACCEPT;
        for (const char* pByte = a_pBegin; pByte != a_pEnd; ++pByte)
            zSUnicode::DecodeUtf8Step(u32State, a_ru32Codepoint, zUInt8(*pByte));
        return u32State;
    };
    for (zUInt32 u32Codepoint = 1; u32Codepoint <= 0x10FFFF; ++u32Codepoint)
    {
        if (_zIsSurrogateCodepoint(u32Codepoint))
            continue;
        char acBytes[4];
        char* pEnd = utf8::unchecked::append(u32Codepoint, acBytes);
        zUInt32 u32Decoded = 0;
        ASSERT_EQ(Decode(acBytes, pEnd, u32Decoded), zSUnicode::UTF8_ACCEPT) << u32Codepoint;
        ASSERT_EQ(u32Decoded, u32Codepoint);
    }
    // Malformed leads, overlong forms, surrogates and values above U+10FFFF.
    for (int iLead = 0x80; iLead <= 0xFF; ++iLead)
    {
        for (int iSecond = 0x70; iSecond <= 0xCF; ++iSecond)
        {
            for (int iThird = 0x70; iThird <= 0xCF; ++iThird)
            {
                const char acBytes[4] = {char(iLead), char(iSecond), char(iThird), char(0x80)};
                const zUInt uLength = iLead >= 0xF0 ? 4 : iLead >= 0xE0 ? 3 : 2;
                zUInt32 u32Decoded = 0;
                const bool bAccepted = Decode(acBytes, acBytes + uLength, u32Decoded) == zSUnicode::UTF8_ACCEPT;
                ASSERT_EQ(bAccepted, utf8::is_valid(acBytes, acBytes + uLength))
                    << iLead << " " << iSecond << " " << iThird;
            }
        }
    }
}
