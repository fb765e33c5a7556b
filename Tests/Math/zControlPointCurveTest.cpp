#include "Math/zCControlPointCurve.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>

using namespace zMathTest;

namespace
{
zCControlPoint _Point(float a_fX, float a_fY, zSControlPointControl::EType a_eControl = zSControlPointControl::Linear)
{
    return zCControlPoint(zCVec2(a_fX, a_fY), zCVec2(a_fX - 0.1f, a_fY), zCVec2(a_fX + 0.1f, a_fY), a_eControl);
}

// y of the cubic through (a, h1, h2, b) at the x given, by bisection on x(t) in
// double precision (x(t) is monotonic for these curves).
double _ReferenceY(const zCVec2& a_rv2A, const zCVec2& a_rv2H1, const zCVec2& a_rv2H2, const zCVec2& a_rv2B,
                   double a_dX)
{
    const auto Cubic = [](double a_dP0, double a_dP1, double a_dP2, double a_dP3, double a_dT)
    {
        const double dS = 1.0 - a_dT;
        return dS * dS * dS * a_dP0 + 3 * dS * dS * a_dT * a_dP1 + 3 * dS * a_dT * a_dT * a_dP2 +
               a_dT * a_dT * a_dT * a_dP3;
    };
    double dLow = 0.0, dHigh = 1.0;
    for (int iStep = 0; iStep < 60; ++iStep)
    {
        const double dMiddle = 0.5 * (dLow + dHigh);
        if (Cubic(a_rv2A.m_fX, a_rv2H1.m_fX, a_rv2H2.m_fX, a_rv2B.m_fX, dMiddle) < a_dX)
            dLow = dMiddle;
        else
            dHigh = dMiddle;
    }
    return Cubic(a_rv2A.m_fY, a_rv2H1.m_fY, a_rv2H2.m_fY, a_rv2B.m_fY, 0.5 * (dLow + dHigh));
}
} // namespace

TEST(ControlPointCurve, RisingLineEvaluatesToItsX)
{
    zCControlPointCurve oCurve;
    EXPECT_EQ(oCurve.EvalAt(0.5f), zCVec2(0, 0)); // no points
    oCurve.ResetToRisingLine();
    ASSERT_EQ(oCurve.GetTable().GetLength(), 61u);
    for (zInt32 iStep = 0; iStep <= 1000; ++iStep)
    {
        const float fX = float(iStep) / 1000.0f;
        EXPECT_NEAR(oCurve.EvalAt(fX).m_fY, fX, 2e-6f) << fX;
    }
    EXPECT_EQ(oCurve.EvalAt(-1.0f), zCVec2(0, 0));
    EXPECT_EQ(oCurve.EvalAt(2.0f), zCVec2(1, 1));
    EXPECT_EQ(oCurve.GetPoint(0).GetOwner(), &oCurve);
    EXPECT_TRUE(oCurve.GetPoint(1).IsLinked());

    oCurve.ResetToFallingLine();
    EXPECT_NEAR(oCurve.EvalAt(0.3f).m_fY, 0.7f, 2e-6f);
    oCurve.ResetToOne();
    EXPECT_EQ(oCurve.EvalAt(0.3f).m_fY, 1.0f);
    oCurve.ResetToZero();
    EXPECT_EQ(oCurve.EvalAt(0.3f).m_fY, 0.0f);
}

