#include "Kernel/zStringPrint.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cwchar>
#include <string>

namespace
{
template <class t_Char>
bool PrintArgList(zUInt& a_uLength, t_Char* a_acBuff, zUInt a_uBuffLength, const t_Char* a_szPrint, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const bool bTruncated = zStrPrint(a_uLength, a_acBuff, a_uBuffLength, a_szPrint, oArgs);
    va_end(oArgs);
    return bTruncated;
}

template <class t_Char>
void CheckedPrintArgList(t_Char* a_acBuff, zUInt a_uBuffLen, const t_Char* a_szPrint, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    zPrintArgList(a_acBuff, a_uBuffLen, a_szPrint, oArgs);
    va_end(oArgs);
}

std::wstring Widen(const std::string& a_sText)
{
    return std::wstring(a_sText.begin(), a_sText.end());
}

struct zSPrintCase
{
    zUInt m_uBuffLength;
    const char* m_szText;
    bool m_bTruncated;
    zUInt m_uLength;
    const char* m_szBuffer;
};

// A text fits with its terminator, or is cut to the buffer length minus one.
const zSPrintCase c_aPrintCases[] = {
    {1, "abc", true, 0, ""}, {4, "abc", false, 3, "abc"},     {4, "abcd", true, 3, "abc"}, {4, "", false, 0, ""},
    {2, "a", false, 1, "a"}, {6, "abcdef", true, 5, "abcde"}, {5, "%%%%", false, 2, "%%"},
};
} // namespace

TEST(StringPrint, CutsTheTextToTheBufferAndSaysSo)
{
    for (const zSPrintCase& rCase : c_aPrintCases)
    {
        SCOPED_TRACE(rCase.m_szText);
        char acBuff[8];
        std::memset(acBuff, 'Z', sizeof(acBuff));
        zUInt uLength = 99;
        EXPECT_EQ(zStrPrint(uLength, acBuff, rCase.m_uBuffLength, rCase.m_szText), rCase.m_bTruncated);
        EXPECT_EQ(uLength, rCase.m_uLength);
        EXPECT_STREQ(acBuff, rCase.m_szBuffer);
        EXPECT_EQ(acBuff[rCase.m_uBuffLength], 'Z'); // nothing written beyond the buffer

        // The argument-list form gives the same buffer and result.
        char acListBuff[8];
        zUInt uListLength = 99;
        EXPECT_EQ(PrintArgList(uListLength, acListBuff, rCase.m_uBuffLength, rCase.m_szText), rCase.m_bTruncated);
        EXPECT_EQ(uListLength, rCase.m_uLength);
        EXPECT_STREQ(acListBuff, rCase.m_szBuffer);

        // The wide forms count 16-bit characters the same way.
        const std::wstring sText = Widen(rCase.m_szText);
        wchar_t acWide[8];
        std::wmemset(acWide, L'Z', 8);
        zUInt uWideLength = 99;
        EXPECT_EQ(zStrPrint(uWideLength, acWide, rCase.m_uBuffLength, sText.c_str()), rCase.m_bTruncated);
        EXPECT_EQ(uWideLength, rCase.m_uLength);
        EXPECT_EQ(std::wstring(acWide), Widen(rCase.m_szBuffer));
        EXPECT_EQ(acWide[rCase.m_uBuffLength], L'Z');
        zUInt uWideListLength = 99;
        EXPECT_EQ(PrintArgList(uWideListLength, acWide, rCase.m_uBuffLength, sText.c_str()), rCase.m_bTruncated);
        EXPECT_EQ(uWideListLength, rCase.m_uLength);
    }
}

TEST(StringPrint, FormatsValues)
{
    char acBuff[17];
    zUInt uLength = 0;
    EXPECT_FALSE(zStrPrint(uLength, acBuff, 17, "%016llx", 0xFEDCBA9876543210ull));
    EXPECT_EQ(uLength, 16u);
    EXPECT_STREQ(acBuff, "fedcba9876543210");
    // A literal 0 is a value, not an argument list.
    EXPECT_FALSE(zStrPrint(uLength, acBuff, 17, "%d|%s|%d", 0, "ab", -7));
    EXPECT_STREQ(acBuff, "0|ab|-7");
    wchar_t acWide[17];
    EXPECT_FALSE(zStrPrint(uLength, acWide, 17, L"%d-%ls", 0, L"wide"));
    EXPECT_EQ(std::wstring(acWide), L"0-wide");
    EXPECT_EQ(uLength, 6u);

    // The form without the written count.
    char acSmall[4];
    EXPECT_TRUE(zStrPrint(acSmall, 4, "%s", "abcdef"));
    EXPECT_STREQ(acSmall, "abc");
    char acDescription[80];
    EXPECT_FALSE(zStrPrint(acDescription, 80, " (build %d)", 19045));
    EXPECT_STREQ(acDescription, " (build 19045)");
}

