#include "Math/zCBezierSpline.h"
#include "Math/zCDebugDrawInfo.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"
#include "zRecordingImRenderer.h"

#include <cmath>

using namespace zMathTest;

namespace
{
struct zSPoint3d
{
    double m_adVal[3];
};

// Repeated linear interpolation of the control polygon, in double precision.
zSPoint3d _DeCasteljau(const zCVec3* a_av3Points, double a_dT)
{
    zSPoint3d aPoints[4];
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        aPoints[uIndex] = {{a_av3Points[uIndex].m_fX, a_av3Points[uIndex].m_fY, a_av3Points[uIndex].m_fZ}};
    for (zUInt uLevel = 3; uLevel > 0; --uLevel)
        for (zUInt uIndex = 0; uIndex < uLevel; ++uIndex)
            for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
                aPoints[uIndex].m_adVal[uAxis] =
                    (1.0 - a_dT) * aPoints[uIndex].m_adVal[uAxis] + a_dT * aPoints[uIndex + 1].m_adVal[uAxis];
    return aPoints[0];
}

::testing::AssertionResult _IsNear(const zCVec3& a_rv3Val, const zSPoint3d& a_rExpected, double a_dTolerance)
{
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
        if (!(std::fabs((&a_rv3Val.m_fX)[uAxis] - a_rExpected.m_adVal[uAxis]) <= a_dTolerance))
            return ::testing::AssertionFailure()
                   << zMathTest::Text<char>(a_rv3Val) << " axis " << uAxis << " vs " << a_rExpected.m_adVal[uAxis];
    return ::testing::AssertionSuccess();
}

zCBezierSpline _MakeSpline(const zCVec3 (&a_av3Points)[4])
{
    zCBezierSpline oSpline;
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        oSpline.SetPoint(uIndex, a_av3Points[uIndex]);
    return oSpline;
}
} // namespace

TEST(Bezier, EvaluationMatchesDeCasteljau)
{
    for (zInt32 iDraw = 0; iDraw < 200; ++iDraw)
    {
        const zCVec3 av3Points[4] = {RandomVec3(), RandomVec3(), RandomVec3(), RandomVec3()};
        for (float fT : {0.0f, 0.125f, 0.5f, 0.9f, 1.0f, Uniform(0.0f, 1.0f)})
        {
            const zCVec3 v3Point = zComputeBezierPoint(av3Points[0], av3Points[1], av3Points[2], av3Points[3], fT);
            ASSERT_TRUE(_IsNear(v3Point, _DeCasteljau(av3Points, fT), 2e-5));
            // The derivative against a central difference of the reference.
            const zCVec3 v3Derivative =
                zComputeBezierDerivative(av3Points[0], av3Points[1], av3Points[2], av3Points[3], fT);
            const zSPoint3d oAfter = _DeCasteljau(av3Points, fT + 1e-4), oBefore = _DeCasteljau(av3Points, fT - 1e-4);
            const zSPoint3d oSlope = {{(oAfter.m_adVal[0] - oBefore.m_adVal[0]) / 2e-4,
                                       (oAfter.m_adVal[1] - oBefore.m_adVal[1]) / 2e-4,
                                       (oAfter.m_adVal[2] - oBefore.m_adVal[2]) / 2e-4}};
            ASSERT_TRUE(_IsNear(v3Derivative, oSlope, 1e-3));
        }
        // The halves are the two halves of the same curve.
        zCVec3 av3Halves[7];
        zCBezierSpline::DivideBezier(av3Points, av3Halves, av3Halves + 3);
        for (float fT : {0.0f, 0.3f, 1.0f})
        {
            ASSERT_TRUE(_IsNear(zComputeBezierPoint(av3Halves[0], av3Halves[1], av3Halves[2], av3Halves[3], fT),
                                _DeCasteljau(av3Points, 0.5 * fT), 5e-5));
            ASSERT_TRUE(_IsNear(zComputeBezierPoint(av3Halves[3], av3Halves[4], av3Halves[5], av3Halves[6], fT),
                                _DeCasteljau(av3Points, 0.5 + 0.5 * fT), 5e-5));
        }
    }
}

TEST(Bezier, EvenlySpacedPlanarPoints)
{
    const zCVec2 av2Points[4] = {zCVec2(0, 0), zCVec2(1, 0), zCVec2(2, 0), zCVec2(3, 0)};
    for (float fT : {0.0f, 0.25f, 0.7f, 1.0f})
        EXPECT_EQ(zComputeBezierDerivative(av2Points[0], av2Points[1], av2Points[2], av2Points[3], fT), zCVec2(3, 0));
    EXPECT_EQ(zComputeBezierPoint(av2Points[0], av2Points[1], av2Points[2], av2Points[3], 0.25f), zCVec2(0.75f, 0));
    const zCTVector<zCVec2> vv2Samples = zComputeBezierSamples(4, av2Points);
    ASSERT_EQ(vv2Samples.GetLength(), 4u);
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        EXPECT_EQ(vv2Samples[uIndex], zCVec2(0.75f * float(uIndex), 0)) << uIndex;
    EXPECT_EQ(zComputeBezierSamples(0, av2Points).GetLength(), 0u);

    zCExpectAssertions oExpect;
    zCVec3 av3Left[4], av3Right[4];
    const zCVec3 av3Points[4] = {zCVec3::Null, zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ};
    zCBezierSpline::DivideBezier(av3Points, av3Left, av3Right);
    EXPECT_TRUE(oExpect.Has("The last left point must be the same as the first right point"));
}

