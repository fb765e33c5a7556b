#include "Kernel/zStrScan.h"
#include "Kernel/zStringFormat.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
std::wstring Widen(const std::string& a_sText)
{
    return std::wstring(a_sText.begin(), a_sText.end());
}

template <class T>
struct zSReadCase
{
    const char* m_szText;
    T m_tValue;
    bool m_bSuccess;
};

// Reads every case with the narrow and the wide reader, which must agree.
template <class T, class t_Narrow, class t_Wide>
void CheckReader(const std::vector<zSReadCase<T>>& a_vCases, t_Narrow a_pfNarrow, t_Wide a_pfWide)
{
    for (const zSReadCase<T>& rCase : a_vCases)
    {
        SCOPED_TRACE(rCase.m_szText);
        bool bSuccess = !rCase.m_bSuccess;
        EXPECT_EQ(a_pfNarrow(rCase.m_szText, bSuccess), rCase.m_tValue);
        EXPECT_EQ(bSuccess, rCase.m_bSuccess);
        bSuccess = !rCase.m_bSuccess;
        EXPECT_EQ(a_pfWide(Widen(rCase.m_szText).c_str(), bSuccess), rCase.m_tValue);
        EXPECT_EQ(bSuccess, rCase.m_bSuccess);
    }
}
} // namespace

TEST(StrScan, Int)
{
    CheckReader<zInt32>({{"-2147483648", INT32_MIN, true},
                         {"2147483647", INT32_MAX, true},
                         {"2147483648", INT32_MAX, true}, // limited, still read
                         {"-99999999999999999999", INT32_MIN, true},
                         {"  +42xyz", 42, true},
                         {"", 0, false},
                         {"   ", 0, false},
                         {"-", 0, false},
                         {"abc", 0, false},
                         {"0x10", 0, true}},
                        static_cast<zInt32 (*)(const char*, bool&)>(&zStrToInt),
                        static_cast<zInt32 (*)(const wchar_t*, bool&)>(&zStrToInt));
}

TEST(StrScan, UInt)
{
    CheckReader<zUInt32>({{"4294967295", 4294967295u, true},
                          {"4294967296", 0, false},
                          {"-1", 0, false},
                          {"  12abc", 12, true},
                          {"abc", 0, false},
                          {"12345678901234567890", 0, false}, // range error
                          {"", 0, false},
                          {"0", 0, true}},
                         static_cast<zUInt32 (*)(const char*, bool&)>(&zStrToUInt),
                         static_cast<zUInt32 (*)(const wchar_t*, bool&)>(&zStrToUInt));
}

TEST(StrScan, Int64AndUInt64)
{
    CheckReader<zInt64>({{"9223372036854775807", INT64_MAX, true},
                         {"9223372036854775808", INT64_MAX, false},
                         {"-9223372036854775809", INT64_MIN, false},
                         {"-5 apples", -5, true},
                         {"x", 0, false}},
                        static_cast<zInt64 (*)(const char*, bool&)>(&zStrToInt64),
                        static_cast<zInt64 (*)(const wchar_t*, bool&)>(&zStrToInt64));
    CheckReader<zUInt64>({{"-1", UINT64_MAX, true},
                          {"18446744073709551615", UINT64_MAX, true},
                          {"18446744073709551616", UINT64_MAX, true}, // the range error is not looked at
                          {" 7;", 7, true},
                          {"", 0, false}},
                         static_cast<zUInt64 (*)(const char*, bool&)>(&zStrToUInt64),
                         static_cast<zUInt64 (*)(const wchar_t*, bool&)>(&zStrToUInt64));
}

TEST(StrScan, Float)
{
    CheckReader<float>({{"1.5a", 1.5f, true}, {"-0.25", -0.25f, true}, {"a", 0.0f, false}, {"", 0.0f, false}},
                       static_cast<float (*)(const char*, bool&)>(&zStrToFloat),
                       static_cast<float (*)(const wchar_t*, bool&)>(&zStrToFloat));
    // Infinities fail, a NaN is read.
    const char* const c_aszInfinite[] = {"1e39", "-1e39", "inf", "-Infinity"};
    for (const char* szText : c_aszInfinite)
    {
        bool bSuccess = true;
        EXPECT_TRUE(std::isinf(zStrToFloat(szText, bSuccess))) << szText;
        EXPECT_FALSE(bSuccess) << szText;
        bSuccess = true;
        EXPECT_TRUE(std::isinf(zStrToFloat(Widen(szText).c_str(), bSuccess))) << szText;
        EXPECT_FALSE(bSuccess) << szText;
    }
    bool bSuccess = false;
    EXPECT_TRUE(std::isnan(zStrToFloat("nan", bSuccess)));
    EXPECT_TRUE(bSuccess);
}

