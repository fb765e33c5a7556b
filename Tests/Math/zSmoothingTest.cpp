#include "Math/zCSmoothAngle.h"
#include "Math/zCSmoothFloat.h"
#include "Math/zCSmoothVec3.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

TEST(SmoothAngle, SpeedAlgorithmTakesTheShorterWay)
{
    zCTSmoothAngle<zCSmoothAngleSpeedAlgo> oAngle;
    EXPECT_EQ(oAngle.GetAlgo().GetSpeed(), zCt::fPi);
    oAngle.SetTargetAngle(1.0f);
    EXPECT_EQ(oAngle.UpdateCurrentAngle(0.1f), 0.1f * zCt::fPi);

    // Across the seam: -3 to 3 is a short turn the negative way, reached exactly.
    oAngle.SetCurrentAngle(-3.0f);
    oAngle.SetTargetAngle(3.0f);
    EXPECT_EQ(oAngle.UpdateCurrentAngle(0.1f), 3.0f);
    oAngle.SetCurrentAngle(3.0f);
    oAngle.SetTargetAngle(-3.0f);
    EXPECT_NEAR(oAngle.UpdateCurrentAngle(0.05f), 3.0f + 0.05f * zCt::fPi - zCt::f2Pi, 1e-6f);

    // Exactly opposite: the negative way.
    oAngle.SetCurrentAngle(0.0f);
    oAngle.SetTargetAngle(zCt::fPi);
    EXPECT_LT(oAngle.UpdateCurrentAngle(0.1f), 0.0f);
}

TEST(SmoothAngle, ConvergesWithoutOvershootAndStaysWrapped)
{
    zCTSmoothAngle<zCSmoothAngleSpeedAlgo> oAngle;
    oAngle.GrabAlgo().SetSpeed(2.0f);
    oAngle.SetCurrentAngle(2.5f);
    oAngle.SetTargetAngle(-2.0f); // 1.78 rad the positive way, across the seam
    float fTravelled = 0.0f;
    float fPrevious = oAngle.GetCurrentAngle();
    for (zInt32 iStep = 0; iStep < 100 && oAngle.GetCurrentAngle() != -2.0f; ++iStep)
    {
        const float fAngle = oAngle.UpdateCurrentAngle(0.05f);
        ASSERT_TRUE(fAngle >= -zCt::fPi && fAngle < zCt::fPi) << fAngle;
        float fStep = fAngle - fPrevious;
        if (fStep < -zCt::fPi)
            fStep += zCt::f2Pi;
        EXPECT_GT(fStep, 0.0f);
        EXPECT_LE(fStep, 0.1f + 1e-6f);
        fTravelled += fStep;
        fPrevious = fAngle;
    }
    EXPECT_EQ(oAngle.GetCurrentAngle(), -2.0f);
    EXPECT_NEAR(fTravelled, zCt::f2Pi - 4.5f, 1e-5f);

    zCExpectAssertions oExpect;
    oAngle.SetTargetAngle(3.2f);
    EXPECT_TRUE(oExpect.Has("zIsClamped(-zCt::fPi, a_fVal, zCt::fPi)"));
    oAngle.GrabAlgo().SetSpeed(0.0f);
    ASSERT_TRUE(oExpect.Has("a_fVal > 0.0f"));
    EXPECT_EQ(oExpect[1].Operand("a_fVal"), "0");
}

TEST(SmoothAngle, AccelerationCarriesSpeedAndResetsOnArrival)
{
    zCSmoothAngleAccelAlgo oAlgo(2.0f, 1.0f);
    float fAngle = 0.0f;
    fAngle = oAlgo.Update(1.0f, fAngle, 0.1f);
    EXPECT_NEAR(oAlgo.GetCurrentSpeed(), 0.2f, 1e-6f);
    EXPECT_NEAR(fAngle, 0.02f, 1e-6f);
    for (zInt32 iStep = 0; iStep < 100 && fAngle != 1.0f; ++iStep)
    {
        fAngle = oAlgo.Update(1.0f, fAngle, 0.1f);
        EXPECT_LE(oAlgo.GetCurrentSpeed(), 1.0f);
        EXPECT_LE(fAngle, 1.0f);
    }
    EXPECT_EQ(fAngle, 1.0f);
    EXPECT_EQ(oAlgo.GetCurrentSpeed(), 0.0f);

    // A target jump to the other side is approached with inertia.
    zCSmoothAngleAccelAlgo oInertia(1.0f, 5.0f);
    fAngle = 0.0f;
    for (zInt32 iStep = 0; iStep < 10; ++iStep)
        fAngle = oInertia.Update(2.0f, fAngle, 0.1f);
    const float fBefore = fAngle;
    EXPECT_EQ(oInertia.Update(fBefore, fBefore, 0.1f), fBefore); // at target: speed kept
    EXPECT_GT(oInertia.GetCurrentSpeed(), 0.0f);
    fAngle = oInertia.Update(-1.0f, fBefore, 0.1f);
    EXPECT_GT(fAngle, fBefore);

    zCExpectAssertions oExpect;
    oAlgo.Update(0.5f, 0.0f, 0.0f);
    EXPECT_TRUE(oExpect.Has("a_fDeltaTime > 0.0f"));
}

