#include "Math/zCSpherical.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

using namespace zMathTest;

TEST(SphericalDirections, FromCartesianCoversEveryQuadrant)
{
    struct zSCase
    {
        zCVec3 m_v3Offset;
        float m_fLongitude, m_fLatitude, m_fRadius;
    };
    const zSCase aCases[] = {
        {zCVec3(0, 0, 2), 0.0f, 0.0f, 2.0f},
        {zCVec3(3, 0, 0), zCt::fPi_2, 0.0f, 3.0f},
        {zCVec3(-3, 0, 0), -zCt::fPi_2, 0.0f, 3.0f},
        {zCVec3(0, 0, -1), -zCt::fPi, 0.0f, 1.0f},
        {zCVec3(0, 5, 0), 0.0f, zCt::fPi_2, 5.0f},
        {zCVec3(1, 0, 1), 0.25f * zCt::fPi, 0.0f, std::sqrt(2.0f)},
        {zCVec3(-1, 0, 1), -0.25f * zCt::fPi, 0.0f, std::sqrt(2.0f)},
        {zCVec3(1, 0, -1), 0.75f * zCt::fPi, 0.0f, std::sqrt(2.0f)},
        {zCVec3(-1, 0, -1), -0.75f * zCt::fPi, 0.0f, std::sqrt(2.0f)},
        {zCVec3(0, 0, 5e-7f), 0.0f, 0.0f, 0.0f},
    };
    for (const zSCase& rCase : aCases)
    {
        zCSpherical oVal;
        oVal.SetFromCartesian(rCase.m_v3Offset);
        EXPECT_NEAR(oVal.m_fLongitude, rCase.m_fLongitude, 1e-6f) << Text<char>(rCase.m_v3Offset);
        EXPECT_NEAR(oVal.m_fLatitude, rCase.m_fLatitude, 1e-6f) << Text<char>(rCase.m_v3Offset);
        EXPECT_NEAR(oVal.m_fRadius, rCase.m_fRadius, 1e-6f) << Text<char>(rCase.m_v3Offset);
    }
}

TEST(SphericalDirections, RoundTripsThroughCartesian)
{
    for (zInt32 iDraw = 0; iDraw < 500; ++iDraw)
    {
        const zCSpherical oVal(Uniform(-zCt::fPi, zCt::fPi), Uniform(-1.5f, 1.5f), Uniform(0.01f, 50.0f));
        zCSpherical oBack;
        oBack.SetFromCartesian(zCVec3(oVal));
        float fLongitudeDiff = oBack.m_fLongitude - oVal.m_fLongitude;
        if (fLongitudeDiff > zCt::fPi)
            fLongitudeDiff -= zCt::f2Pi;
        else if (fLongitudeDiff < -zCt::fPi)
            fLongitudeDiff += zCt::f2Pi;
        EXPECT_NEAR(fLongitudeDiff, 0.0f, 2e-4f);
        EXPECT_NEAR(oBack.m_fLatitude, oVal.m_fLatitude, 2e-4f);
        EXPECT_NEAR(oBack.m_fRadius, oVal.m_fRadius, oVal.m_fRadius * 1e-5f);
        EXPECT_TRUE(oBack.m_fLongitude >= -zCt::fPi && oBack.m_fLongitude < zCt::fPi);
    }
}

TEST(SphericalDirections, ViewFrameLooksAtTheCentre)
{
    zCVec3 v3At, v3Up;
    zCSpherical().ComputeAtAndUp(v3At, v3Up);
    EXPECT_EQ(v3At, zCVec3(-0.0f, -0.0f, -1.0f));
    EXPECT_EQ(v3Up, zCVec3(-0.0f, 1.0f, -0.0f));
    zCSpherical(zCt::fPi_2, 0.0f, 1.0f).ComputeAt(v3At);
    EXPECT_NEAR(v3At.m_fX, -1.0f, 1e-6f);
    EXPECT_NEAR(v3At.m_fZ, 0.0f, 1e-6f);
    for (zInt32 iDraw = 0; iDraw < 100; ++iDraw)
    {
        const zCSpherical oVal(Uniform(-zCt::fPi, zCt::fPi), Uniform(-1.5f, 1.5f), Uniform(0.5f, 5.0f));
        oVal.ComputeAtAndUp(v3At, v3Up);
        zCVec3 v3Point(oVal);
        v3Point.Normalize();
        EXPECT_NEAR((v3At + v3Point).GetNorm(), 0.0f, 1e-5f);
        EXPECT_NEAR(v3At.Dot(v3Up), 0.0f, 1e-5f);
        EXPECT_NEAR(v3Up.GetNorm(), 1.0f, 1e-5f);
        EXPECT_GT(v3Up.m_fY, 0.0f);
    }
}

TEST(SphericalDirections, StepTowardsLandsExactly)
{
    zCVec3 v3Current = zCVec3::Null;
    EXPECT_FALSE(zCVec3::StepTowards(v3Current, zCVec3(10, 0, 0), 3.0f));
    EXPECT_EQ(v3Current, zCVec3(3, 0, 0));
    v3Current = zCVec3(9, 0, 0);
    EXPECT_TRUE(zCVec3::StepTowards(v3Current, zCVec3(10, 0, 0), 3.0f));
    EXPECT_EQ(v3Current, zCVec3(10, 0, 0));
    EXPECT_TRUE(zCVec3::StepTowards(v3Current, zCVec3(10, 0, 0), 0.0f));
    v3Current = zCVec3(1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(zCVec3::StepTowards(v3Current, zCVec3(1.0f, 1.0f, 1.0f + 1e-13f), 0.0f));
}