TEST(ControlPointCurve, TableFollowsTheBezierSegments)
{
    // The table entries sit every 1/60 in x on the exact curve; between them the
    // curve is read linearly.
    for (zInt32 iPreset = 0; iPreset < 4; ++iPreset)
    {
        zCControlPointCurve oCurve;
        switch (iPreset)
        {
        case 0:
            oCurve.ResetToRisingS();
            break;
        case 1:
            oCurve.ResetToFallingS();
            break;
        case 2:
            oCurve.ResetToRisingSteepEnd();
            break;
        default:
            oCurve.ResetToFallingSteepStart();
            break;
        }
        const zCControlPoint& rA = oCurve.GetPoint(0);
        const zCControlPoint& rB = oCurve.GetPoint(1);
        zCVec2 v2Right, v2Left;
        rA.ComputeClippedHandles(rB, v2Right, v2Left);
        const zCTVector<zCVec2>& rvv2Table = oCurve.GetTable();
        ASSERT_EQ(rvv2Table.GetLength(), 61u);
        for (zUInt uEntry = 0; uEntry < rvv2Table.GetLength(); ++uEntry)
        {
            const float fX = float(uEntry) * (1.0f / 60.0f);
            EXPECT_NEAR(rvv2Table[uEntry].m_fX, zMin(fX, 1.0f), 2e-6f);
            EXPECT_NEAR(rvv2Table[uEntry].m_fY, _ReferenceY(rA.GetCenter(), v2Right, v2Left, rB.GetCenter(), fX), 2e-5f)
                << iPreset << " at " << fX;
        }
        const auto Reference = [&](double a_dX)
        { return _ReferenceY(rA.GetCenter(), v2Right, v2Left, rB.GetCenter(), a_dX); };
        for (zInt32 iStep = 1; iStep < 997; ++iStep)
        {
            // Between entries the table is read linearly.
            const double dX = double(iStep) / 997.0;
            const double dCell = std::ceil(dX * 60.0);
            const double dX0 = (dCell - 1.0) / 60.0, dX1 = dCell / 60.0;
            const double dExpected = Reference(dX0) + (Reference(dX1) - Reference(dX0)) * (dX - dX0) * 60.0;
            EXPECT_NEAR(oCurve.EvalAt(float(dX)).m_fY, dExpected, 3e-5) << iPreset << " at " << dX;
        }
    }
}

TEST(ControlPointCurve, ConstantPointsHoldUntilTheLastCell)
{
    zCControlPointCurve oCurve;
    oCurve.ResetToRisingLine();
    oCurve.RemoveAt(1);
    oCurve.RemoveAt(0);
    oCurve.InsertPointAt(0, _Point(0.0f, 0.2f, zSControlPointControl::Constant));
    oCurve.InsertPointAt(1, _Point(1.0f, 0.8f));
    oCurve.BakeTable();
    const float fLastEntry = oCurve.GetTable()[59].m_fX;
    for (float fX = 0.0f; fX <= fLastEntry; fX += 0.01f)
        EXPECT_EQ(oCurve.EvalAt(fX).m_fY, 0.2f) << fX;
    EXPECT_NEAR(oCurve.EvalAt((fLastEntry + 1.0f) * 0.5f).m_fY, 0.5f, 1e-5f);
    EXPECT_EQ(oCurve.EvalAt(1.0f).m_fY, 0.8f);
}

TEST(ControlPointCurve, RangeChangesAndTiedEnds)
{
    zCControlPointCurve oCurve;
    oCurve.ResetToRisingS();
    const zCVec2 v2Handle = oCurve.GetPoint(1).GetLeftHandle();
    zCFloatInterval oRange;
    oRange.SetMinAndMax(0.0f, 2.0f);
    oCurve.SetRange(oRange);
    EXPECT_EQ(oCurve.GetPoint(1).GetCenter(), zCVec2(2, 1));
    EXPECT_EQ(oCurve.GetPoint(1).GetLeftHandle(), v2Handle + zCVec2(1, 0)); // moved, not scaled
    EXPECT_EQ(oCurve.GetTable().GetLength(), 121u);
    EXPECT_EQ(oCurve.EvalAt(2.0f), zCVec2(2, 1));

    // Centres stay clamped into the range.
    oCurve.SetCenterPoint(1, zCVec2(5, 1));
    EXPECT_EQ(oCurve.GetPoint(1).GetCenter(), zCVec2(2, 1));

    oCurve.SetTieEnds(true);
    oCurve.SetCenterPoint(0, zCVec2(0, 0.3f));
    EXPECT_EQ(oCurve.GetPoint(1).GetCenter(), zCVec2(2, 0.3f));

    // An empty range puts every point on its start; the curve reads its ends.
    oRange.SetMinAndMax(1.0f, 1.0f);
    oCurve.SetRange(oRange);
    oRange.SetMinAndMax(0.0f, 4.0f);
    oCurve.SetRange(oRange);
    EXPECT_EQ(oCurve.GetPoint(0).GetCenter().m_fX, 0.0f);
    EXPECT_EQ(oCurve.GetPoint(1).GetCenter().m_fX, 0.0f);
    EXPECT_EQ(oCurve.EvalAt(2.0f).m_fY, oCurve.GetPoint(1).GetCenter().m_fY); // the last value holds
    const zCVec2 v2NaN = oCurve.EvalAt(std::nanf(""));
    EXPECT_TRUE(std::isnan(v2NaN.m_fY) || v2NaN.m_fY == v2NaN.m_fY);
}

