#include "Kernel/zCTString.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string Narrow(const zCTStr<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
std::wstring Wide(const zCTStr<wchar_t>& a_rsVal)
{
    return std::wstring(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
// The offset of a search result, -1 for null.
template <class t_Char>
int Offset(const t_Char* a_szText, const t_Char* a_szFound)
{
    return a_szFound != nullptr ? int(a_szFound - a_szText) : -1;
}
} // namespace

TEST(StringFunctions, HashKey)
{
    EXPECT_EQ(zStrHashKey("abc"), 108966u);
    EXPECT_EQ(zStrHashKey(""), 0u);
    EXPECT_EQ(zStrHashKey("\xE9"), 4294967273u); // a signed byte
    EXPECT_EQ(zStrHashKey("a"), 97u);
    zCExpectAssertions oExpect;
    EXPECT_EQ(zStrHashKey(nullptr), 0u);
    EXPECT_TRUE(oExpect.Has("a_szSrc != NULL"));
}

TEST(StringFunctions, BoundedCopyNeverPassesTheMaximum)
{
    struct zSCase
    {
        const char* m_szSrc;
        zUInt m_uMax;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{"abcde", 3, "abc"}, {"ab", 10, "ab"}, {"", 4, ""}, {"abc", 0, ""}, {"abc", 3, "abc"}};
    for (const zSCase& rCase : aCases)
    {
        char acDest[16];
        std::memset(acDest, 'x', sizeof(acDest));
        zStrNCpy(acDest, rCase.m_szSrc, rCase.m_uMax);
        EXPECT_STREQ(acDest, rCase.m_szExpected) << rCase.m_szSrc << " " << rCase.m_uMax;
        // Nothing written after the terminator.
        EXPECT_EQ(acDest[std::strlen(rCase.m_szExpected) + 1], 'x');
    }
    // An unterminated source is read only up to the maximum.
    const char acUnterminated[3] = {'a', 'b', 'c'};
    char acDest[4];
    zStrNCpy(acDest, acUnterminated, 3);
    EXPECT_STREQ(acDest, "abc");
    wchar_t awDest[8];
    zStrNCpy(awDest, L"wide text", 4);
    EXPECT_EQ(std::wstring(awDest), L"wide");

    zCExpectAssertions oExpect;
    zStrNCpy(acDest, acDest, 2);
    zStrNCpy(static_cast<char*>(nullptr), "a", 2);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szSrc != a_szDest");
    EXPECT_EQ(oExpect[1].m_sExpanded, "a_szDest != 0");
}

TEST(StringFunctions, CaseInsensitiveSearches)
{
    const char* szHello = "HelloWorld";
    EXPECT_EQ(Offset(szHello, zStrNIStr(szHello, "WORLDS", 5)), 5);
    EXPECT_EQ(Offset(szHello, zStrNIStr(szHello, "WORLDS", 6)), -1);
    EXPECT_EQ(Offset(szHello, zStrNIStr(szHello, "LOW", 2)), 3);
    struct zSCase
    {
        const char* m_szText;
        const char* m_szToFind;
        int m_iExpected;
    };
    const zSCase aCases[] = {{"AbcB", "b", 1},     {"AbcB", "BC", 1}, {"Hello", "LL", 2}, {"Hello", "o", 4},
                             {"Hello", "h", 0},    {"Hello", "", -1}, {"", "a", -1},      {"aaab", "AAB", 1},
                             {"Hello", "lo!", -1}, {"[x]", "{X}", -1}};
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(Offset(rCase.m_szText, zStrIStr(rCase.m_szText, rCase.m_szToFind)), rCase.m_iExpected)
            << rCase.m_szText << " / " << rCase.m_szToFind;
        const std::wstring sText(rCase.m_szText, rCase.m_szText + std::strlen(rCase.m_szText));
        const std::wstring sToFind(rCase.m_szToFind, rCase.m_szToFind + std::strlen(rCase.m_szToFind));
        EXPECT_EQ(Offset(sText.c_str(), zStrIStr(sText.c_str(), sToFind.c_str())), rCase.m_iExpected);
    }
    EXPECT_EQ(Offset("ABC", zStrIChr("ABC", 'b')), 1);
    EXPECT_EQ(Offset("ABC", zStrIChr("ABC", 'd')), -1);
    EXPECT_EQ(Offset(L"xYz", zStrIChr(L"xYz", L'y')), 1);

    zCExpectAssertions oExpect;
    EXPECT_EQ(zStrNIStr(szHello, "H", 0), nullptr);
    EXPECT_EQ(zStrIChr("ABC", '\0'), nullptr);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uMax > 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_cVal != 0");
}

