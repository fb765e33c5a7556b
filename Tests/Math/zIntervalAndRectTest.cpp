#include "Math/zCFloatInterval.h"
#include "Math/zCIntInterval.h"
#include "Math/zCIntRect.h"
#include "Math/zCUIntInterval.h"
#include "Math/zCUIntRect.h"
#include "Math/zCVec3Interval.h"
#include "Math/zEGfxAlign.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>
#include <cstdlib>
#include <set>

TEST(Intervals, RandomPicksStayInTheirRanges)
{
    std::srand(7);
    std::set<zInt32> oInts;
    std::set<zUInt32> oUInts;
    const zCIntInterval oInt(-5, 5);
    const zCUIntInterval oUInt(0, 1), oSingle(3, 3);
    zCFloatInterval oFloat;
    oFloat.SetMinAndMax(2.0f, 4.0f);
    zCVec3Interval oVec3;
    for (int iDraw = 0; iDraw < 2000; ++iDraw)
    {
        oInts.insert(oInt.GetRandomValue());
        oUInts.insert(oUInt.GetRandomValue());
        EXPECT_EQ(oSingle.GetRandomValue(), 3u);
        const float fVal = oFloat.GetRandomValue();
        const float fSteps = (fVal - 2.0f) / 0.002f;
        EXPECT_LT(fVal, 4.0f);
        EXPECT_NEAR(fSteps, std::round(fSteps), 1e-2f); // 2 + k 0.002
        const zCVec3 v3Val = oVec3.GetRandomValue();
        EXPECT_TRUE(v3Val >= zCVec3::Null && v3Val <= zCVec3::UnitAll);
    }
    EXPECT_EQ(oInts.size(), 10u); // -5 to 4
    EXPECT_EQ(*oInts.begin(), -5);
    EXPECT_EQ(*oInts.rbegin(), 4);
    EXPECT_EQ(oUInts.size(), 2u);
    EXPECT_EQ(zCIntInterval(4, 4).GetRandomValue(), 4);
    const zUInt32 uFull = zCUIntInterval(0, zCt::uMax).GetRandomValue();
    EXPECT_LE(uFull, 32767u);
}

TEST(Intervals, RatioZeroAndSetters)
{
    zCFloatInterval oRange;
    oRange.SetMinAndMax(10.0f, 20.0f);
    EXPECT_EQ(oRange.GetRatio(15.0f), 0.5f);
    EXPECT_EQ(oRange.GetRatio(5.0f), 0.0f);
    EXPECT_EQ(oRange.GetRatio(25.0f), 1.0f);
    EXPECT_EQ(oRange.GetMiddle(), 15.0f);
    oRange.SetMinAndMax(3.0f, 3.0f);
    EXPECT_EQ(oRange.GetRatio(2.0f), 0.0f);
    EXPECT_EQ(oRange.GetRatio(3.0f), 1.0f);

    zCFloatInterval oZero;
    oZero.m_tMin = -0.0f;
    EXPECT_TRUE(oZero.IsZero());
    oZero.m_tMax = 1e-30f;
    EXPECT_FALSE(oZero.IsZero());
    EXPECT_TRUE(zCIntInterval().IsZero());
    EXPECT_FALSE(zCUIntInterval(0, 1).IsZero());
    zCVec3Interval oVec3;
    EXPECT_FALSE(oVec3.IsZero());
    oVec3.SetNull();
    EXPECT_TRUE(oVec3.IsZero());

    zCExpectAssertions oExpect;
    oRange.SetMinAndMax(2.0f, 1.0f);
    EXPECT_TRUE(oExpect.Has("a_tMin <= a_tMax"));
    oExpect.Clear();
    oRange.SetMinAndMax(1.0f, 2.0f);
    oRange.SetMin(3.0f);
    EXPECT_TRUE(oExpect.Has("a_tMin <= m_tMax"));
    oRange.SetMax(0.0f);
    EXPECT_TRUE(oExpect.Has("m_tMin <= a_tMax"));
}