TEST(StringPrint, AFormatterErrorIsACut)
{
    // A code point the C locale cannot write as narrow text.
    const wchar_t acWide[] = {0x1F600, 0};
    char acBuff[8];
    zUInt uLength = 0;
    EXPECT_TRUE(zStrPrint(uLength, acBuff, 8, "%ls", acWide));
    EXPECT_EQ(uLength, 7u);
    EXPECT_EQ(acBuff[7], 0);
}

TEST(StringPrint, NullBufferAndZeroLengthAreAssertions)
{
    zCExpectAssertions oExpect;
    zUInt uLength = 5;
    EXPECT_TRUE(zStrPrint(uLength, static_cast<char*>(nullptr), 4, "abc"));
    EXPECT_EQ(uLength, 0u);
    char acBuff[2] = {'x', 'y'};
    EXPECT_TRUE(zStrPrint(uLength, acBuff, 0, "abc"));
    EXPECT_EQ(acBuff[0], 'x');
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_acBuff != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uBuffLength > 0");
    EXPECT_EQ(oExpect[1].Operand("a_uBuffLength"), "0");
}

TEST(StringPrint, PrintArgListDemandsThatTheTextFits)
{
    char acBuff[4];
    CheckedPrintArgList(acBuff, 4, "abc");
    EXPECT_STREQ(acBuff, "abc");
    CheckedPrintArgList(acBuff, 4, "%d", 12);
    EXPECT_STREQ(acBuff, "12");
    wchar_t acWide[4];
    CheckedPrintArgList(acWide, 4, L"xyz");
    EXPECT_EQ(std::wstring(acWide), L"xyz");

    zCExpectAssertions oExpect;
    CheckedPrintArgList(acBuff, 4, "abcd");
    EXPECT_STREQ(acBuff, "abc");
    CheckedPrintArgList(acWide, 4, L"abcdef");
    EXPECT_EQ(std::wstring(acWide), L"abc");
    CheckedPrintArgList(acBuff, 4, static_cast<const char*>(nullptr));
    EXPECT_STREQ(acBuff, "");
    CheckedPrintArgList(acBuff, 0, "a");
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "iReturn >= 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "iReturn >= 0");
    EXPECT_EQ(oExpect[2].m_sExpanded, "a_szPrint != 0");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_uBuffLen > 0");
}

TEST(StringPrint, PrintfCodesMatchTheirTypes)
{
    char acBuff[32];
    const auto Print = [&acBuff](const char* a_szCode, auto a_tValue)
    {
        zStrPrint(acBuff, sizeof(acBuff), a_szCode, a_tValue);
        return std::string(acBuff);
    };
    EXPECT_EQ(Print(_zGetPrintfCode<signed char, char>(), static_cast<signed char>(-3)), "-3");
    EXPECT_EQ(Print(_zGetPrintfCode<unsigned char, char>(), static_cast<unsigned char>(250)), "250");
    EXPECT_EQ(Print(_zGetPrintfCode<short, char>(), static_cast<short>(-300)), "-300");
    EXPECT_EQ(Print(_zGetPrintfCode<unsigned short, char>(), static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(Print(_zGetPrintfCode<int, char>(), INT_MIN), "-2147483648");
    EXPECT_EQ(Print(_zGetPrintfCode<unsigned int, char>(), UINT_MAX), "4294967295");
    EXPECT_EQ(Print(_zGetPrintfCode<long, char>(), LONG_MIN), "-9223372036854775808");
    EXPECT_EQ(Print(_zGetPrintfCode<unsigned long, char>(), ULONG_MAX), "18446744073709551615");
    EXPECT_EQ(Print(_zGetPrintfCode<long long, char>(), LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(Print(_zGetPrintfCode<unsigned long long, char>(), ULLONG_MAX), "18446744073709551615");
    EXPECT_EQ(Print(_zGetPrintfCode<const char*, char>(), "text"), "text");
    EXPECT_EQ(Print(_zGetPrintfCode<const wchar_t*, char>(), L"wide"), "wide");

    wchar_t acWide[32];
    zUInt uLength = 0;
    zStrPrint(uLength, acWide, 32, _zGetPrintfCode<int, wchar_t>(), -12);
    EXPECT_EQ(std::wstring(acWide), L"-12");
    zStrPrint(uLength, acWide, 32, _zGetPrintfCode<const wchar_t*, wchar_t>(), L"own");
    EXPECT_EQ(std::wstring(acWide), L"own");
    zStrPrint(uLength, acWide, 32, _zGetPrintfCode<const char*, wchar_t>(), "other");
    EXPECT_EQ(std::wstring(acWide), L"other");
}
