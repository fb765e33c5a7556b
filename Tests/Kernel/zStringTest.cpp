#include "Kernel/zString.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

TEST(CStringHelpers, ComparisonsTreatCharactersAsUnsigned)
{
    EXPECT_EQ(zStrCmp("a", "\xE9"), -1);
    EXPECT_EQ(zStrCmp("\xE9", "a"), 1);
    EXPECT_EQ(zStrCmp("abc", "abc"), 0);
    EXPECT_EQ(zStrCmp("ab", "abc"), -1);
    EXPECT_EQ(zStrCmp(L"a", L"\x00E9"), -1);
    EXPECT_EQ(zStrCmp(L"\xFFFF", L"a"), 1);
    EXPECT_EQ(zStrNCmp("abc", "abd", 2), 0);
    EXPECT_LT(zStrNCmp("abc", "abd", 3), 0);
    EXPECT_EQ(zStrNCmp(L"abc", L"abd", 2), 0);
    EXPECT_TRUE(zStrNEq("prefix-x", "prefix-y", 6));
    EXPECT_FALSE(zStrEq("a", "b"));
}

TEST(CStringHelpers, CaseInsensitiveComparisonsFoldAsciiOnly)
{
    EXPECT_EQ(zStrICmp("HeLLo", "hello"), 0);
    EXPECT_LT(zStrICmp("a", "B"), 0); // folded to lower case: 'a' < 'b'
    EXPECT_LT(zStrICmp("_", "A"), 0); // folded onto 'a' (97), above '_' (95)
    EXPECT_NE(zStrICmp("\xC9", "\xE9"), 0);
    EXPECT_EQ(zStrNICmp("ABCx", "abcy", 3), 0);
    EXPECT_EQ(zStrICmp(L"WIDE", L"wide"), 0);
    EXPECT_NE(zStrICmp(L"\x00C9", L"\x00E9"), 0);
    EXPECT_TRUE(zStrNIEq(L"ABc", L"abC", 3));
    EXPECT_TRUE(zStrIEq("x", "X"));
}

TEST(CStringHelpers, Searches)
{
    const char* szHello = "Hello";
    struct zSCase
    {
        const char* m_szNeedle;
        zPtrInt m_iIndex; // -1: not found
    };
    const zSCase aCases[] = {{"LL", 2}, {"o", 4}, {"h", 0}, {"", -1}, {"lo!", -1}, {"Hello", 0}, {"HelloX", -1}};
    for (const zSCase& rCase : aCases)
    {
        const char* szFound = zStrIStr(szHello, rCase.m_szNeedle);
        EXPECT_EQ(szFound ? szFound - szHello : -1, rCase.m_iIndex) << rCase.m_szNeedle;
    }
    EXPECT_EQ(zStrIStr("", "a"), nullptr);
    const wchar_t* szWide = L"AbcB";
    EXPECT_EQ(zStrIStr(szWide, L"b"), szWide + 1);
    EXPECT_EQ(zStrIStr(szWide, L"BC"), szWide + 1);

    const char* szText = "HelloWorld";
    EXPECT_EQ(zStrNIStr(szText, "WORLDS", 5), szText + 5);
    EXPECT_EQ(zStrNIStr(szText, "WORLDS", 6), nullptr);

    EXPECT_EQ(zStrStr(szHello, ""), szHello);
    EXPECT_EQ(zStrStr(szHello, "lo"), szHello + 3);
    EXPECT_EQ(zStrChr(szHello, 'l'), szHello + 2);
    EXPECT_EQ(zStrChr(szHello, '\0'), szHello + 5);
    EXPECT_EQ(zStrChr(szHello, 'z'), nullptr);
    EXPECT_EQ(zStrRChr(szHello, 'l'), szHello + 3);
    EXPECT_EQ(zStrChr(szWide, L'c'), szWide + 2);
}

TEST(CStringHelpers, CopyIsBoundedAndRefusesItsOwnBuffer)
{
    char acDest[8] = "xxxxxxx";
    zStrCpy(acDest, 8, "abc");
    EXPECT_STREQ(acDest, "abc");
    zStrCpy(acDest, 3, "long text");
    EXPECT_STREQ(acDest, "lo");
    wchar_t awDest[4];
    zStrCpy(awDest, 4, L"wid");
    EXPECT_STREQ(awDest, L"wid");

    zCExpectAssertions oExpect;
    zStrCpy(acDest, 8, static_cast<const char*>(acDest));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szSrc != a_szDest");
    EXPECT_STREQ(acDest, "lo");
}

