#include "Kernel/zCTStr.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zCSz = zCTSz<char>;
using zCWSz = zCTSz<wchar_t>;
} // namespace

TEST(ZeroTerminatedString, ComparisonsAndPrefixes)
{
    const zCSz sText("Hello World");
    EXPECT_TRUE(sText == "Hello World");
    EXPECT_TRUE(sText != zCSz("Hello"));
    EXPECT_TRUE(zCSz("abc") < zCSz("abd"));
    EXPECT_FALSE(zCSz("abc") < zCSz("abc"));
    EXPECT_EQ(sText.Compare("Hello"), 1);
    EXPECT_EQ(sText.CompareInsensitive("HELLO WORLD"), 0);
    EXPECT_TRUE(sText.IsEqualN("Help", 3));
    EXPECT_FALSE(sText.IsEqualN("Help", 4));

    struct zSCase
    {
        bool m_bResult;
        bool m_bExpected;
    };
    const zSCase aCases[] = {
        {sText.StartsWith("Hello"), true},
        {sText.StartsWith(zCTStrLiteral<char>("Hello W")), true},
        {sText.StartsWith("hello"), false},
        {sText.StartsWith(""), true},
        {sText.StartsWithInsensitive("hELLO"), true},
        {sText.StartsWithInsensitive(zCTStrLiteral<char>("HELLO WORLD!")), false},
        {sText.StartsWithInsensitive('h'), true},
        {sText.StartsWithInsensitive('w'), false},
        {zCSz().StartsWithInsensitive('a'), false},
        {zCWSz(L"Wide").StartsWithInsensitive(L'w'), true},
        {zCWSz(L"Wide").StartsWith(L"Wi"), true},
    };
    for (zUInt uIndex = 0; uIndex < zArrayLength(aCases); ++uIndex)
        EXPECT_EQ(aCases[uIndex].m_bResult, aCases[uIndex].m_bExpected) << uIndex;
}

TEST(ZeroTerminatedString, IndexesAndOffsets)
{
    const zCSz sText("abc");
    EXPECT_EQ(sText[2], 'c');
    EXPECT_STREQ((sText + 1).GetBuffer(), "bc");
    EXPECT_STREQ(sText.FindFirst('b').GetBuffer(), "bc");
    EXPECT_EQ(sText.FindFirst('z').GetBuffer(), zGetEmptyBuffer<char>());

    zCExpectAssertions oExpect;
    EXPECT_EQ(sText[3], '\0');
    EXPECT_EQ((sText + 3).GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_TRUE(sText.FindFirst('\0').IsEmpty());
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uIndex < zStrLen(m_szBuffer)");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uOffset < zStrLen(m_szBuffer)");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_cVal != 0");
}

TEST(ZeroTerminatedString, Containment)
{
    const zCSz sText("the FOO and BAR");
    EXPECT_TRUE(sText.ContainsInsensitive('f'));
    EXPECT_FALSE(sText.ContainsInsensitive('z'));
    EXPECT_TRUE(sText.ContainsAllWordsInsensitive("Foo  bar"));
    EXPECT_TRUE(sText.ContainsAllWordsInsensitive(""));
    EXPECT_TRUE(sText.ContainsAllWordsInsensitive("  "));
    EXPECT_TRUE(sText.ContainsAllWordsInsensitive(" and "));
    EXPECT_FALSE(zCSz("the foo").ContainsAllWordsInsensitive("Foo  bar"));
    EXPECT_FALSE(sText.ContainsAllWordsInsensitive("foo baz"));
    EXPECT_TRUE(zCWSz(L"Wide Text").ContainsAllWordsInsensitive(L"text wide"));

    EXPECT_TRUE(zCSz("----").ContainsOnly('-'));
    EXPECT_TRUE(zCSz("").ContainsOnly('-'));
    EXPECT_FALSE(zCSz("--+-").ContainsOnly('-'));

    EXPECT_TRUE(zCSz("plain ASCII ~").IsLatinPrintable());
    EXPECT_TRUE(zCSz("").IsLatinPrintable());
    EXPECT_EQ(zCSz("word").FindFirstNonLatinPrintable(), zCt::uMax);
    EXPECT_EQ(zCSz("a\tb").FindFirstNonLatinPrintable(), 1u);
    EXPECT_EQ(zCSz("ab\xE9").FindFirstNonLatinPrintable(), 2u);
    EXPECT_FALSE(zCSz("\x7F").IsLatinPrintable());
}

TEST(ZeroTerminatedString, FindFirstSplitEqual)
{
    const zCSz sText("a_bc_d");
    struct zSCase
    {
        const char* m_szValue;
        const char* m_szExpected; // null: the empty wrapper
    };
    const zSCase aCases[] = {{"bc", "bc_d"},  {"b", nullptr}, {"d", "d"},       {"a_bc", nullptr},
                             {"a", "a_bc_d"}, {"", nullptr},  {"bc_d", nullptr}};
    for (const zSCase& rCase : aCases)
    {
        const zCSz sFound = sText.FindFirstSplitEqual(rCase.m_szValue, '_');
        if (rCase.m_szExpected == nullptr)
            EXPECT_EQ(sFound.GetBuffer(), zGetEmptyBuffer<char>()) << rCase.m_szValue;
        else
            EXPECT_STREQ(sFound.GetBuffer(), rCase.m_szExpected) << rCase.m_szValue;
    }
    // An empty token matches the empty value.
    EXPECT_STREQ(zCSz("a__b").FindFirstSplitEqual("", '_').GetBuffer(), "_b");

    zCExpectAssertions oExpect;
    EXPECT_TRUE(sText.FindFirstSplitEqual(nullptr, '_').IsEmpty());
    EXPECT_TRUE(sText.FindFirstSplitEqual("a", '\0').IsEmpty());
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szVal != nullptr");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_cSeparator != 0");
}

TEST(ZeroTerminatedString, Scans)
{
    bool bSuccess = false;
    EXPECT_EQ(zCSz("1f").ScanHexaUInt(bSuccess), 31u);
    EXPECT_TRUE(bSuccess);
    EXPECT_EQ(zCSz("zz").ScanHexaUInt(bSuccess), 0u);
    EXPECT_FALSE(bSuccess);
    EXPECT_EQ(zCSz("ffffffff").ScanHexaInt(), -1);
    EXPECT_EQ(zCSz("-42").ScanInt(), -42);
    EXPECT_EQ(zCSz("42").ScanUInt(), 42u);
    EXPECT_FLOAT_EQ(zCSz("1.5").ScanFloat(), 1.5f);
    EXPECT_EQ(zCSz("0x0000000000001234").ScanPtr(), reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(zCWSz(L"7f").ScanHexaUInt(), 127u);
    int iFirst = 0, iSecond = 0;
    EXPECT_EQ(zCSz("3 4").Scan("%d %d", &iFirst, &iSecond), 2);
    EXPECT_EQ(iFirst + iSecond, 7);

    zCExpectAssertions oExpect;
    EXPECT_EQ(zCSz("zz").ScanHexaUInt(), 0u);
    EXPECT_EQ(zCSz("12abc").ScanInt(), 12);
    EXPECT_EQ(zCSz("-1").ScanUInt(), 0u);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "bSuccess");
    EXPECT_EQ(oExpect[1].m_sWritten, "bSuccess");
}