TEST(SmoothFloat, ConstantSpeedAndFreeMoves)
{
    zCSmoothFloat oFloat;
    oFloat.SetSpeed(2.0f);
    oFloat.SetTargetValue(-1.0f);
    EXPECT_EQ(oFloat.Update(0.25f), -0.5f);
    EXPECT_EQ(oFloat.Update(0.5f), -1.0f);
    EXPECT_EQ(oFloat.Update(0.5f), -1.0f);

    EXPECT_EQ(zMoveFloatTowards(0.0f, 1.0f, 0.1f, 2.0f, 5.0f), 0.2f);
    EXPECT_EQ(zMoveFloatTowards(0.0f, -1.0f, 0.1f, 2.0f, 5.0f), -0.5f);
    EXPECT_EQ(zMoveFloatTowards(0.9f, 1.0f, 0.1f, 2.0f, 5.0f), 1.0f);
    EXPECT_EQ(zMoveFloatTowards(-0.9f, -1.0f, 1.0f, 2.0f, 5.0f), -1.0f);
    EXPECT_EQ(zMoveFloatTowards(3.0f, 3.0f, 1.0f, 2.0f, 5.0f), 3.0f);
}

TEST(SmoothFloat, AccelerationKeepsItsSpeedPastTheTarget)
{
    zCSmoothFloatAccelDecelAlgo oAlgo(4.0f, -2.0f, 1.0f);
    float fVal = 0.0f;
    fVal = oAlgo.Update(10.0f, fVal, 0.1f);
    EXPECT_NEAR(fVal, 0.04f, 1e-6f);
    for (zInt32 iStep = 0; iStep < 200 && fVal != 1.0f; ++iStep)
        fVal = oAlgo.Update(1.0f, fVal, 0.1f);
    EXPECT_EQ(fVal, 1.0f); // snapped
    EXPECT_EQ(oAlgo.GetCurrentSpeed(), 1.0f);

    // The target moves below: the value first keeps moving away.
    fVal = oAlgo.Update(0.0f, fVal, 0.1f);
    EXPECT_GT(fVal, 1.0f);
    EXPECT_NEAR(oAlgo.GetCurrentSpeed(), 0.8f, 1e-6f);

    oAlgo.SetMaxSpeed(0.5f);
    EXPECT_EQ(oAlgo.GetCurrentSpeed(), 0.5f);

    zCExpectAssertions oExpect;
    oAlgo.SetDeceleration(1.0f);
    oAlgo.SetAcceleration(-1.0f);
    oAlgo.SetMaxSpeed(0.0f);
    EXPECT_TRUE(oExpect.Has("a_fVal < 0.0f"));
    EXPECT_TRUE(oExpect.Has("a_fVal > 0.0f"));
    EXPECT_EQ(oExpect.Count(), 3u);
    oExpect.Clear();
    oAlgo.Update(1.0f, 0.0f, -1.0f);
    ASSERT_TRUE(oExpect.Count() >= 1u);
    EXPECT_EQ(oExpect[0].Operand("a_fDeltaTime"), "-1");
}

TEST(SmoothVec3, MovesInAStraightLineAndSnaps)
{
    zCSmoothVec3SpeedAlgo oAlgo;
    oAlgo.SetSpeed(2.0f);
    const zCVec3 v3Next = oAlgo.Update(zCVec3(3, 4, 0), zCVec3::Null, 0.5f);
    EXPECT_NEAR(v3Next.m_fX, 0.6f, 1e-6f);
    EXPECT_NEAR(v3Next.m_fY, 0.8f, 1e-6f);
    EXPECT_EQ(oAlgo.Update(zCVec3(0.5f, 0, 0), zCVec3::Null, 0.5f), zCVec3(0.5f, 0, 0));
    EXPECT_EQ(oAlgo.Update(zCVec3::UnitY, zCVec3::UnitY, 0.5f), zCVec3::UnitY);
}