TEST(StrScan, PointerReadsBackThePointerText)
{
    void* const pHigh = reinterpret_cast<void*>(zPtrInt(0x00007FFF12345678ll));
    const zCTString<char> sText = zStringFormat("{0}", pHigh);
    EXPECT_STREQ(sText.GetBuffer(), "0x00007FFF12345678");
    const auto Narrow = static_cast<void* (*)(const char*, bool&)>(&zStrToPtr);
    const auto Wide = static_cast<void* (*)(const wchar_t*, bool&)>(&zStrToPtr);
    CheckReader<void*>({{sText.GetBuffer(), pHigh, true},
                        {"0xffffffffffffffff", reinterpret_cast<void*>(zPtrInt(-1)), true},
                        {"0x0000000000000000", nullptr, true},
                        {"1234", nullptr, false}, // the prefix is required
                        {"0x", nullptr, false},
                        {" 0x12", nullptr, false},
                        {"", nullptr, false}},
                       Narrow, Wide);
}

TEST(StrScan, UShortAndHex)
{
    CheckReader<zUInt16>({{"65535", 65535, true}, {" 12 13", 12, true}, {"x", 0, false}, {"", 0, false}},
                         static_cast<zUInt16 (*)(const char*, bool&)>(&zStrToUShort),
                         static_cast<zUInt16 (*)(const wchar_t*, bool&)>(&zStrToUShort));
    CheckReader<zUInt32>({{"ff", 255, true}, {"0xDEADbeef", 0xDEADBEEF, true}, {"g", 0, false}, {"", 0, false}},
                         static_cast<zUInt32 (*)(const char*, bool&)>(&zStrHexToUInt),
                         static_cast<zUInt32 (*)(const wchar_t*, bool&)>(&zStrHexToUInt));
}

TEST(StrScan, ScannerCountsAssignedFields)
{
    struct zSCase
    {
        const char* m_szSrc;
        zInt32 m_iResult;
    };
    const zSCase aCases[] = {{"12 34", 2}, {"12 x", 1}, {"", -1}, {"   ", -1}, {"a", 0}};
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szSrc);
        int iA = 0, iB = 0;
        EXPECT_EQ(zStrScan(rCase.m_szSrc, "%d %d", &iA, &iB), rCase.m_iResult);
        EXPECT_EQ(zStrScan(Widen(rCase.m_szSrc).c_str(), L"%d %d", &iA, &iB), rCase.m_iResult);
    }
    int iA = 0;
    float fB = 0.0f;
    char acName[8] = {};
    EXPECT_EQ(zStrScan("7 2.5 name", "%d %f %7s", &iA, &fB, acName), 3);
    EXPECT_EQ(iA, 7);
    EXPECT_EQ(fB, 2.5f);
    EXPECT_STREQ(acName, "name");
}

TEST(StrScan, NullTextsAreAssertions)
{
    zCExpectAssertions oExpect;
    bool bSuccess = true;
    EXPECT_EQ(zStrToInt(static_cast<const char*>(nullptr), bSuccess), 0);
    EXPECT_FALSE(bSuccess);
    bSuccess = true;
    EXPECT_EQ(zStrToUShort(static_cast<const wchar_t*>(nullptr), bSuccess), 0);
    EXPECT_FALSE(bSuccess);
    int iA = 0;
    EXPECT_EQ(zStrScan(L"1", static_cast<const wchar_t*>(nullptr), &iA), 0);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szBuff != nullptr");
    EXPECT_EQ(oExpect[0].Operand("zSizeT(a_szBuff)"), "0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szSrc != nullptr");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_szPrint != nullptr");
}
