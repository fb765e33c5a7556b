#include "Kernel/zStringFormat.h"
#include "Kernel/zIInfoFeed.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace
{
template <class... t_Args>
std::string Format(const char* a_szFormat, const t_Args&... a_rArgs)
{
    zCTString<char> sOut;
    zStringFormat(sOut, a_szFormat, a_rArgs...);
    return sOut.GetBuffer();
}
} // namespace

TEST(StringFormat, PlaceholdersPickTheirArguments)
{
    const char a = 'a', b = 'b', c = 'c';
    struct zSCase
    {
        std::string m_sResult;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {Format("", a), ""},
        {Format("plain text", a), "plain text"},
        {Format("{1}{0}", a, b), "ba"},
        {Format("{} {0} {}", a, b, c), "a a c"}, // sequential by position
        {Format("{:}", a), "a"},                 // empty code
        {Format("{12}", a), "{12}"},             // malformed ones stay literal
        {Format("{x}", a), "{x}"},
        {Format("{ }", a), "{ }"},
        {Format("{0", a), "{0"},
        {Format("{:x", a), "{:x"},
        {Format("{", a), "{"},
        {Format("}", a), "}"},
        {Format("{{}", a), "{a"},
        {Format("{0:abcdef}", a), "{0:abcdef}"}, // a six-character code
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(rCase.m_sResult, rCase.m_szExpected);
}

TEST(StringFormat, KernelTypes)
{
    const zUInt16 u16 = 255;
    const int iMinus = -5;
    const zInt8 i8 = 10;
    const void* pNull = nullptr;
    EXPECT_EQ(Format("{0}|{0:x}", u16), "255|00ff");
    EXPECT_EQ(Format("{0}|{0:x}", iMinus), "-5|fffffffb");
    EXPECT_EQ(Format("{0:x}", i8), "0a");
    EXPECT_EQ(Format("{0}", zUInt64(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(Format("{0:%04d}", 42), "0042");
    EXPECT_EQ(Format("{0}", pNull), "0x0000000000000000");
    EXPECT_EQ(Format("{0}|{0:x}|{0:b}|{0:lo}", true), "true|01|1|true");
    EXPECT_EQ(Format("{0}|{0:f}|{0:%.2f}|{0:zz}", 0.5f), "0.5|0.5|0.50|");
    EXPECT_EQ(Format("{0}|{0:fU}|{0:u}", "abc"), "abc|'ABC'|abc");
    const char* szNull = nullptr;
    EXPECT_EQ(Format("{0}|{0:u}|{0:f}", szNull), "NULL|null|'NULL'");
    EXPECT_EQ(Format("[{0}]", zCTStrLiteral<char>("view")), "[view]");
    EXPECT_EQ(Format("{0:s}|{1:s}|{2:s}|{3:s}", 1023, 1024, 1025, 1048576), "1023B|1KB|1.0001KB|1MB");
}

TEST(StringFormat, AppendsAndChecksTheArgumentCount)
{
    zCTString<char> sOut("keep:");
    const int iOne = 1;
    zCExpectAssertions oExpect;
    zStringFormat(sOut, "{0} {1}", iOne);
    EXPECT_STREQ(sOut.GetBuffer(), "keep:1 ");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uArgIndex < a_uArgsCount");
    EXPECT_EQ(oExpect[0].Operand("uArgIndex"), "1");
    EXPECT_EQ(oExpect[0].Operand("a_uArgsCount"), "1");
}

TEST(StringFormat, WideOutput)
{
    zCTString<wchar_t> sOut;
    zStringFormat(sOut, L"{0}-{1}-{2}", 12, "ab", L'c');
    EXPECT_EQ(std::wstring(sOut.GetBuffer()), L"12-ab-c");
}

TEST(StringFormat, FixedArgumentFrontEnds)
{
    const zCTStr<char> sRoot = zCTStrLiteral<char>("HKEY_LOCAL_MACHINE");
    const char* szPath = "Software\\Krumbs";
    const char* szName = "Volume";
    const zCTStr<char> sValue = zCTStrLiteral<char>("7");
    EXPECT_EQ(Format("Error reading key {0} {1} with name \"{2}\"", sRoot, szPath, szName),
              "Error reading key HKEY_LOCAL_MACHINE Software\\Krumbs with name \"Volume\"");
    EXPECT_EQ(Format("Error writing key {0} {1} with name \"{2}\" and value \"{3}\"", sRoot, szPath, szName, sValue),
              "Error writing key HKEY_LOCAL_MACHINE Software\\Krumbs with name \"Volume\" and value \"7\"");
    EXPECT_EQ(Format("Error creating registry key {0} {1}", sRoot, szPath),
              "Error creating registry key HKEY_LOCAL_MACHINE Software\\Krumbs");
    const char cChar = '*';
    const unsigned int uIndex = 4;
    const zCTStr<char> sFilePath = zCTStrLiteral<char>("Data\\a*b.ot");
    const zCTString<char> sMessage =
        zStringFormat("Unsafe character '{}'has been found at index {} in file path '{}'", cChar, uIndex, sFilePath);
    EXPECT_STREQ(sMessage.GetBuffer(), "Unsafe character '*'has been found at index 4 in file path 'Data\\a*b.ot'");

    const void* pPointer = reinterpret_cast<const void*>(zPtrInt(0xABCDEF));
    const zCTString<char> sPointer = zStringFormat("{0}", pPointer);
    EXPECT_STREQ(sPointer.GetBuffer(), "0x0000000000ABCDEF");
    const wchar_t* szWide = L"wide";
    EXPECT_EQ(Format("{0}", szWide), "wide");
}

TEST(StringFormat, DefaultParameterAndFixedEntries)
{
    zCTTextTypeFormatParam<char>& rDefault = zCTTextTypeFormatParam<char>::GetDefault();
    EXPECT_EQ(rDefault.m_uType, 0u);
    EXPECT_EQ(rDefault.m_rsCode.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(rDefault.m_rsCode.GetLengthWord(), 0xC0000000u);
    EXPECT_EQ(zCTTextTypeFormatParam<wchar_t>::GetDefault().m_rsCode.GetLengthWord(), 0xC0000000u);

    // A formatter given the default parameter writes its type's default text.
    zCTString<char> sOut;
    const long lValue = -12;
    _zStringFormatInteger<long, char>(&lValue, sOut, rDefault);
    const float fValue = 0.25f;
    _zStringFormatFloat<char>(&fValue, sOut, rDefault);
    EXPECT_STREQ(sOut.GetBuffer(), "-120.25");

    // The unsigned entries ignore the placeholder's code.
    const zUInt32 u32Value = 0xFFFFFFFFu;
    const void* apArgs[1] = {&u32Value};
    const zTStringFormatFunc<char> apfNarrow[1] = {&_zStringFormatUInt32AsUnsigned<char>};
    zCTString<char> sNarrow;
    __zStringBlindFormat<char, char>(sNarrow, "{0:x}|{0:%d}", apArgs, apfNarrow, 1, zCBoolNotifyCall::GetEmpty());
    EXPECT_STREQ(sNarrow.GetBuffer(), "4294967295|4294967295");
    const zTStringFormatFunc<wchar_t> apfWide[1] = {&_zStringFormatUInt32AsUnsigned<wchar_t>};
    zCTString<wchar_t> sWide;
    __zStringBlindFormat<wchar_t, wchar_t>(sWide, L"[{0:x}]", apArgs, apfWide, 1, zCBoolNotifyCall::GetEmpty());
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"[4294967295]");

    zCTString<wchar_t> sText(L"n=");
    EXPECT_EQ(&zAddUInt64Text(sText, 18446744073709551615ull), &sText);
    EXPECT_EQ(std::wstring(sText.GetBuffer()), L"n=18446744073709551615");
}

namespace
{
// A type whose format function shows the code it was given.
struct zSCodeEcho
{
};
template <class t_Char>
void _FormatCodeEcho(const void*, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    a_rsOut += t_Char('[');
    a_rsOut += a_rParam.As<zCTTextTypeFormatParam<t_Char>>().m_rsCode;
    a_rsOut += t_Char(']');
}

std::wstring FormatWide(const wchar_t* a_szFormat, int a_iArg)
{
    zCTString<wchar_t> sOut;
    zStringFormat(sOut, a_szFormat, a_iArg);
    return sOut.GetBuffer();
}

// Formats one value through its format function with the given code.
template <class T>
std::string FormatWithCode(const T& a_rtValue, const char* a_szCode)
{
    zCTString<char> sOut;
    const zCTStr<char> sCode(a_szCode);
    zCTTextTypeFormatParam<char> oParam(sCode);
    zGetStringFormatFunc<char, T>()(&a_rtValue, sOut, oParam);
    return sOut.GetBuffer();
}

std::vector<int> g_viNotified;
void _Notify(bool a_bBefore)
{
    g_viNotified.push_back(a_bBefore ? 1 : 0);
}
} // namespace

template <class t_Char>
struct zSTStringFormat<zSCodeEcho, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_FormatCodeEcho<t_Char>;
};

TEST(StringFormat, CodesReachTheFormatFunction)
{
    const zSCodeEcho oEcho;
    EXPECT_EQ(Format("{0}|{0:}|{0:abcde}|{0:x}", oEcho), "[]|[]|[abcde]|[x]");
    EXPECT_EQ(Format("{:}{:x}", oEcho, oEcho), "[][x]");
    EXPECT_EQ(Format("{0:abcdef}{0:a}b}", oEcho), "{0:abcdef}[a]b}");
    EXPECT_EQ(FormatWide(L"{0}-{0:x}-{1", 255), L"255-000000ff-{1");
    EXPECT_EQ(FormatWide(L"{{}}", 7), L"{7}");
}

TEST(StringFormat, BlindFormatterChecksItsArrays)
{
    const int iValue = 1;
    const void* apArgs[2] = {&iValue, nullptr};
    zTStringFormatFunc<char> apfFormat[2] = {zGetStringFormatFunc<char, int>(), nullptr};
    zCTString<char> sOut("kept");
    zCExpectAssertions oExpect;
    __zStringBlindFormat<char, char>(sOut, "{0}", apArgs, nullptr, 1, zCBoolNotifyCall::GetEmpty());
    __zStringBlindFormat<char, char>(sOut, "{0}", nullptr, apfFormat, 1, zCBoolNotifyCall::GetEmpty());
    __zStringBlindFormat<char, char>(sOut, "{0}{1}", apArgs, apfFormat, 2, zCBoolNotifyCall::GetEmpty());
    EXPECT_STREQ(sOut.GetBuffer(), "kept");
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zCPtr(a_apfFormat) != nullptr");
    EXPECT_EQ(oExpect[0].Operand("zSizeT(zCPtr(a_apfFormat))"), "0");
    EXPECT_NE(oExpect[0].m_sFunction.find("__zStringBlindFormat"), std::string::npos);
    EXPECT_EQ(oExpect[1].m_sWritten, "a_apArgs != nullptr");
    EXPECT_EQ(oExpect[1].Operand("zSizeT(a_apArgs)"), "0");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_apfFormat[i] != NULL");
    EXPECT_EQ(oExpect[2].m_sExpanded, "a_apfFormat[i] != 0");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_apArgs[i] != nullptr");
    EXPECT_EQ(oExpect[3].Operand("zSizeT(a_apArgs[i])"), "0");

    oExpect.Clear();
    zStringFormat(sOut, "{3}", iValue);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(uArgIndex) < (a_uArgsCount)");
    EXPECT_EQ(oExpect[0].Operand("uArgIndex"), "3");
    EXPECT_NE(oExpect[0].m_sFunction.find("__zStringBlindFormat"), std::string::npos);
    EXPECT_STREQ(sOut.GetBuffer(), "kept");

    oExpect.Clear();
    zUInt uLength = 9;
    char acCode[6];
    EXPECT_EQ((__zStringFormatGetCode<char, char>(nullptr, acCode, uLength)), nullptr);
    EXPECT_EQ(uLength, 0u);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szFormat != NULL");
}

TEST(StringFormat, NotificationAroundEachArgument)
{
    g_viNotified.clear();
    const int iValue = 5;
    const void* apArgs[1] = {&iValue};
    const zTStringFormatFunc<char> apfFormat[1] = {zGetStringFormatFunc<char, int>()};
    zCTString<char> sOut;
    __zStringBlindFormat<char, char>(sOut, "{0}+{0}=", apArgs, apfFormat, 1, zCBoolNotifyCall::FromFunction(&_Notify));
    EXPECT_STREQ(sOut.GetBuffer(), "5+5=");
    EXPECT_EQ(g_viNotified, (std::vector<int>{1, 0, 1, 0}));
}

TEST(StringFormat, ArgumentSets)
{
    const int iValue = 42;
    const char* szName = "name";
    zCStringBlindFormatArgsSet oSet;
    EXPECT_EQ(oSet.GetArgsCount(), 0u);
    oSet.AddArgument(iValue);
    oSet.AddArgument(szName);
    EXPECT_EQ(oSet.GetArgument(1), static_cast<const void*>(&szName));
    EXPECT_EQ(oSet.GetFormatFunc(0), (zGetStringFormatFunc<char, int>()));
    zCTString<char> sOut;
    zStringBlindFormat(oSet, sOut, "{1}={0:x}");
    EXPECT_STREQ(sOut.GetBuffer(), "name=0000002a");
    const zCStringBlindFormatArgsSet oCopy = oSet;
    oCopy.FormatArg(0, sOut, zCTTextTypeFormatParam<char>::GetDefault());
    EXPECT_STREQ(sOut.GetBuffer(), "name=0000002a42");

    zCExpectAssertions oExpect;
    oSet.FormatArg(2, sOut, zCTTextTypeFormatParam<char>::GetDefault());
    oSet.GetArgument(7);
    oSet.m_apfFormat[1] = nullptr;
    oSet.FormatArg(1, sOut, zCTTextTypeFormatParam<char>::GetDefault());
    oSet.m_uArgsCount = 9;
    zStringBlindFormat(oSet, sOut, "{8}");
    EXPECT_STREQ(sOut.GetBuffer(), "name=0000002a42");
    ASSERT_GE(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uArgIndex < m_uArgsCount");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uIndex < m_uArgsCount");
    EXPECT_EQ(oExpect[2].m_sWritten, "pfFormat != NULL");
    // A count beyond the seven slots is cut to them; the empty slots are refused.
    EXPECT_EQ(oExpect[3].m_sWritten, "uArgsCount <= c_uStringFormatArgsMax");
    EXPECT_EQ(oExpect[4].m_sWritten, "a_apfFormat[i] != NULL");
}

TEST(StringFormat, IntegerRules)
{
    struct zSCase
    {
        std::string m_sResult;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {FormatWithCode(zUInt16(255), "x"), "00ff"},
        {FormatWithCode(zInt32(-1), "x"), "ffffffff"},
        {FormatWithCode(zInt8(10), "x"), "0a"},
        {FormatWithCode(zInt64(-1), "ax"), "ffffffffffffffff"},
        {FormatWithCode(-5, ""), "-5"},
        {FormatWithCode(zInt64(-9223372036854775807ll - 1), ""), "-9223372036854775808"},
        {FormatWithCode(zUInt8(200), ""), "200"},
        {FormatWithCode(zInt16(-300), "q"), "-300"}, // an unknown code: the default
        {FormatWithCode(42, "%04d"), "0042"},
        {FormatWithCode(zUInt64(1) << 40, "%llx"), "10000000000"},
        {FormatWithCode(zUInt32(1536), "s"), "1.0512KB"},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(rCase.m_sResult, rCase.m_szExpected);
    zCExpectAssertions oExpect;
    EXPECT_EQ(FormatWithCode(0, "s"), "0B");
    // A signed value is widened with its sign.
    EXPECT_EQ(FormatWithCode(zInt8(-1), "s"), "17179869183.1023GB");
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rtValue > 0");
}

TEST(StringFormat, ByteCounts)
{
    struct zSCase
    {
        zUInt64 m_u64Value;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{0, "0B"},
                             {512, "512B"},
                             {1023, "1023B"},
                             {1024, "1KB"},
                             {1025, "1.0001KB"},
                             {1536, "1.0512KB"},
                             {1048575, "1023.1023KB"},
                             {1048576, "1MB"},
                             {(1ull << 30) + (1ull << 20), "1.0001GB"},
                             {5ull << 40, "5120GB"}};
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sOut;
        zFormatMemorySize(rCase.m_u64Value, sOut);
        EXPECT_STREQ(sOut.GetBuffer(), rCase.m_szExpected);
        zCTString<wchar_t> sWide;
        zFormatMemorySize(rCase.m_u64Value, sWide);
        EXPECT_EQ(std::wstring(sWide.GetBuffer()),
                  std::wstring(rCase.m_szExpected, rCase.m_szExpected + std::strlen(rCase.m_szExpected)));
    }
}

TEST(StringFormat, FloatRules)
{
    struct zSCase
    {
        double m_dValue;
        const char* m_szCode;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {0.5, "", "0.5"},
        {0.5, "f", "0.5"},
        {0.5, "%.2f", "0.50"},
        {0.5, "zz", ""},
        {0.5, "a", "0x1p-1"},
        {123456789.0, "", "1.23457e+08"},
        {1e10, "", "1e+10"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1e-05"},
        {-0.0, "", "-0"},
        {0.0, "", "0"},
        {999999.5, "", "1e+06"},
        {999999.4, "", "999999"},
        {100000.0, "", "100000"},
        {1234565.0, "", "1.23456e+06"},
        {1.0 / 3, "", "0.333333"},
        {-2.5e-300, "", "-2.5e-300"},
        {1e300 * 1e10, "", "inf"},
        {-1.5, "", "-1.5"},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(FormatWithCode(rCase.m_dValue, rCase.m_szCode), rCase.m_szExpected) << rCase.m_dValue;
        char acExpected[64];
        std::snprintf(acExpected, sizeof(acExpected), "%g", float(rCase.m_dValue));
        if (rCase.m_szCode[0] == 0)
        {
            EXPECT_EQ(FormatWithCode(float(rCase.m_dValue), ""), acExpected);
        }
    }
    zCTString<wchar_t> sWide;
    zStringFormat(sWide, L"{0}|{0:%.1f}", 2.25f);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"2.25|2.2");
}

TEST(StringFormat, BoolAndCharacterRules)
{
    struct zSCase
    {
        bool m_bValue;
        const char* m_szCode;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{true, "", "true"}, {false, "", "false"},  {true, "l", "true"}, {false, "x", "00"},
                             {true, "x", "01"},  {true, "b", "1"},      {false, "q", "0"},   {false, "ll", "false"},
                             {true, "%d", "1"},  {false, "%03d", "000"}};
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(FormatWithCode(rCase.m_bValue, rCase.m_szCode), rCase.m_szExpected) << rCase.m_szCode;
    EXPECT_EQ(FormatWithCode('c', "U"), "c");
    EXPECT_EQ(FormatWithCode(L'\u00e9', ""), "?");
    zCTString<wchar_t> sWide;
    zStringFormat(sWide, L"{0}{1}", char(0xE9), L'\u0416');
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"\u00e9\u0416");
}

TEST(StringFormat, TextRules)
{
    const char* szText = "abc";
    const char* szNull = nullptr;
    const wchar_t* szWide = L"Wide \u00e9";
    const zCTStr<char> sView("View", 2, 0, 1); // "Vi", shorter than its text
    struct zSCase
    {
        std::string m_sResult;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {FormatWithCode(szText, "fU"), "'ABC'"},  {FormatWithCode(szNull, "u"), "null"},
        {FormatWithCode(szNull, "U"), "NULL"},    {FormatWithCode(szNull, "f"), "'NULL'"},
        {FormatWithCode(szNull, "Uu"), "NULL"},   {FormatWithCode(szText, "%5s"), "  abc"},
        {FormatWithCode(szWide, ""), "Wide ?"},   {FormatWithCode(szWide, "U"), "WIDE \xE9"},
        {FormatWithCode(szWide, "%s"), "Wide ?"}, {FormatWithCode(sView, ""), "Vi"},
        {FormatWithCode(sView, "fu"), "'vi'"},    {FormatWithCode(sView, "%3s"), " Vi"},
        {FormatWithCode(szText, "z"), "abc"},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(rCase.m_sResult, rCase.m_szExpected);

    zCTString<wchar_t> sWide;
    zStringFormat(sWide, L"{0:U}|{1:f}|{2}", "abc", zCTStrLiteral<char>("lit"), zCTStrLiteral<wchar_t>(L"w"));
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"ABC|'lit'|w");
    // A printf code in wide output reads the text in its own width.
    sWide.Clear();
    const wchar_t* szWideText = L"\u0416b";
    zStringFormat(sWide, L"[{0:%4s}][{1:%-3s}][{2:%ls}]", szWideText, "cd", zCTStrLiteral<wchar_t>(L"v"));
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"[  \u0416b][cd ][v]");

    zCTString<char> sOut;
    zStringFormatText("abcdef", 6, sOut, zCTTextTypeFormatParam<char>::GetDefault());
    const zCTStr<char> sUpper("U");
    zCTTextTypeFormatParam<char> oUpper(sUpper);
    zStringFormatText(L"wide", 4, sOut, oUpper);
    EXPECT_STREQ(sOut.GetBuffer(), "abcdefWIDE");

    zCExpectAssertions oExpect;
    EXPECT_EQ(FormatWithCode(szNull, "%s"), "(null)");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(a_rValue != 0) || (rTextParam.m_rsCode.Contains('s') == false)");
}

TEST(StringFormat, PointersAndEnumerationValues)
{
    const void* pNull = nullptr;
    EXPECT_EQ(FormatWithCode(pNull, ""), "0x0000000000000000");
    const void* pValue = reinterpret_cast<const void*>(zPtrInt(0x12345678ABCDull));
    EXPECT_EQ(FormatWithCode(pValue, ""), "0x000012345678ABCD");
    EXPECT_EQ(FormatWithCode(pValue, "%p"), "0x12345678abcd");

    zCTString<char> sOut;
    _zStringFormatEnumValue(9, 9, zCTStrLiteral<char>("Last"), sOut, zCTTextTypeFormatParam<char>::GetDefault());
    _zStringFormatEnumValue(9, 3, zCTStrLiteral<char>("Three"), sOut, zCTTextTypeFormatParam<char>::GetDefault());
    EXPECT_STREQ(sOut.GetBuffer(), "_Count(9)Three(3)");
    zCTString<wchar_t> sWide;
    _zStringFormatEnumValue(2, 0, zCTStrLiteral<char>("Zero"), sWide, zCTTextTypeFormatParam<wchar_t>::GetDefault());
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"Zero(0)");
    zCExpectAssertions oExpect;
    sOut.Clear();
    _zStringFormatEnumValue(9, 12, zCTStrLiteral<char>("Bad"), sOut, zCTTextTypeFormatParam<char>::GetDefault());
    EXPECT_STREQ(sOut.GetBuffer(), "Bad(12)");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal <= a_uCount");
    EXPECT_EQ(oExpect[0].Operand("a_uVal"), "12");
}

