#include "Kernel/zStringFormat.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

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
