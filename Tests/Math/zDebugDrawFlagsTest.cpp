#include "Math/zCDebugDrawFlagsMgr.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Str(const zCTString<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

constexpr zInt c_iA = 11, c_iB = 22, c_iC = 33;
} // namespace

TEST(DebugDrawFlags, RegisterFindAndQuery)
{
    zCDebugDrawFlagsMgr oMgr;
    EXPECT_FALSE(oMgr.IsFlagActive(c_iA));
    EXPECT_EQ(oMgr.FindFlag(c_iA), nullptr);
    zUInt uIndex = 77;
    EXPECT_EQ(oMgr._FindFlag(c_iA, uIndex), nullptr);
    EXPECT_EQ(uIndex, 77u);

    zCDebugDrawFlag& rFlag = oMgr.RegisterFlag(c_iA, zCTStr<char>("Light"), zCTStr<char>("Editor\\Icon\\x.png"));
    EXPECT_FALSE(rFlag.m_bActive);
    EXPECT_EQ(Str(rFlag.m_sLabel), "Light");
    EXPECT_EQ(Str(rFlag.m_sIcon), "Editor\\Icon\\x.png");
    EXPECT_TRUE(oMgr.IsFlagRegistered(c_iA));
    EXPECT_FALSE(oMgr.IsFlagActive(c_iA));
    rFlag.m_bActive = true;
    EXPECT_TRUE(oMgr.IsFlagActive(c_iA));

    oMgr.RegisterFlag(c_iB, zCTStr<char>("Sound"), zCTStr<char>(""));
    EXPECT_EQ(oMgr._FindFlag(c_iB, uIndex), &oMgr.m_vFlags[1]);
    EXPECT_EQ(uIndex, 1u);
    EXPECT_EQ(oMgr.GetFlagId(oMgr.m_vFlags[1]), c_iB);

    // A topic is registered once.
    zCExpectAssertions oExpect;
    oMgr.RegisterFlag(c_iA, zCTStr<char>("Light"), zCTStr<char>("Editor\\Icon\\x.png"));
    EXPECT_TRUE(oExpect.Has("rFlag.m_sLabel.IsEmpty()"));
    EXPECT_TRUE(oExpect.Has("rFlag.m_sIcon.IsEmpty()"));
    EXPECT_EQ(oMgr.m_vFlags.GetLength(), 2u);
}

TEST(DebugDrawFlags, AnUnlabelledFlagKeepsItsStateWhenRegistered)
{
    // As settings loaded before the registration leave it: active, no label.
    zCDebugDrawFlagsMgr oMgr;
    oMgr.m_viFlagIdentifiers.AddCopy(c_iA);
    oMgr.m_vFlags.Add().m_bActive = true;
    EXPECT_FALSE(oMgr.IsFlagRegistered(c_iA));
    EXPECT_TRUE(oMgr.IsFlagActive(c_iA));

    oMgr.RegisterFlag(c_iA, zCTStr<char>("Fx"), zCTStr<char>("fx.png"));
    EXPECT_TRUE(oMgr.IsFlagRegistered(c_iA));
    EXPECT_TRUE(oMgr.IsFlagActive(c_iA));
    EXPECT_EQ(oMgr.m_vFlags.GetLength(), 1u);
}

TEST(DebugDrawFlags, UnregisterAndClear)
{
    zCDebugDrawFlagsMgr oMgr;
    oMgr.RegisterFlag(c_iA, zCTStr<char>("A"), zCTStr<char>(""));
    oMgr.RegisterFlag(c_iB, zCTStr<char>("B"), zCTStr<char>(""));
    oMgr.RegisterFlag(c_iC, zCTStr<char>("C"), zCTStr<char>("c.png")).m_bActive = true;

    oMgr.UnregisterFlag(c_iB);
    oMgr.UnregisterFlag(99); // absent: ignored
    ASSERT_EQ(oMgr.m_viFlagIdentifiers.GetLength(), 2u);
    EXPECT_EQ(oMgr.m_viFlagIdentifiers[0], c_iA);
    EXPECT_EQ(oMgr.m_viFlagIdentifiers[1], c_iC);
    EXPECT_EQ(Str(oMgr.m_vFlags[1].m_sLabel), "C");
    EXPECT_EQ(Str(oMgr.m_vFlags[1].m_sIcon), "c.png");
    EXPECT_TRUE(oMgr.IsFlagActive(c_iC));
    EXPECT_FALSE(oMgr.IsFlagActive(c_iB));

    oMgr.Clear();
    EXPECT_EQ(oMgr.m_viFlagIdentifiers.GetLength(), 0u);
    EXPECT_EQ(oMgr.m_vFlags.GetLength(), 0u);
    EXPECT_FALSE(oMgr.IsFlagActive(c_iA));
}

TEST(DebugDrawFlags, UnequalLengthsAreReportedAndNotReadPast)
{
    zCDebugDrawFlagsMgr oMgr;
    oMgr.m_viFlagIdentifiers.AddCopy(c_iA);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oMgr.FindFlag(c_iA), nullptr);
    ASSERT_GE(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_viFlagIdentifiers.GetLength() == m_vFlags.GetLength()");
    EXPECT_EQ(oExpect[0].Operand("m_viFlagIdentifiers.GetLength()"), "1");
}

TEST(DebugDrawFlags, BuiltInTopicsInTheSingleton)
{
    ASSERT_TRUE(zCDebugDrawFlagsMgr::HasSingle());
    zCDebugDrawFlagsMgr& rMgr = zCDebugDrawFlagsMgr::GrabSingle();
    rMgr.Clear();
    zInitTermBuiltInDebugDrawFlags(true);
    ASSERT_EQ(rMgr.m_vFlags.GetLength(), 12u);
    EXPECT_EQ(rMgr.m_viFlagIdentifiers[0], zDebugDrawFlagIds::WorldOBox);
    EXPECT_EQ(Str(rMgr.m_vFlags[0].m_sLabel), "WorldOBox");
    EXPECT_TRUE(rMgr.m_vFlags[0].m_sIcon.IsEmpty());
    const zCDebugDrawFlag* pLight = rMgr.FindFlag(264442689);
    ASSERT_NE(pLight, nullptr);
    EXPECT_EQ(Str(pLight->m_sLabel), "Light");
    EXPECT_EQ(Str(pLight->m_sIcon), "Editor\\Icon\\icon_omnilight.png");
    EXPECT_EQ(rMgr.m_viFlagIdentifiers[11], 347379273);
    EXPECT_EQ(Str(rMgr.m_vFlags[11].m_sLabel), "HeightMap Limiter");
    EXPECT_FALSE(rMgr.IsFlagActive(zDebugDrawFlagIds::Detector));

    zInitTermBuiltInDebugDrawFlags(false);
    EXPECT_EQ(rMgr.m_vFlags.GetLength(), 0u);
    EXPECT_EQ(rMgr.m_viFlagIdentifiers.GetLength(), 0u);
}