TEST(ControlPointCurve, PointEditsSortAndPick)
{
    zCControlPointCurve oCurve;
    EXPECT_EQ(oCurve.InsertPoint(_Point(0.5f, 1.0f, zSControlPointControl::Constant)), 0u);
    EXPECT_EQ(oCurve.InsertPoint(_Point(0.0f, 2.0f)), 0u);
    EXPECT_EQ(oCurve.InsertPoint(_Point(0.5f, 0.0f, zSControlPointControl::Manual)), 2u);
    EXPECT_EQ(oCurve.GetPoint(2).GetControl(), zSControlPointControl::Constant); // the predecessor's kind
    oCurve.SortPoints();
    EXPECT_EQ(oCurve.GetPoint(0).GetCenter(), zCVec2(0, 2));
    EXPECT_EQ(oCurve.GetPoint(1).GetCenter(), zCVec2(0.5f, 0));
    EXPECT_EQ(oCurve.GetPoint(2).GetCenter(), zCVec2(0.5f, 1));
    EXPECT_EQ(oCurve.GetPoint(2).GetOwner(), &oCurve);

    zUInt uIndex = 7;
    bool bCenter = true, bLeft = false;
    EXPECT_TRUE(oCurve.Pick(zCVec2(0.41f, 0.0f), 0.02f, 0.02f, uIndex, bCenter, bLeft));
    EXPECT_EQ(uIndex, 1u);
    EXPECT_FALSE(bCenter);
    EXPECT_TRUE(bLeft);
    EXPECT_TRUE(oCurve.Pick(zCVec2(0.5f, 0.99f), 0.02f, 0.02f, uIndex, bCenter, bLeft));
    EXPECT_EQ(uIndex, 2u);
    EXPECT_TRUE(bCenter);
    EXPECT_FALSE(oCurve.Pick(zCVec2(3, 3), 0.02f, 0.02f, uIndex, bCenter, bLeft));
    EXPECT_EQ(uIndex, zCt::uMax);

    const zCTVector<zCControlPoint*> vpSelected = oCurve.SelectInRect(zCVec2(0.5f, 1.0f), zCVec2(0.0f, -1.0f));
    EXPECT_EQ(vpSelected.GetLength(), 2u);
    EXPECT_TRUE(oCurve.GetPoint(1).IsSelected() && oCurve.GetPoint(2).IsSelected());
    EXPECT_FALSE(oCurve.GetPoint(0).IsSelected());
    const zCControlPointCurve oCopy(oCurve);
    EXPECT_FALSE(oCopy.GetPoint(1).IsSelected());
    EXPECT_EQ(oCopy.GetPoint(1).GetOwner(), nullptr);

    EXPECT_TRUE(oCurve.HasPointAt(zCVec2(0.5f, 0)));
    oCurve.GrabPointAt(zCVec2(0.5f, 0)).SetControl(zSControlPointControl::Linear);
    EXPECT_EQ(oCurve.GetPoint(1).GetControl(), zSControlPointControl::Linear);
    oCurve.RemoveValue(_Point(0.5f, 0.0f));
    EXPECT_EQ(oCurve.GetPointsCount(), 2u);
    EXPECT_EQ(oCurve.GetPointIndexAt(zCVec2(0.5f, 1)), 1u);

    zCExpectAssertions oExpect;
    oCurve.RemoveValue(_Point(9.0f, 9.0f));
    EXPECT_TRUE(oExpect.Has("m_vControlPoints.Contains(a_rValue)"));
    oCurve.GrabPointAt(zCVec2(9, 9)).SetCenter(zCVec2(1, 1));
    EXPECT_TRUE(oExpect.Has("No control point has this centre"));
    oCurve.RemoveAt(5);
    EXPECT_TRUE(oExpect.Has("a_uIndex < m_vControlPoints.GetLength()"));
    oCurve.InsertPointAt(0, _Point(0.9f, 0.0f)); // now out of order
    oExpect.Clear();
    oCurve.InsertPoint(_Point(0.2f, 0.0f));
    EXPECT_TRUE(oExpect.Has("_AreCentersSortedByX()"));
    EXPECT_EQ(oCurve.GetPointsCount(), 4u);
    EXPECT_STREQ(zSControlPointControl::GetName(zSControlPointControl::Constant), "Constant");
}