TEST(BezierSpline, NewSplineIsSampledUniformly)
{
    zCBezierSpline oSpline;
    EXPECT_TRUE(oSpline.AreSamplesValid());
    ASSERT_EQ(oSpline.GetSamples().GetLength(), 40u);
    EXPECT_NEAR(oSpline.GetSamples()[0].m_fX, 0.075f, 1e-7f);
    EXPECT_EQ(oSpline.GetSamples()[39], zCVec3(3, 0, 0));
    oSpline.UpdateSamples(); // the flag is set: nothing happens
    EXPECT_EQ(oSpline.GetSamples().GetLength(), 40u);
    EXPECT_EQ(oSpline.GetSampleDirections().GetLength(), 0u);
    EXPECT_NEAR(oSpline.ComputeLength(), 2.925f, 1e-5f); // from t = 1/40 to 1

    oSpline.SetPoint(2, zCVec3(2, 0, 0)); // unchanged
    EXPECT_TRUE(oSpline.AreSamplesValid());
}

TEST(BezierSpline, AdaptiveSamplesOfAStraightSpline)
{
    zCBezierSpline oSpline;
    oSpline.SetPoint(1, zCVec3(1, 1, 0));
    oSpline.SetPoint(1, zCVec3(1, 0, 0)); // back to the default line, flag cleared
    EXPECT_FALSE(oSpline.AreSamplesValid());
    oSpline.UpdateSamples();
    EXPECT_TRUE(oSpline.AreSamplesValid());
    ASSERT_EQ(oSpline.GetSamples().GetLength(), 5u);
    ASSERT_EQ(oSpline.GetSampleDirections().GetLength(), 5u);
    for (zUInt uIndex = 0; uIndex < 5; ++uIndex)
    {
        EXPECT_EQ(oSpline.GetSamples()[uIndex], zCVec3(0.75f * float(uIndex), 0, 0));
        EXPECT_EQ(oSpline.GetSampleDirections()[uIndex], zCVec3::UnitX);
        EXPECT_EQ(oSpline.GetSampleDistances()[uIndex], 0.75f * float(uIndex));
    }

    oSpline.SetMaxSquaredPieceLength(0.0f);
    oSpline.SetPoint(3, zCVec3(3, 0, 1));
    oSpline.SetPoint(3, zCVec3(3, 0, 0));
    oSpline.UpdateSamples();
    ASSERT_EQ(oSpline.GetSamples().GetLength(), 2u);
    EXPECT_EQ(oSpline.GetSampleDistances()[1], 3.0f);
}

TEST(BezierSpline, DegenerateAndCurvedSplines)
{
    const zCVec3 v3Point(1, 2, 3);
    zCBezierSpline oPoint = _MakeSpline({v3Point, v3Point, v3Point, v3Point});
    oPoint.UpdateSamples();
    ASSERT_EQ(oPoint.GetSamples().GetLength(), 2u);
    EXPECT_EQ(oPoint.GetSamples()[1], v3Point);
    EXPECT_EQ(oPoint.GetSampleDirections()[0], zCVec3::Null);
    EXPECT_EQ(oPoint.GetSampleDirections()[1], zCVec3::UnitX);
    EXPECT_EQ(oPoint.GetSampleDistances()[1], 0.0f);

    const zCVec3 av3Points[4] = {zCVec3(0, 0, 0), zCVec3(0, 4, 0), zCVec3(4, 4, 2), zCVec3(4, 0, 0)};
    zCBezierSpline oCurved = _MakeSpline({av3Points[0], av3Points[1], av3Points[2], av3Points[3]});
    oCurved.UpdateSamples();
    const zCTVector<zCVec3>& rvv3Samples = oCurved.GetSamples();
    ASSERT_GT(rvv3Samples.GetLength(), 8u);
    EXPECT_EQ(rvv3Samples.GetLast(), av3Points[3]);
    for (zUInt uIndex = 1; uIndex < rvv3Samples.GetLength(); ++uIndex)
    {
        EXPECT_LE((rvv3Samples[uIndex] - rvv3Samples[uIndex - 1]).GetSquaredNorm(), 1.0f + 1e-5f);
        EXPECT_NEAR(oCurved.GetSampleDistances()[uIndex] - oCurved.GetSampleDistances()[uIndex - 1],
                    (rvv3Samples[uIndex] - rvv3Samples[uIndex - 1]).GetNorm(), 1e-5f);
        EXPECT_NEAR(oCurved.GetSampleDirections()[uIndex].GetNorm(), 1.0f, 1e-5f);
    }

    // NaN points still end the subdivision.
    zCBezierSpline oBroken = _MakeSpline({zCVec3::Null, zCVec3(std::nanf(""), 0, 0), zCVec3::UnitY, zCVec3::UnitX});
    oBroken.SetMaxSquaredPieceLength(1e-20f);
    oBroken.UpdateSamples();
    EXPECT_LE(oBroken.GetSamples().GetLength(), (1u << c_uBezierSubdivisionDepthMax) + 1u);
}

