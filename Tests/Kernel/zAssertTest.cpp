#include "Kernel/zAssert.h"
#include "Kernel/zApplication.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zWindows.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>

TEST(Assertions, RecordsCarryBothExpressionTextsAndTheCodeReference)
{
    zCExpectAssertions oExpect;
    const int* a_pfVal = nullptr;
    zASSERT_NOT_NULL(a_pfVal);
    const unsigned uCount = 3, uMax = 2;
    zASSERT_LT(uCount, uMax);
    zASSERT_MSG(uCount == 0, "Count must be zero");
    ASSERT_EQ(oExpect.Count(), 3u);

    EXPECT_EQ(oExpect[0].m_sExpanded, "a_pfVal != 0");
    EXPECT_EQ(oExpect[0].m_sWritten, "a_pfVal != NULL");
    EXPECT_NE(oExpect[0].m_sFunction.find("TestBody"), std::string::npos);
    EXPECT_EQ(oExpect[0].m_sFile, "Tests/Kernel/zAssertTest.cpp");
    EXPECT_GT(oExpect[0].m_uLine, 0u);

    EXPECT_EQ(oExpect[1].m_sExpanded, "(uCount) < (uMax)");
    EXPECT_EQ(oExpect[1].m_sWritten, "uCount < uMax");
    EXPECT_EQ(oExpect[1].Operand("uCount"), "3");
    EXPECT_EQ(oExpect[1].Operand("uMax"), "2");

    EXPECT_EQ(oExpect[2].m_sWritten, "Count must be zero");
}

TEST(Assertions, ComparisonChecks)
{
    zCExpectAssertions oExpect;
    zAssertion::TestUIntEq(3, 4, true, "uA", "uB", zCODE_REF);
    zAssertion::TestUIntEq(5, 5, false, "uA", "uB", zCODE_REF);
    zAssertion::TestUIntEq(5, 5, true, "uA", "uB", zCODE_REF); // passes
    zAssertion::TestFloatGte(std::nanf(""), 0.0f, "fA", "fB", zCODE_REF);
    zAssertion::TestFloatGt(1.0f, 1.0f, "fA", "fB", zCODE_REF);
    zAssertion::TestIntGt(2, 1, "iA", "iB", zCODE_REF); // passes
    zAssertion::TestPtrEq(&oExpect, nullptr, true, "pA", "pB", zCODE_REF);
    ASSERT_EQ(oExpect.Count(), 5u);

    EXPECT_EQ(oExpect[0].m_sWritten, "uA == uB");
    EXPECT_EQ(oExpect[0].m_sExpanded, "((a_uValA == a_uValB) == a_bExpectedEqual)");
    EXPECT_EQ(oExpect[0].Operand("a_uValA"), "3");
    EXPECT_EQ(oExpect[0].Operand("a_uValB"), "4");
    EXPECT_EQ(oExpect[1].m_sWritten, "uA != uB");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_fGreaterValue >= a_fLesserValue");
    EXPECT_EQ(oExpect[2].Operand("a_szGreaterValueName"), "fA");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_fGreaterValue > a_fLesserValue");
    EXPECT_EQ(oExpect[4].m_sWritten, "(a_pValA == a_pValB) == a_bExpectedEqual");
    EXPECT_EQ(oExpect[4].Operand("a_pValB"), "0x0000000000000000");
    EXPECT_EQ(oExpect[4].Operand("a_szValAName"), "pA");
}

TEST(Assertions, HandlersRunByDescendingPriority)
{
    struct zCHandler : zIAssertionHandler
    {
        explicit zCHandler(zInt a_iPriority) : zIAssertionHandler(a_iPriority) {}
        bool OnAssertionFailed(const zCAssertParam&, const zCAssertInfo&, const zCTStr<char>&, const zCTStr<char>&,
                               const zCTStr<char>&) override
        {
            return false;
        }
    };
    zCHandler oFive(5), oTen(10);
    zAssertion::RegisterHandler(oFive);
    zAssertion::RegisterHandler(oTen);
    // The test binary's recording handler has the highest priority.
    zIAssertionHandler* pFirst = zAssertion::GetFirstHandler();
    ASSERT_NE(pFirst, nullptr);
    using zCHandlerList = zCTNodeList<zIAssertionHandler, 0>;
    zIAssertionHandler* pSecond = zCHandlerList::Next(pFirst);
    EXPECT_EQ(pSecond, &oTen);
    EXPECT_EQ(zCHandlerList::Next(pSecond), &oFive);
    zAssertion::UnregisterHandler(oFive);
    zAssertion::UnregisterHandler(oTen);
}

TEST(Assertions, WarningsPassTheDefaultFailureFunction)
{
    const zCAssertParam oWarning("x", "x", zCODE_REF, zSAssertionKind::Warning);
    EXPECT_TRUE(zAssertion::DefaultFailure(oWarning));
}

TEST(AssertionsDeathTest, AFailureThatMayNotContinueEndsTheProcessWithCode1000)
{
    EXPECT_EXIT(
        {
            zAssertion::SetFailureFunction(&zAssertion::DefaultFailure);
            zASSERT(1 + 1 == 3);
        },
        ::testing::ExitedWithCode(1000 & 0xFF), "");
}

namespace
{
[[noreturn]] void ExitWith(bool a_bExpected)
{
    std::fflush(nullptr);
    _exit(a_bExpected ? 0 : 1);
}

int RunMain(std::vector<const char*> a_vArgs)
{
    a_vArgs.insert(a_vArgs.begin(), "AssertTest");
    a_vArgs.push_back("-logtxt=n");
    a_vArgs.push_back("-logdbg=n");
    return zWindows::Main(int(a_vArgs.size()), a_vArgs.data());
}

// Runs a function once the kernel has started, before it stops again.
class zCStartedApplication : public zIApplication
{
public:
    explicit zCStartedApplication(void (*a_pfRun)()) : m_pfRun(a_pfRun) {}
    void Init() override
    {
        zIApplication::Init();
        m_pfRun();
    }

private:
    void (*m_pfRun)();
};

bool g_bResult = false;
} // namespace