TEST(StringFunctions, SuffixAndFastLength)
{
    const char* szFile = "file.cpp";
    EXPECT_EQ(Offset(szFile, zStrEndsWith(szFile, ".cpp")), 4);
    EXPECT_EQ(Offset(szFile, zStrEndsWith(szFile, ".h")), -1);
    EXPECT_EQ(Offset(szFile, zStrEndsWith(szFile, "")), 8);
    EXPECT_EQ(Offset(szFile, zStrEndsWith(szFile, "a file.cpp")), -1);
    EXPECT_EQ(Offset(szFile, zStrEndsWith(szFile, ".CPP")), -1);

    // Every length from every alignment, including terminators at block ends.
    alignas(64) char acText[128];
    for (zUInt uStart = 0; uStart < 32; ++uStart)
    {
        for (zUInt uLength = 0; uStart + uLength < 96; ++uLength)
        {
            std::memset(acText, 'a', sizeof(acText));
            acText[uStart + uLength] = 0;
            ASSERT_EQ(zStrFastLen(acText + uStart), uLength) << uStart;
        }
    }
}

TEST(StringFunctions, CharacterConversions)
{
    struct zSCase
    {
        zUInt32 m_u32CodePoint;
        char m_cExpected;
    };
    const zSCase aCases[] = {{233, char(233)}, {65, 'A'},  {8364, '?'},      {31, '?'},         {32, ' '}, {126, '~'},
                             {127, '?'},       {159, '?'}, {160, char(160)}, {383, char(0x7F)}, {384, '?'}};
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(zChrUnicodeToAscii(rCase.m_u32CodePoint, '?'), rCase.m_cExpected) << rCase.m_u32CodePoint;
    EXPECT_EQ(zChrAsciiToWide(char(0xE9)), wchar_t(0xE9));
    EXPECT_EQ(zChrWideToAscii(wchar_t(0xE9)), char(0xE9));

    const zUInt32 au32Quotes[] = {34, 39, 96, 171, 187, 8216, 8220, 8223, 8249, 8250};
    for (const zUInt32 u32Quote : au32Quotes)
        EXPECT_TRUE(zChrIsQuote(u32Quote)) << u32Quote;
    const zUInt32 au32Others[] = {33, 35, 8215, 8224, 8248, 8251, 0};
    for (const zUInt32 u32Other : au32Others)
        EXPECT_FALSE(zChrIsQuote(u32Other)) << u32Other;

    zCExpectAssertions oExpect;
    EXPECT_EQ(zChrUnicodeToAscii(0, '#'), '#');
    EXPECT_EQ(zChrWideToAscii(wchar_t(0x141)), char(0x41));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_u32CodePoint != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_cVal <= 255");
}

TEST(StringFunctions, Base64RoundTrips)
{
    struct zSCase
    {
        const char* m_szBytes;
        const char* m_szEncoded;
    };
    const zSCase aCases[] = {{"", ""},
                             {"f", "Zg=="},
                             {"fo", "Zm8="},
                             {"foo", "Zm9v"},
                             {"foob", "Zm9vYg=="},
                             {"fooba", "Zm9vYmE="},
                             {"foobar", "Zm9vYmFy"}};
    for (const zSCase& rCase : aCases)
    {
        const zUInt64 u64Count = std::strlen(rCase.m_szBytes);
        char acEncoded[16] = {};
        zUInt64 u64EncodedCount = 99;
        zBase64Encode(rCase.m_szBytes, u64Count, acEncoded, u64EncodedCount);
        EXPECT_EQ(std::string(acEncoded, u64EncodedCount), rCase.m_szEncoded);
        EXPECT_EQ(zBase64EncodedSize(u64Count), u64EncodedCount);
        char acDecoded[16] = {};
        zUInt64 u64DecodedCount = 99;
        zBase64Decode(acEncoded, u64EncodedCount, acDecoded, u64DecodedCount);
        EXPECT_EQ(std::string(acDecoded, u64DecodedCount), rCase.m_szBytes);
        EXPECT_EQ(zBase64DecodedSize(acEncoded, u64EncodedCount), u64DecodedCount);
    }
    // Every byte value.
    std::vector<zUInt8> vBytes(256);
    for (zUInt uIndex = 0; uIndex < 256; ++uIndex)
        vBytes[uIndex] = zUInt8(255 - uIndex);
    std::vector<char> vEncoded(zBase64EncodedSize(256));
    zUInt64 u64Count = 0;
    zBase64Encode(vBytes.data(), 256, vEncoded.data(), u64Count);
    std::vector<zUInt8> vDecoded(256);
    zBase64Decode(vEncoded.data(), u64Count, vDecoded.data(), u64Count);
    EXPECT_EQ(u64Count, 256u);
    EXPECT_EQ(vDecoded, vBytes);
    zBase64BuildDecodingTable();
}

