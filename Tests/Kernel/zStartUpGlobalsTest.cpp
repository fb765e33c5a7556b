#include "Kernel/zApplication.h"
#include "Kernel/zCAssertSkipEntry.h"
#include "Kernel/zCTimer2.h"
#include "Kernel/zClampTo255.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLocal.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zUnits.h"
#include "Kernel/zWindows.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
std::string _Str(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

// Restores the version label parts the build information changes.
class BuildInfo : public ::testing::Test
{
protected:
    void TearDown() override
    {
        zPlatform::SetProductName(zCTStrLiteral<char>("Dev"));
        zPlatform::SetVersionNumber(0);
        zPlatform::SetBranch(zCTStr<char>());
        zPlatform::SetBuildNumber(0);
    }
};
} // namespace

TEST(StartUpGlobals, ClampTableClampsEveryOffsetToAByte)
{
    EXPECT_EQ(g_pClampTo255, g_aClampTo255 + 384);
    const struct
    {
        zInt m_iOffset;
        zUInt8 m_u8Expected;
    } aCases[] = {{-384, 0}, {-1, 0}, {0, 0}, {200, 200}, {255, 255}, {256, 255}, {639, 255}};
    for (const auto& rCase : aCases)
        EXPECT_EQ(g_pClampTo255[rCase.m_iOffset], rCase.m_u8Expected) << rCase.m_iOffset;
    for (zInt iOffset = -384; iOffset < 640; ++iOffset)
        ASSERT_EQ(g_pClampTo255[iOffset], zUInt8(iOffset < 0 ? 0 : (iOffset > 255 ? 255 : iOffset)));
}

TEST(StartUpGlobals, DeviceChangeSignalCallsItsListenersWithBothParameters)
{
    EXPECT_EQ(g_oDeviceChangeSignal.m_vCalls.GetLength(), 0u);
    zUInt64 u64Sum = 0;
    auto oAdd = [&u64Sum](zUInt64 a_u64Param, zInt64 a_i64Param) { u64Sum += a_u64Param + zUInt64(a_i64Param); };
    auto oDouble = [&u64Sum](zUInt64, zInt64) { u64Sum *= 2; };
    const auto oAddCall = zCTCall2<zUInt64, zInt64, void>::FromFunctor(oAdd);
    const auto oDoubleCall = zCTCall2<zUInt64, zInt64, void>::FromFunctor(oDouble);
    g_oDeviceChangeSignal.Add(oAddCall);
    g_oDeviceChangeSignal.Add(oDoubleCall);
    g_oDeviceChangeSignal.Call(0x8000, 3);
    EXPECT_EQ(u64Sum, 2u * 0x8003u);
    g_oDeviceChangeSignal.Remove(oDoubleCall);
    g_oDeviceChangeSignal.Call(1, 1);
    EXPECT_EQ(u64Sum, 2u * 0x8003u + 2u);
    g_oDeviceChangeSignal.Remove(oAddCall);
    EXPECT_EQ(g_oDeviceChangeSignal.m_vCalls.GetLength(), 0u);
}

TEST(StartUpGlobals, SkipEntryMatchesFilePathsWithoutCaseAtItsLine)
{
    const zCAssertParam oRender("x", "x", zCCodeRef("f", "Src/Common/RENDER/zCView.cpp", 13));
    zCAssertSkipEntry oEntry;
    oEntry.m_sText = zCTStrLiteral<char>("render");
    oEntry.m_iLine = -1;
    EXPECT_TRUE(oEntry.Matches(oRender));
    oEntry.m_iLine = 12;
    EXPECT_FALSE(oEntry.Matches(oRender));
    oEntry.m_iLine = 13;
    EXPECT_TRUE(oEntry.Matches(oRender));
    oEntry.m_sText = zCTStrLiteral<char>("physics");
    EXPECT_FALSE(oEntry.Matches(oRender));
    oEntry.m_sText = zCTStr<char>();
    EXPECT_FALSE(oEntry.Matches(oRender)); // an empty text skips nothing
}

TEST_F(BuildInfo, LinesWithTheKeysSetTheVersionLabel)
{
    zPlatform::ReadBuildInfo(zCTStrLiteral<char>("Z_BUILD_LABEL Krumbs  \r\n"
                                                 "Z_BUILD_CODE_VERSION 1234\n"
                                                 "Z_BUILD_JOB_NAME nightly \n"
                                                 "Z_BUILD_JOB_NUMBER 56\n"
                                                 "Z_BUILD_OTHER 9\n"
                                                 "Z_BUILD_LABELS x"),
                             zCTStrLiteral<char>("build.txt"));
    EXPECT_EQ(_Str(zPlatform::GetProductName()), "Krumbs");
    EXPECT_EQ(zPlatform::GetVersionNumber(), 1234);
    EXPECT_EQ(_Str(zPlatform::GetBranch()), "nightly");
    EXPECT_EQ(zPlatform::GetBuildNumber(), 56);
    zCTString<char> sLabel;
    zPlatform::GetVersionLabel(sLabel);
    EXPECT_EQ(_Str(sLabel), "Krumbs.1234  Master nightly 56");
}

TEST_F(BuildInfo, MissingKeysAndBadNumbersLeaveTheStartUpValues)
{
    zPlatform::ReadBuildInfo(zCTStrLiteral<char>("Z_BUILD_CODE_VERSION x\nZ_BUILD_JOB_NUMBER\n\n"),
                             zCTStrLiteral<char>("build.txt"));
    zCTString<char> sLabel;
    zPlatform::GetVersionLabel(sLabel);
    EXPECT_EQ(_Str(sLabel), "Dev.0  Master");
}

namespace
{
// Runs in the child process; exits with 0 when every check held.
[[noreturn]] void _RunProcessWithGlobals()
{
    bool bOk = g_pClampTo255[639] == 255 && _Str(zPlatform::GetProductName()) == "Dev" &&
               zLocal::GetKindsCount() == 0 && g_oUnitMegabyte.GetDimension().GetUnits().GetLength() == 3 &&
               zCRootTimer::GetRootTimers().GetLength() == 0;
    {
        zIApplication oApplication;
        const char* aszArgs[] = {"KernelTest", "-logtxt=n", "-logdbg=n", "-skipassert=Render"};
        bOk = zWindows::Main(4, aszArgs) == 0 && bOk;
        // Terminate emptied the registries that start-up filled.
        bOk = bOk && zLocal::GetKindsCount() == 0 && zAssertion::GetSkipEntryCount() == 0;
    }
    // Filled again after shutdown: the exit-time releases free them.
    zAssertion::AddSkipEntry(zCTStrLiteral<char>("Left"), -1);
    zLocal::AddKind(zCTStrLiteral<char>("GAM"), zSLanguage::French);
    zCRootTimer* pRoot = new zCRootTimer();
    bOk = bOk && zCRootTimer::GetRootTimers().GetLength() == 1;
    delete pRoot;
    std::exit(bOk ? 0 : 1);
}
} // namespace

// The process starts with the kernel's globals in place, runs start-up and
// shutdown, and exits normally: the exit-time releases must leave nothing for the
// leak checker of the sanitizer build (which turns a leak into exit code 23).
TEST(StartUpGlobalsDeathTest, GlobalsExistBeforeStartUpAndLeaveNothingAtExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_RunProcessWithGlobals(), ::testing::ExitedWithCode(0), "");
}