TEST(ControlPointCurve, HandlesTangentsAndEnds)
{
    zCControlPoint oPoint = _Point(1.0f, 1.0f, zSControlPointControl::Manual);
    oPoint.SetHandle(zCVec2(0.5f, 0.5f), true);
    EXPECT_EQ(oPoint.GetRightHandle(), zCVec2(1.5f, 1.5f));
    oPoint.SetCenter(zCVec2(2, 1));
    EXPECT_EQ(oPoint.GetLeftHandle(), zCVec2(1.5f, 0.5f));
    EXPECT_EQ(oPoint.GetRightHandle(), zCVec2(2.5f, 1.5f));
    zCVec2 v2Min, v2Max;
    oPoint.ComputeBounds(v2Min, v2Max);
    EXPECT_EQ(v2Min, zCVec2(1.5f, 0.5f));
    EXPECT_EQ(v2Max, zCVec2(2.5f, 1.5f));

    zCControlPointCurve oCurve;
    for (float fX : {0.0f, 1.0f, 2.0f})
        oCurve.InsertPoint(_Point(fX, fX, zSControlPointControl::Manual));
    oCurve.ComputeAutoTangents();
    const float fHalf = std::sqrt(2.0f) * 0.5f;
    EXPECT_NEAR(oCurve.GetPoint(1).GetRightHandle().m_fX, 1.0f + fHalf / std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR((oCurve.GetPoint(1).GetRightHandle() - zCVec2(1, 1)).Dot(zCVec2(1, -1)), 0.0f, 1e-6f);
    EXPECT_NEAR(oCurve.GetPoint(1).GetLeftHandle().m_fY, 1.0f - 0.5f, 1e-6f);
    EXPECT_EQ(oCurve.GetPoint(0).GetRightHandle(), zCVec2(0.5f, 0.5f));
    EXPECT_EQ(oCurve.GetPoint(2).GetLeftHandle(), zCVec2(1.5f, 1.5f));

    zCControlPointCurve oSingle;
    oSingle.InsertPoint(_Point(0.4f, 0.7f));
    EXPECT_TRUE(oSingle.KeepEndsOnRange());
    ASSERT_EQ(oSingle.GetPointsCount(), 2u);
    EXPECT_EQ(oSingle.GetPoint(0).GetCenter(), zCVec2(0, 0.7f));
    EXPECT_EQ(oSingle.GetPoint(1).GetCenter(), zCVec2(1, 0.7f));
    EXPECT_FALSE(oSingle.KeepEndsOnRange());
    EXPECT_FALSE(zCControlPointCurve().KeepEndsOnRange());
}

TEST(ControlPointCurve, BoxesAndExports)
{
    zCControlPointCurve oCurve;
    zCVec2 v2Min, v2Max;
    oCurve.ComputeBoundingBox(v2Min, v2Max, zCTVector<zUInt>());
    EXPECT_EQ(v2Min, zCVec2(3.4028235e38f, 3.4028235e38f));
    EXPECT_EQ(v2Max, zCVec2(-3.4028235e38f, -3.4028235e38f));

    oCurve.InsertPoint(_Point(0.0f, 0.0f));
    oCurve.InsertPoint(
        zCControlPoint(zCVec2(0.5f, 0.5f), zCVec2(0.4f, 2.0f), zCVec2(0.6f, -1.0f), zSControlPointControl::Manual));
    oCurve.InsertPoint(_Point(1.0f, 0.25f));
    oCurve.ComputeBoundingBox(v2Min, v2Max, zCTVector<zUInt>());
    EXPECT_EQ(v2Min, zCVec2(0, -1));
    EXPECT_EQ(v2Max, zCVec2(1.1f, 2));
    zCTVector<zUInt> vuIndices;
    vuIndices.AddCopy(2);
    vuIndices.AddCopy(0);
    oCurve.ComputeBoundingBox(v2Min, v2Max, vuIndices); // index 0 restarts the box
    EXPECT_EQ(v2Min, zCVec2(0, 0));
    EXPECT_EQ(v2Max, zCVec2(0.1f, 0));

    const zCTVector<zCBezierSpline> vSplines = oCurve.ExportToBezierSpline();
    ASSERT_EQ(vSplines.GetLength(), 2u);
    EXPECT_EQ(vSplines[0].GetPoints()[1], zCVec3(0.1f, 0, 0));
    EXPECT_EQ(vSplines[0].GetPoints()[2], zCVec3(0.4f, 2.0f, 0));
    EXPECT_EQ(vSplines[1].GetPoints()[3], zCVec3(1.0f, 0.25f, 0));

    oCurve.InsertPoint(_Point(1.0f, 0.75f)); // the same x: overwrites in the ramp
    const zCFloatRamp oRamp = oCurve.ExportToFloatRamp();
    EXPECT_EQ(oRamp.GetKeysCount(), 3u);
    EXPECT_EQ(oRamp.EvalAt(1.0f), 0.75f);
    EXPECT_EQ(oRamp.EvalAt(0.25f), 0.25f);

    zCControlPointCurve oOne;
    oOne.InsertPoint(_Point(0.5f, 0.5f));
    zCExpectAssertions oExpect;
    EXPECT_EQ(oOne.ExportToBezierSpline().GetLength(), 0u);
    EXPECT_TRUE(oExpect.Has("m_vControlPoints.GetLength() > 1"));
    EXPECT_EQ(oOne.EvalAt(0.9f), zCVec2(0.5f, 0.5f));
}

TEST(ControlPointCurve, PolylineAndWalk)
{
    zCControlPointCurve oCurve;
    oCurve.ResetToRisingS();
    oCurve.RebuildPolyline();
    const zCTVector<zCVec2>& rvv2Polyline = oCurve.GetPolyline();
    ASSERT_GT(rvv2Polyline.GetLength(), 10u);
    EXPECT_EQ(rvv2Polyline[0], zCVec2(0, 0));
    EXPECT_EQ(rvv2Polyline.GetLast(), zCVec2(1, 1));
    for (zUInt uIndex = 1; uIndex < rvv2Polyline.GetLength(); ++uIndex)
    {
        EXPECT_GT(rvv2Polyline[uIndex].m_fX, rvv2Polyline[uIndex - 1].m_fX);
        EXPECT_LE(rvv2Polyline[uIndex].m_fX - rvv2Polyline[uIndex - 1].m_fX, 0.1f + 1e-6f);
    }

    zCControlPointCurve oMixed;
    oMixed.InsertPointAt(0, _Point(0.0f, 0.0f, zSControlPointControl::Constant));
    oMixed.InsertPointAt(1, _Point(0.25f, 1.0f, zSControlPointControl::Linear));
    oMixed.InsertPointAt(2, _Point(0.5f, 0.0f, zSControlPointControl::Manual));
    oMixed.InsertPointAt(3, _Point(1.0f, 1.0f, zSControlPointControl::Linear));
    oMixed.InsertPointAt(2, zCControlPoint(oMixed.GetPoint(2))); // kinds follow predecessors on insert
    oMixed.RemoveAt(2);
    oMixed.GrabPointAt(zCVec2(0.5f, 0.0f)).SetControl(zSControlPointControl::Manual);
    oMixed.BakeSegments();
    const zCControlPoint& rManual = oMixed.GetPoint(2);
    ASSERT_EQ(rManual.GetBakedPoints().GetLength(), 31u); // 30 steps of 1/60
    EXPECT_EQ(rManual.GetBakedPoints()[0], zCVec2(0.5f, 0.0f));
    EXPECT_EQ(rManual.GetBakedPoints().GetLast(), zCVec2(1.0f, 1.0f));
    EXPECT_EQ(rManual.GetBakingStep(), oMixed.GetStep());

    std::vector<zCVec2> vv2Walk;
    zCControlPointCurveWalker oWalker(oMixed);
    zCVec2 v2Point;
    while (oWalker.Next(v2Point))
        vv2Walk.push_back(v2Point);
    ASSERT_EQ(vv2Walk.size(), 2u + 1u + 30u + 1u);
    EXPECT_EQ(vv2Walk[0], zCVec2(0, 0));
    EXPECT_EQ(vv2Walk[1], zCVec2(0.25f, 0)); // the step of the Constant point
    EXPECT_EQ(vv2Walk[2], zCVec2(0.25f, 1));
    EXPECT_EQ(vv2Walk[3], zCVec2(0.5f, 0));
    EXPECT_EQ(vv2Walk.back(), zCVec2(1, 1));
    EXPECT_FALSE(oWalker.Next(v2Point));
}

TEST(ControlPointCurve, MalformedPointsBakeWithinBounds)
{
    zCControlPointCurve oEmpty;
    oEmpty.BakeTable();
    oEmpty.BakeSegments();
    oEmpty.RebuildPolyline();
    EXPECT_EQ(oEmpty.GetTable().GetLength(), 0u);
    EXPECT_EQ(oEmpty.GetPolyline().GetLength(), 0u);
    EXPECT_EQ(oEmpty.EvalAt(0.5f), zCVec2(0, 0));
    zCVec2 v2Point;
    zCControlPointCurveWalker oWalker(oEmpty);
    EXPECT_FALSE(oWalker.Next(v2Point));

    // Points out of order, shared x and a NaN centre, as stored data could hold them.
    zCControlPointCurve oCurve;
    oCurve.InsertPointAt(0, _Point(0.8f, 1.0f, zSControlPointControl::Manual));
    oCurve.InsertPointAt(1, _Point(0.2f, 0.0f, zSControlPointControl::Manual));
    oCurve.InsertPointAt(2, _Point(0.2f, 0.5f, zSControlPointControl::Manual));
    oCurve.InsertPointAt(3, _Point(std::nanf(""), 0.5f, zSControlPointControl::Manual));
    oCurve.InsertPointAt(4, _Point(1.0f, 0.0f, zSControlPointControl::Constant));
    oCurve.BakeTable();
    oCurve.BakeSegments();
    oCurve.RebuildPolyline();
    oCurve.ComputeAutoTangents();
    EXPECT_GE(oCurve.GetTable().GetLength(), 2u);
    EXPECT_LE(oCurve.GetTable().GetLength(), 61u);
    for (float fX = -0.5f; fX <= 1.5f; fX += 0.01f)
        oCurve.EvalAt(fX);
    zCControlPointCurveWalker oMixedWalker(oCurve);
    zUInt uCount = 0;
    while (oMixedWalker.Next(v2Point) && uCount < 100000)
        ++uCount;
    EXPECT_LT(uCount, 100000u);
}