TEST(StringFormat, TextParameters)
{
    EXPECT_EQ(&zCTTextTypeFormatParam<char>::GetDefault(), &zCTTextTypeFormatParam<char>::GetDefault());
    const zCTStr<char> sCode("ixn");
    const zCTTextTypeFormatParam<char> oParam(sCode);
    EXPECT_TRUE(oParam.HasCodeName());
    EXPECT_FALSE(oParam.HasCodeLabel());
    EXPECT_TRUE(oParam.HasCodeNameOrLabel());
    EXPECT_TRUE(oParam.HasCodeId());
    EXPECT_TRUE(oParam.HasCodeAddress());
    EXPECT_FALSE(zCTTextTypeFormatParam<char>::GetDefault().HasCodeNameOrLabel());

    // A parameter of another kind: the check, then the default code.
    zITypeFormatParam oOther(1);
    const int iValue = 255;
    zCTString<char> sOut;
    zCExpectAssertions oExpect;
    _zStringFormatInteger<int, char>(&iValue, sOut, oOther);
    EXPECT_STREQ(sOut.GetBuffer(), "255");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_uType == t_Param::Type");
}

TEST(StringFormat, CustomFormatsAreListed)
{
    zICustomTextTypeFormat oCustom;
    zCTTextTypeFormatParam<char>::RegisterCustomUInt(oCustom);
    EXPECT_TRUE(zCTTextTypeFormatParam<char>::UnregisterCustomUInt(oCustom));
    EXPECT_FALSE(zCTTextTypeFormatParam<char>::UnregisterCustomUInt(oCustom));
    zCTTextTypeFormatParam<wchar_t>::RegisterCustomUInt(oCustom);
    zCExpectAssertions oExpect;
    zCTTextTypeFormatParam<char>::RegisterCustomUInt(oCustom);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "g_vpCustomUIntTextTypeFormats.Find(&a_rCustom) == false");
    // Listed twice: removed one at a time.
    EXPECT_TRUE(zCTTextTypeFormatParam<char>::UnregisterCustomUInt(oCustom));
    EXPECT_TRUE(zCTTextTypeFormatParam<wchar_t>::UnregisterCustomUInt(oCustom));
    EXPECT_FALSE(zCTTextTypeFormatParam<char>::UnregisterCustomUInt(oCustom));
}