TEST(Rects, UnionIntersectContainAndLerp)
{
    const auto Rect = [](float x, float y, float w, float h) { return zCFloatRect(zCVec2(x, y), zCVec2(w, h)); };
    const auto Same = [](const zCFloatRect& a, const zCFloatRect& b)
    { return a.m_v2TopLeft == b.m_v2TopLeft && a.m_v2Size == b.m_v2Size; };
    zCFloatRect oOut;
    zCFloatRect::Union(oOut, Rect(0, 0, 0, 0), Rect(5, 5, 10, 10));
    EXPECT_TRUE(Same(oOut, Rect(5, 5, 10, 10)));
    zCFloatRect::Union(oOut, Rect(0, 0, 10, 0), Rect(20, 20, 5, 5)); // one zero extent is not empty
    EXPECT_TRUE(Same(oOut, Rect(0, 0, 25, 25)));
    EXPECT_TRUE(zCFloatRect::Intersect(oOut, Rect(0, 0, 10, 10), Rect(10, 0, 10, 10)));
    EXPECT_TRUE(Same(oOut, Rect(10, 0, 0, 10)));
    EXPECT_FALSE(zCFloatRect::Intersect(oOut, Rect(0, 0, 10, 10), Rect(11, 0, 5, 5)));
    EXPECT_TRUE(Same(oOut, Rect(0, 0, 0, 0)));
    EXPECT_FALSE(zCFloatRect::Intersect(oOut, Rect(0, 0, 0, 0), Rect(0, 0, 5, 5)));

    const zCFloatRect oTen = Rect(0, 0, 10, 10);
    EXPECT_FALSE(oTen.Contains(zCVec2(0, 5)));
    EXPECT_FALSE(oTen.Contains(zCVec2(10, 5)));
    EXPECT_TRUE(oTen.Contains(zCVec2(5, 5)));
    zCFloatRect oRect = Rect(5, 5, 1, 1);
    oRect.Ui_SetBootomRight(zCVec2(2, 3));
    EXPECT_EQ(oRect.m_v2Size, zCVec2(-3, -2));
    EXPECT_EQ(oRect.GetBottomRight(), zCVec2(2, 3));
    oRect = oTen;
    oRect.Inflate(2.0f, -1.0f);
    EXPECT_TRUE(Same(oRect, Rect(-2, 1, 14, 8)));
    EXPECT_TRUE(Rect(3, 3, 0, 0).IsEmpty());
    zCFloatRect::Lerp(oOut, Rect(0, 0, 2, 2), Rect(10, 20, 4, 6), 0.5f);
    EXPECT_TRUE(Same(oOut, Rect(5, 10, 3, 4)));

    zCIntRect oIntOut;
    zCIntRect::Lerp(oIntOut, zCIntRect(zCInt2(0, 0), zCInt2(3, 1)), zCIntRect(zCInt2(0, 0), zCInt2(4, 1)), 0.5f);
    EXPECT_EQ(oIntOut.m_i2Size.m_iX, 3); // 3.5 truncated
    EXPECT_TRUE(zCIntRect::Intersect(oIntOut, zCIntRect(zCInt2(-5, -5), zCInt2(10, 10)),
                                     zCIntRect(zCInt2(0, 0), zCInt2(10, 10))));
    EXPECT_EQ(oIntOut.m_i2TopLeft, zCInt2(0, 0));
    EXPECT_EQ(oIntOut.m_i2Size, zCInt2(5, 5));
    zCIntRect::Union(oIntOut, zCIntRect(zCInt2(-5, -5), zCInt2(1, 1)), zCIntRect(zCInt2(2, 3), zCInt2(1, 1)));
    EXPECT_EQ(oIntOut.m_i2Size, zCInt2(8, 9));
    zCIntRect oGrow(zCInt2(0, 0), zCInt2(0, 0));
    oGrow.GrowToCover(zCInt2(-2, 3));
    EXPECT_EQ(oGrow.m_i2TopLeft, zCInt2(-2, 0));
    EXPECT_EQ(oGrow.m_i2Size, zCInt2(2, 3));
    oGrow.GrowToCover(zCIntRect(zCInt2(10, 10), zCInt2(0, 0))); // no empty-rectangle rule here
    EXPECT_EQ(oGrow.m_i2Size, zCInt2(12, 10));
    oGrow.InsetByTen();
    EXPECT_EQ(oGrow.m_i2TopLeft, zCInt2(8, 10));
    EXPECT_EQ(oGrow.m_i2Size, zCInt2(-8, -10));

    zCUIntRect oUIntOut;
    EXPECT_TRUE(zCUIntRect::Intersect(oUIntOut, zCUIntRect(zCUInt2(0, 0), zCUInt2(10, 10)),
                                      zCUIntRect(zCUInt2(10, 0), zCUInt2(10, 10))));
    EXPECT_EQ(oUIntOut.m_u2TopLeft, zCUInt2(10, 0));
    EXPECT_EQ(oUIntOut.m_u2Size, zCUInt2(0, 10));
    const zCUIntRect oFromFloat(Rect(1.9f, 2.5f, 640.7f, 480.2f));
    EXPECT_EQ(oFromFloat.m_u2TopLeft, zCUInt2(1, 2));
    EXPECT_EQ(oFromFloat.m_u2Size, zCUInt2(640, 480));
    zCUIntRect oInflated(zCUInt2(5, 5), zCUInt2(2, 2));
    oInflated.Inflate(2u);
    EXPECT_EQ(oInflated.m_u2TopLeft, zCUInt2(3, 3));
    EXPECT_EQ(oInflated.m_u2Size, zCUInt2(6, 6));
}

TEST(Rects, AlignmentTables)
{
    EXPECT_STREQ(zEGfxAlign::GetVerticalName(zEGfxAlign::Center).GetBuffer(), "Center");
    EXPECT_STREQ(zEGfxAlign::GetVerticalName(zEGfxAlign::Right).GetBuffer(), "Bottom");
    EXPECT_STREQ(zEGfxAlign::GetHorizontalName(zEGfxAlign::Left).GetBuffer(), "Left");
    EXPECT_EQ(zEGfxAlign::GetFactor(zEGfxAlign::Right), 1.0f);
    EXPECT_EQ(zEGfxAlign::GetFactor(zEGfxAlign::Center), 0.5f);
    EXPECT_STREQ(zEGfxExpand::GetName(zEGfxExpand::MaxMultilines).GetBuffer(), "Max Multilines");

    zCExpectAssertions oExpect;
    EXPECT_STREQ(zEGfxExpand::GetName(5).GetBuffer(), "None"); // reported, and a row in range is read
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
}