TEST(Assertions, DefaultFailureLogsThreeFatalLinesAndABox)
{
    zCLogRecorder oRecorder;
    const zCAssertParam oParam("(a) < (b)", "a < b", zCCodeRef("void zF()", "Src/x.cpp", 7));
    EXPECT_FALSE(zAssertion::DefaultFailure(oParam));
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_GE(vRecords.size(), 4u);
    EXPECT_EQ(vRecords[0].m_sText, "Assertion failed at void zF() Src/x.cpp(7)");
    EXPECT_EQ(vRecords[1].m_sText, "(a) < (b)");
    EXPECT_EQ(vRecords[2].m_sText, "a < b");
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
        EXPECT_EQ(vRecords[uIndex].m_eLevel, zSLogLevel::Fatal);
    EXPECT_EQ(oRecorder.Texts()[6], "Fatal error");
    EXPECT_EQ(oRecorder.Texts()[8], "A fatal error occurred");
}

TEST(Assertions, TheDefaultHandlerStaysLast)
{
    struct zCHandler : zIAssertionHandler
    {
        explicit zCHandler(zInt a_iPriority) : zIAssertionHandler(a_iPriority) {}
        bool OnAssertionFailed(const zCAssertParam&, const zCAssertInfo&, const zCTStr<char>&, const zCTStr<char>&,
                               const zCTStr<char>&) override
        {
            return false;
        }
    };
    zCDefaultAssertionHandler& rDefault = zCDefaultAssertionHandler::GetInstance();
    zCHandler oLow(-5);
    zAssertion::RegisterHandler(rDefault);
    zAssertion::RegisterHandler(oLow);
    using zCHandlerList = zCTNodeList<zIAssertionHandler, 0>;
    EXPECT_EQ(zCHandlerList::Next(zAssertion::GetFirstHandler()), &oLow);
    EXPECT_EQ(zCHandlerList::Next(&oLow), &rDefault);
    zAssertion::UnregisterHandler(oLow);
    zAssertion::UnregisterHandler(rDefault);
}

TEST(AssertionsDeathTest, SilentModePrintsAndEndsOnlyForAssertions)
{
    EXPECT_EXIT(
        {
            dup2(2, 1);
            zIApplication oApplication;
            RunMain({"-assertsilent"});
            zASSERT_WARNING(1 == 2);
            zASSERT_MSG(false, "Silent end");
            ExitWith(false);
        },
        ::testing::ExitedWithCode(1000 & 0xFF),
        "Assertion failed at zAssertTest.cpp\\([0-9]+\\)\n.*TestBody.*\n1 == 2\n1 == 2\n"
        "Assertion failed at zAssertTest.cpp\\([0-9]+\\)\n.*TestBody.*\nfalse\nSilent end\n");
}

TEST(AssertionsDeathTest, SkipEntriesFromTheCommandLine)
{
    EXPECT_EXIT(
        {
            zCStartedApplication oApplication(
                []
                {
                    zCExpectAssertions oExpect;
                    const zCAssertParam oRender("x", "x", zCCodeRef("f", "Src/Common/RENDER/zCView.cpp", 3));
                    const zCAssertParam oKernel("x", "x", zCCodeRef("f", "Src/Common/Kernel/zCView.cpp", 3));
                    g_bResult = zAssertion::GetSkipEntryCount() == 1 && zAssertion::Failure(oRender) &&
                                oExpect.Count() == 0 && zAssertion::Failure(oKernel) && oExpect.Count() == 1;
                });
            RunMain({"-skipassert=Render", "-skipassert="});
            ExitWith(g_bResult && zAssertion::GetSkipEntryCount() == 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AssertionsDeathTest, SkipAllOnAWarningSkipsThatPlaceFromThenOn)
{
    EXPECT_EXIT(
        {
            zCLogRecorder oRecorder;
            const zCAssertParam oWarning("w", "w", zCCodeRef("f", "Src/Common/Kernel/zCView.cpp", 3),
                                         zSAssertionKind::Warning);
            zCDefaultAssertionHandler& rDefault = zCDefaultAssertionHandler::GetInstance();
            const bool bContinued = rDefault.OnAssertionFailed(oWarning, zCAssertInfo(), zCTStrLiteral<char>("t"),
                                                               zCTStrLiteral<char>("m"), zCTStrLiteral<char>("log"));
            const std::vector<std::string> vTexts = oRecorder.Texts();
            zCExpectAssertions oExpect;
            const zCAssertParam oOtherLine("x", "x", zCCodeRef("f", "Src/Common/Kernel/zCView.cpp", 4));
            ExitWith(bContinued && vTexts[0] == "log" && zAssertion::GetSkipEntryCount() == 1 &&
                     zAssertion::Failure(oWarning) && oExpect.Count() == 0 && zAssertion::Failure(oOtherLine) &&
                     oExpect.Count() == 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AssertionsDeathTest, AFailureWhileOneIsHandledEndsTheProcess)
{
    EXPECT_EXIT(
        {
            zAssertion::SetFailureFunction(
                [](const zCAssertParam&)
                {
                    zASSERT(2 + 2 == 5);
                    return true;
                });
            zASSERT(false);
            ExitWith(false);
        },
        ::testing::ExitedWithCode(1000 & 0xFF), "");
}