TEST(StringFormat, DurationsAndDates)
{
    struct zSCase
    {
        zInt64 m_i64Seconds;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{0, "0s"},
                             {60, "60s"},
                             {61, "1mn, 1s"},
                             {3600, "60mn, 0s"},
                             {3601, "1h, 1s"},
                             {86400, "24h, 0s"},
                             {86401, "1d, 1s"},
                             {90061, "1d, 1h, 1mn, 1s"},
                             {200000, "2d, 7h, 33mn, 20s"}};
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sOut;
        zFormatDuration(rCase.m_i64Seconds, sOut);
        EXPECT_STREQ(sOut.GetBuffer(), rCase.m_szExpected) << rCase.m_i64Seconds;
    }
    zCTString<char> sDiff("took ");
    zFormatDateTimeDiff(1000, 1000, sDiff);
    zFormatDateTimeDiff(1000, 1061, sDiff);
    EXPECT_STREQ(sDiff.GetBuffer(), "took 0s1mn, 1s");

    const zInt64 tNow = zGetDateTime();
    EXPECT_NEAR(double(tNow), double(std::time(nullptr)), 2.0);
    const std::time_t tTime = 86400 * 365;
    std::tm oLocal;
    localtime_r(&tTime, &oLocal);
    char acExpected[256];
    std::strftime(acExpected, sizeof(acExpected), "%a %d/%m/%Y %H:%M:%S", &oLocal);
    zCTString<char> sDate("at ");
    zFormatDateTime(tTime, sDate);
    EXPECT_EQ(std::string(sDate.GetBuffer()), std::string("at ") + acExpected);
    zCTString<char> sYear;
    zFormatDateTime(tTime, sYear, "%Y");
    EXPECT_STREQ(sYear.GetBuffer(), "1971");
    const std::string sTooLong(200, 'x');
    zFormatDateTime(tTime, sYear, (sTooLong + "%c" + sTooLong).c_str());
    EXPECT_STREQ(sYear.GetBuffer(), "1971");

    zCExpectAssertions oExpect;
    zCTString<char> sNegative;
    zFormatDateTimeDiff(10, 9, sNegative);
    EXPECT_STREQ(sNegative.GetBuffer(), "4294967295s");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_tTimeTo >= a_tTimeFrom");
}

TEST(StringFormat, InformationFeedLines)
{
    zCTString<char> sReport("report\n");
    zCStringInfoFeedParam oParam(sReport);
    zCStringInfoFeedParam oShared(oParam);
    zIInfoFeedParam& rParam = oShared;
    rParam.AddString(zCTStrLiteral<char>("Path"), zCTStrLiteral<char>("it's here"));
    rParam.AddValue(zCTStrLiteral<char>("Memory"), zCTStrLiteral<char>("12 MB"));
    EXPECT_STREQ(sReport.GetBuffer(), "report\n * Path : 'it's here'\n * Memory : 12 MB\n");
}
