#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zCTMap.h"
#include "Math/zCCylindrical.h"
#include "Math/zCSpherical.h"
#include "Math/zCUInt2.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>
#include <vector>

TEST(IntVectors, ConversionsAndTheirRangeChecks)
{
    EXPECT_EQ(zCInt2(zCVec2(2.9f, -2.9f)), zCInt2(2, -2));
    EXPECT_EQ(zCInt2(zCVec2(3e9f, -3e9f)), zCInt2(zCt::iMin, zCt::iMin));
    EXPECT_EQ(zCUInt2(zCVec2(2.9f, 0.5f)), zCUInt2(2, 0));
    EXPECT_EQ(zCUInt2(zCVec2(4e9f, 0.0f)), zCUInt2(4000000000u, 0)); // through 64 bits
    EXPECT_EQ(zCVec2(zCInt2(-3, 7)), zCVec2(-3.0f, 7.0f));
    EXPECT_EQ(zCInt2(zCUInt2(2147483646u, 0)), zCInt2(2147483646, 0));
    zCUInt2 u2Out;
    zCUInt2::Lerp(zCUInt2(0, 10), zCUInt2(10, 0), 0.25f, u2Out);
    EXPECT_EQ(u2Out, zCUInt2(2, 7));

    zCExpectAssertions oExpect;
    EXPECT_EQ(zCUInt2(zCVec2(-1.0f, 0.0f)), zCUInt2(0xFFFFFFFFu, 0)); // bits as computed
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rv2Val.m_fX >= 0.0f");
    oExpect.Clear();
    EXPECT_EQ(zCInt2(zCUInt2(2147483647u, 4294967295u)), zCInt2(2147483647, -1));
    ASSERT_EQ(oExpect.Count(), 2u); // x, then y
    EXPECT_EQ(oExpect[0].Operand("a_ru2Val.m_uX"), "2147483647");
    EXPECT_EQ(oExpect[0].Operand("zUInt(zCt::iMax)"), "2147483647");
    EXPECT_EQ(oExpect[1].Operand("a_ru2Val.m_uY"), "4294967295");
    oExpect.Clear();
    EXPECT_EQ(zCUInt2(zCInt2(-1, 5)), zCUInt2(0xFFFFFFFFu, 5));
    EXPECT_TRUE(oExpect.Has("a_ri2Val.m_iX >= 0"));
}

// Ordered only when both components are less: a key unordered with a present one
// walks past it.
TEST(IntVectors, OrderMapKeysByBothComponents)
{
    EXPECT_TRUE(zCInt2(1, 1) < zCInt2(5, 5));
    EXPECT_FALSE(zCInt2(2, 9) < zCInt2(5, 5));
    EXPECT_FALSE(zCInt2(5, 5) < zCInt2(2, 9));
    EXPECT_FALSE(zCInt2(5, 5) < zCInt2(5, 5));

    zCFreeAllocator::InitializeAll();
    {
        zCTMap<zCInt2, zInt> mapKeys;
        mapKeys.Add(zCInt2(5, 5), 0);
        mapKeys.Add(zCInt2(2, 9), 1);
        mapKeys.Add(zCInt2(1, 1), 2);
        std::vector<zCInt2> vKeys;
        for (const zCTPair<zCInt2, zInt>& rPair : mapKeys)
            vKeys.push_back(rPair.m_tKey);
        EXPECT_EQ(vKeys, (std::vector<zCInt2>{zCInt2(1, 1), zCInt2(5, 5), zCInt2(2, 9)}));
        EXPECT_EQ(*mapKeys.FindByKey(zCInt2(2, 9)), 1);
    }
    zCFreeAllocator::TerminateAll();
}

TEST(Spherical, ConstructionWrapsAndClamps)
{
    struct zSCase
    {
        float m_fLongitude, m_fExpected;
    };
    const zSCase aCases[] = {{zCt::fPi, -zCt::fPi},
                             {10.0f, 10.0f - 2.0f * zCt::f2Pi},
                             {7.0f, 7.0f - zCt::f2Pi},
                             {-3.5f, -3.5f + zCt::f2Pi},
                             {-zCt::fPi, -zCt::fPi}};
    for (const zSCase& rCase : aCases)
        EXPECT_FLOAT_EQ(zCSpherical(rCase.m_fLongitude, 0.0f, 1.0f).m_fLongitude, rCase.m_fExpected);
    EXPECT_LT(zCSpherical(3.0f * zCt::fPi + 1e-6f, 0.0f, 1.0f).m_fLongitude, zCt::fPi);

    const zCSpherical oTop(0.0f, 2.0f, 5.0f);
    EXPECT_EQ(oTop.m_fLatitude, zCt::fPi_2);
    EXPECT_TRUE(zCVec3(oTop).IsWithinDistance(zCVec3(0, 5, 0), 1e-6f));
    EXPECT_EQ(zCSpherical(0.0f, -5.0f, -2.0f).m_fLatitude, -zCt::fPi_2);
    EXPECT_EQ(zCSpherical(0.0f, -5.0f, -2.0f).m_fRadius, -2.0f);
    EXPECT_EQ(zCVec3(zCSpherical()), zCVec3::UnitZ);
    EXPECT_TRUE(zCVec3(zCSpherical(zCt::fPi_2, 0.0f, 2.0f)).IsWithinDistance(zCVec3(2, 0, 0), 1e-6f));
    EXPECT_TRUE(zCVec3(zCCylindrical(zCt::fPi_2, 3.0f, 2.0f)).IsWithinDistance(zCVec3(2, 3, 0), 1e-6f));
    EXPECT_EQ(zCVec3(zCCylindrical()), zCVec3::Null);
}

TEST(Spherical, RandomDrawsFollowTheSeed)
{
    zUInt32 uSeed = 1;
    const zCSpherical oDraw = zCSpherical::DrawRandom(uSeed, 4.0f);
    // Three steps of seed * 214013 + 2531011, bits 16 to 30 over 32767.
    zUInt32 uExpectedSeed = 1;
    float afU[3];
    for (float& rfU : afU)
    {
        uExpectedSeed = uExpectedSeed * 214013u + 2531011u;
        rfU = float((uExpectedSeed >> 16) & 0x7FFF) / 32767.0f;
    }
    EXPECT_EQ(uSeed, uExpectedSeed);
    EXPECT_FLOAT_EQ(oDraw.m_fLongitude, afU[0] * zCt::f2Pi - zCt::fPi);
    const float fS = 2.0f * afU[1] - 1.0f;
    EXPECT_FLOAT_EQ(oDraw.m_fLatitude, fS * zAbs(fS) * zCt::fPi);
    EXPECT_FLOAT_EQ(oDraw.m_fRadius, afU[2] * 4.0f);

    zUInt32 uSeedVec = 1;
    zCVec3 v3Val;
    for (int iDraw = 0; iDraw < 1000; ++iDraw)
    {
        v3Val.SetRandomSpherical(uSeedVec, 4.0f);
        EXPECT_LE(v3Val.GetNorm(), 4.0f + 1e-5f);
    }
}
