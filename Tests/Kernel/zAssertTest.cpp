#include "Kernel/zAssert.h"
#include "Kernel/zCTNodeList.h"
#include "Support/zTestAssert.h"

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