TEST(BezierSpline, EditorWorldPositions)
{
    zCBezierSpline oSpline;
    oSpline.SetOrigin(zCVec3(10, 0, 0));
    EXPECT_EQ(oSpline.Ui_GetWorldTargetPos2(), zCVec3(12, 0, 0));
    oSpline.SetPoint(1, zCVec3(1, 5, 0));
    EXPECT_FALSE(oSpline.AreSamplesValid());
    oSpline.Ui_SetWorldTargetPos3(zCVec3(10, 0, 6));
    EXPECT_EQ(oSpline.GetPoints()[3], zCVec3(0, 0, 6));
    EXPECT_EQ(oSpline.Ui_GetWorldTargetPos3(), zCVec3(10, 0, 6));
    EXPECT_TRUE(oSpline.AreSamplesValid()); // resampled uniformly
    EXPECT_EQ(oSpline.GetSamples().GetLength(), 40u);
    EXPECT_EQ(oSpline.GetSamples().GetLast(), zCVec3(0, 0, 6));

    zCExpectAssertions oExpect;
    oSpline.SetPoint(4, zCVec3::Null);
    EXPECT_TRUE(oExpect.Has("a_uIndex < m_vv3Points.GetLength()"));
}

TEST(BezierSplineEvaluation, DefaultLineClampsAndSearches)
{
    zCBezierSpline oSpline;
    EXPECT_EQ(oSpline.GetPoint(0.5f), zCVec3(1.5f, 0, 0));
    EXPECT_EQ(oSpline.GetPoint(-1.0f), zCVec3::Null);
    EXPECT_EQ(oSpline.GetPoint(2.0f), zCVec3(3, 0, 0));
    for (float fT : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f})
    {
        EXPECT_EQ(oSpline.GetDerivative(fT), zCVec3(3, 0, 0)) << fT;
        EXPECT_EQ(oSpline.GetTangent(fT), zCVec3(1, 0, 0)) << fT;
    }
    EXPECT_EQ(zCBezierSpline::ComputeQuadraticDerivative(zCVec3::Null, zCVec3(1, 0, 0), zCVec3(1, 1, 0), 0.5f),
              zCVec3(1, 1, 0));

    EXPECT_EQ(oSpline.GetChordParameter(zCVec3(-5, 1, 0), zCVec3::Null), 0.0f);
    EXPECT_EQ(oSpline.GetChordParameter(zCVec3(9, 1, 0), zCVec3::Null), 1.0f);
    EXPECT_FLOAT_EQ(oSpline.GetChordParameter(zCVec3(11.5f, 1, 0), zCVec3(10, 0, 0)), 0.5f);

    EXPECT_NEAR(oSpline.FindNearestParameter(zCVec3(2.1f, 0.01f, 0)), 0.7f, 1e-4f);
    const float fBeyond = oSpline.FindNearestParameter(zCVec3(10, 0, 0));
    EXPECT_GT(fBeyond, 0.99f);
    EXPECT_LT(fBeyond, 1.0f);
    oSpline.SetSampleCount(1);
    EXPECT_EQ(oSpline.FindNearestParameter(zCVec3(2, 0, 0)), 0.0f);
}

TEST(BezierSplineEvaluation, CoincidentPointsAndDebugDrawing)
{
    zCBezierSpline oSpline;
    for (zUInt32 uIndex = 0; uIndex < 4; ++uIndex)
        oSpline.SetPoint(uIndex, zCVec3(1, 1, 1));
    EXPECT_EQ(oSpline.GetTangent(0.5f), zCVec3::Null);
    oSpline.UpdateSamples();
    zMathTest::zCRecordingImRenderer oRenderer;
    const zCDebugDrawInfo oInfo;
    oSpline.DebugDrawSamples(zCVec3::Null, oRenderer, oInfo);
    const zUInt uSamples = oSpline.GetSamples().GetLength();
    ASSERT_EQ(oRenderer.m_vRecords.size(), 2 * (uSamples - 1));
    if (uSamples > 1)
    {
        EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points[0], oRenderer.m_vRecords[1].m_vv3Points[1]);
    }

    oRenderer.Clear();
    oSpline.InvalidateSamples();
    EXPECT_TRUE(oSpline.GetSamples().IsEmpty());
    oSpline.DebugDrawSamples(zCVec3::Null, oRenderer, oInfo);
    oSpline.DebugDrawPoints(zCVec3(0, 2, 0), oRenderer, oInfo);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 4u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points[0], zCVec3(1, 3, 1));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vfValues, (std::vector<float>{0.75f, 0.5625f, 16, 8, 0}));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_oOpt.m_oColor, zCColor(0, 0, 1, 1));

    oSpline.ClearPoints();
    EXPECT_TRUE(oSpline.GetPoints().IsEmpty());
}
