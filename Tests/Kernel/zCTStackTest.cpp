#include "Kernel/zCTStack.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct zSColor
{
    bool operator==(const zSColor&) const = default;
    float m_fR = 1.0f, m_fG = 1.0f, m_fB = 1.0f, m_fA = 1.0f;
};
} // namespace

TEST(Stack, PushPopAndAccess)
{
    zCTStack<int, 4> oStack;
    EXPECT_FALSE(oStack.IsNotEmpty());
    oStack.Push(10);
    oStack.Push(20) += 1;
    oStack.Push() = 30; // an entry never used holds the default value
    EXPECT_EQ(oStack.m_uSize, 3u);
    EXPECT_EQ(oStack.GetTop(), 30);
    EXPECT_EQ(oStack.GetBottom(), 10);
    EXPECT_EQ(oStack[1], 21);
    EXPECT_TRUE(oStack.Find(21));
    EXPECT_FALSE(oStack.Find(20));
    oStack.Pop();
    EXPECT_EQ(oStack.m_atObjects[2], 0); // reset
    EXPECT_FALSE(oStack.Find(30));
    const zCTStack<int, 4>& rConst = oStack;
    EXPECT_EQ(rConst.GetTop(), 21);
    EXPECT_EQ(rConst[0], 10);

    zCTStack<zSColor, 20> oColors;
    oColors.Push(zSColor{0.5f, 0.0f, 0.0f, 0.25f});
    oColors.Pop();
    EXPECT_EQ(oColors.m_atObjects[0], zSColor()); // opaque white
    EXPECT_EQ(oColors.Push(), zSColor());

    zCTStack<int*, 2> oPointers;
    EXPECT_EQ(oPointers.Push(), nullptr);
}

TEST(Stack, LimitsAreAsserted)
{
    zCTStack<void*, 64> oStack;
    int iValue = 0;
    for (int i = 0; i < 64; ++i)
        oStack.Push(&iValue);

    zCExpectAssertions oExpect;
    oStack.Push(nullptr); // the 65th
    EXPECT_EQ(oStack.m_uSize, 64u);
    EXPECT_EQ(oStack.GetTop(), &iValue);
    oStack[64];
    while (oStack.IsNotEmpty())
        oStack.Pop();
    oStack.Pop();
    oStack.GetTop();
    oStack.GetBottom();
    const std::vector<std::string> vsExpected = {"m_uSize < t_uSizeMax", "a_uIndex < m_uSize", "m_uSize > 0",
                                                 "m_uSize > 0", "m_uSize > 0"};
    ASSERT_EQ(oExpect.Count(), vsExpected.size());
    for (zUInt uIndex = 0; uIndex < oExpect.Count(); ++uIndex)
    {
        EXPECT_EQ(oExpect[uIndex].m_sWritten, vsExpected[uIndex]);
        EXPECT_EQ(oExpect[uIndex].m_sFile, "Src/Common/Kernel/zCTStack.h");
    }
    EXPECT_EQ(oStack.m_uSize, 0u);
}