TEST(StringFunctions, Base64DecodingNeverFails)
{
    struct zSCase
    {
        const char* m_szEncoded;
        zUInt64 m_u64Count;
        std::string m_sExpected;
    };
    const zSCase aCases[] = {
        {"QQ==", 4, "A"},
        // A character outside the alphabet is 0 bits, as 'A' is.
        {"Zm9v*mFy", 8,
         "foo\x02"
         "ar"},
        {"Zm9vAmFy", 8,
         "foo\x02"
         "ar"},
        {"Zm\xE9v", 4, "f" + std::string(1, char(0x60)) + "/"},
        // A '=' inside the text is 0 bits; only the last two shorten.
        {"Z=9v", 4, std::string("\x64\x0f\x6f", 3)},
        {"====", 4, std::string(1, '\0')},
        // Shorter than a group, or a trailing part: only whole groups count.
        {"", 0, ""},
        {"Q", 1, ""},
        {"Q=", 2, ""},
        {"Zm9vQQ", 6, "foo"},
        {"Zm9vQQ==Zm", 10, "foo" + std::string("A")},
    };
    for (const zSCase& rCase : aCases)
    {
        char acDecoded[16];
        std::memset(acDecoded, '#', sizeof(acDecoded));
        zUInt64 u64Count = 99;
        zBase64Decode(rCase.m_szEncoded, rCase.m_u64Count, acDecoded, u64Count);
        EXPECT_EQ(std::string(acDecoded, u64Count), rCase.m_sExpected) << rCase.m_szEncoded;
        EXPECT_EQ(acDecoded[u64Count], '#') << rCase.m_szEncoded;
    }
    zCExpectAssertions oExpect;
    zUInt64 u64Count = 99;
    zBase64Decode(nullptr, 8, nullptr, u64Count);
    EXPECT_EQ(u64Count, 0u);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_acEncodedInputData != NULL");
}

TEST(StringFunctions, BooleanTexts)
{
    struct zSCase
    {
        const zCTStr<char>& m_rsText;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{zGetBoolText(true), "true"},       {zGetBoolText(false), "false"},
                             {zGetEnabledText(true), "enabled"}, {zGetEnabledText(false), "disabled"},
                             {zGetSuccessText(true), "success"}, {zGetSuccessText(false), "error"}};
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(Narrow(rCase.m_rsText), rCase.m_szExpected);
        EXPECT_EQ(rCase.m_rsText.GetLengthWord(), 0xC0000000u | zUInt(std::strlen(rCase.m_szExpected)));
    }
    EXPECT_EQ(&zGetEnabledText(false), &zGetEnabledText(false));
}

TEST(StringFunctions, UpperCaseAndShortening)
{
    struct zSCase
    {
        const char* m_szText;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {"ab", "AB"},
        {"", ""},
        {"caf\xC3\xA9", "CAF\xC3\x89"}, // e acute
        {"\xD0\xB6", "\xD0\x96"},       // Cyrillic zhe
        {"a\xFF"
         "b",
         "A\x03"
         "B"},                                      // an invalid byte
        {"a\xC3(", "A\x03("},                       // a sequence broken by its second byte
        {"a\xE2\x82", "A\x03"},                     // a sequence cut by the end
        {"\xF0\x9F\x98\x80x", "\xF0\x9F\x98\x80X"}, // beyond 16 bits: kept
    };
    for (const zSCase& rCase : aCases)
    {
        zCString sText{zCTStr<char>(rCase.m_szText)};
        sText.ToUpperUtf8();
        EXPECT_EQ(Narrow(sText), rCase.m_szExpected) << rCase.m_szText;
    }
    zCString sLiteral("abc");
    sLiteral.ToUpperUtf8();
    EXPECT_EQ(Narrow(sLiteral), "ABC");

    zCWString sWide(L"stra\u00dfe \u00e9t\u00e9 \u0436");
    sWide.ToUpper();
    EXPECT_EQ(Wide(sWide), L"STRA\u00dfE \u00c9T\u00c9 \u0416");
    zCWString sWideLiteral(L"abc");
    sWideLiteral.ToUpper();
    EXPECT_EQ(Wide(sWideLiteral), L"ABC");
    EXPECT_FALSE(sWideLiteral.IsConst());

    zCWString sTruncated(L"abcdef");
    sTruncated.Truncate(10);
    EXPECT_EQ(Wide(sTruncated), L"abcdef");
    sTruncated.Truncate(3);
    EXPECT_EQ(Wide(sTruncated), L"abc");
    sTruncated.Truncate(0);
    EXPECT_EQ(sTruncated.GetBuffer(), zGetEmptyBuffer<wchar_t>());

    struct zSUtf8Case
    {
        zUInt m_uCodepoints;
        const char* m_szExpected;
    };
    const zSUtf8Case aUtf8Cases[] = {{0, ""},
                                     {2, "\xC3\xA9\xE2\x82\xAC"},
                                     {3, "\xC3\xA9\xE2\x82\xAC"
                                         "a"},
                                     {9, "\xC3\xA9\xE2\x82\xAC"
                                         "a"}};
    for (const zSUtf8Case& rCase : aUtf8Cases)
    {
        zCString sUtf8{zCTStr<char>("\xC3\xA9\xE2\x82\xAC"
                                    "a")};
        sUtf8.TruncateUtf8(rCase.m_uCodepoints);
        EXPECT_EQ(Narrow(sUtf8), rCase.m_szExpected) << rCase.m_uCodepoints;
    }
}