// A null pointer that the handler lets through reads as the empty text.
TEST(CStringHelpers, NullPointersAreReportedAndReadAsEmpty)
{
    const char* szNull = nullptr;
    zCExpectAssertions oExpect;
    EXPECT_EQ(zStrLen(szNull), 0u);
    EXPECT_EQ(zStrCmp(szNull, "a"), -1);
    EXPECT_EQ(zStrICmp("a", szNull), 1);
    EXPECT_EQ(zStrNCmp(szNull, szNull, 3), 0);
    EXPECT_EQ(zStrChr(szNull, 'a'), nullptr);
    EXPECT_EQ(zStrStr("a", szNull), nullptr);
    EXPECT_EQ(zStrIStr(szNull, "a"), nullptr); // no check of its own
    char acDest[4] = "xyz";
    zStrCpy(acDest, 4, szNull);
    EXPECT_STREQ(acDest, "");
    zStrCpy(static_cast<char*>(nullptr), 4, "a");

    const char* aszWritten[] = {"a_szBuff != NULL",   "a_szBuff1 != NULL", "a_szBuff2 != NULL",
                                "a_szBuff1 != NULL",  "a_szBuff2 != NULL", "a_szBuff != NULL",
                                "a_szToFind != NULL", "a_szSrc != NULL",   "a_szDest != NULL"};
    ASSERT_EQ(oExpect.Count(), zArrayLength(aszWritten));
    for (zUInt uIndex = 0; uIndex < oExpect.Count(); ++uIndex)
        EXPECT_EQ(oExpect[uIndex].m_sWritten, aszWritten[uIndex]) << uIndex;
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_szBuff != 0");
    EXPECT_EQ(oExpect[0].m_sFile, "Src/Common/Kernel/zString.h");
}

TEST(CStringHelpers, Characters)
{
    EXPECT_EQ(zChrDigit('7'), 7u);
    EXPECT_EQ(zChrDigit(L'0'), 0u);
    EXPECT_TRUE(zChrIsPrintable(' '));
    EXPECT_TRUE(zChrIsPrintable('~'));
    EXPECT_FALSE(zChrIsPrintable('\x1F'));
    EXPECT_FALSE(zChrIsPrintable('\x7F'));
    EXPECT_FALSE(zChrIsPrintable('\xE9'));
    EXPECT_FALSE(zChrIsPrintable(L'\x00E9'));
    for (const wchar_t cSpace : {L'\x0020', L'\x00A0', L'\x2002', L'\x200B', L'\x202F'})
        EXPECT_TRUE(zChrIsSpace(cSpace)) << zUInt(cSpace);
    for (const wchar_t cOther : {L'\x0009', L'\x3000', L'\x2001', L'\x200C', L'a'})
        EXPECT_FALSE(zChrIsSpace(cOther)) << zUInt(cOther);
    EXPECT_EQ(zChrToUpper('a'), 'A');
    EXPECT_EQ(zChrToLower(L'Q'), L'q');

    zCExpectAssertions oExpect;
    EXPECT_EQ(zChrDigit('x'), 0u);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zChrIsDigit(a_cChar)");
}

TEST(CStringHelpers, WideToAsciiKeepsTheLowByte)
{
    EXPECT_EQ(zChrAsciiToWide('\xE9'), L'\x00E9');
    char acOut[4] = {'x', 'x', 'x', 'x'};
    zStrWideToAscii(acOut, L"a\x00E9", 2);
    EXPECT_EQ(acOut[0], 'a');
    EXPECT_EQ(zUInt8(acOut[1]), 0xE9u);
    EXPECT_EQ(acOut[2], 'x'); // no terminator

    zCExpectAssertions oExpect;
    zStrWideToAscii(acOut, L"\x0100\x0141", 2);
    EXPECT_EQ(zUInt8(acOut[0]), 0x00u);
    EXPECT_EQ(zUInt8(acOut[1]), 0x41u);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_cVal <= 255");
    EXPECT_NE(oExpect[0].m_sFunction.find("zChrWideToAscii"), std::string::npos);
}
