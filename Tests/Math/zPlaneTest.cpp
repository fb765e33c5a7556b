#include "Math/zCBox3.h"
#include "Math/zCFrustum.h"
#include "Math/zCOBox3.h"
#include "Support/zTestAssert.h"
#include "zShapeTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>

using zShapeTest::zCRandom;
using zShapeTest::zSDVec3;

namespace
{
struct zSCamera
{
    zCVec3 m_v3Eye, m_v3At, m_v3Up, m_v3Right;
    float m_fFovY, m_fAspect, m_fNear, m_fFar;
    zCMatrix4 m_m4ViewProjection;
};

zSCamera _MakeCamera(zCRandom& a_rRandom)
{
    zSCamera oCamera;
    oCamera.m_v3Eye = a_rRandom.Origin() + a_rRandom.Vec3(-10, 10);
    oCamera.m_v3At = a_rRandom.UnitVec3();
    oCamera.m_fFovY = a_rRandom.Uniform(0.4f, 1.6f);
    oCamera.m_fAspect = a_rRandom.Uniform(0.5f, 2.5f);
    oCamera.m_fNear = a_rRandom.Uniform(0.1f, 2.0f);
    oCamera.m_fFar = oCamera.m_fNear + a_rRandom.Uniform(5.0f, 60.0f);
    zCMatrix4 m4View, m4Projection;
    m4View.SetLookAt(oCamera.m_v3Eye, oCamera.m_v3Eye + oCamera.m_v3At, zCVec3::UnitY);
    m4Projection.SetPerspective(oCamera.m_fFovY, oCamera.m_fAspect, oCamera.m_fNear, oCamera.m_fFar);
    zCMatrix4::Mul(oCamera.m_m4ViewProjection, m4Projection, m4View);
    // The engine's frame: X = Up x At.
    oCamera.m_v3Right = zCVec3::UnitY.Cross(oCamera.m_v3At);
    oCamera.m_v3Right.Normalize();
    oCamera.m_v3Up = oCamera.m_v3At.Cross(oCamera.m_v3Right);
    return oCamera;
}

// n . p - d in doubles.
double _Slack(const zCPlane& a_rPlane, const zCVec3& a_rv3Point)
{
    return zSDVec3(a_rPlane.m_v3Normal).Dot(zSDVec3(a_rv3Point)) - a_rPlane.m_fDistance;
}
} // namespace

// Oracle: the eight corners against the six planes in doubles. Outside: all
// corners in front of one plane by more than 0.001; inside: all corners strictly
// behind every plane. Borderline (within 1e-4, scaled by the distance from the
// origin, of a decision) is not counted; every other case must agree.
TEST(FrustumCulling, BoxTestsAgreeWithTheEightCorners)
{
    zCRandom oRandom(201);
    zUInt uAgree = 0, uBorderline = 0, uDisagree = 0, uOutside = 0, uInside = 0;
    for (zUInt uCase = 0; uCase < 20000; ++uCase)
    {
        const zSCamera oCamera = _MakeCamera(oRandom);
        zCFrustum oFrustum;
        oFrustum.SetPlanesFromMatrix(oCamera.m_m4ViewProjection);
        const zCVec3 v3Min =
            oCamera.m_v3Eye + oCamera.m_v3At * oRandom.Uniform(-5.0f, oCamera.m_fFar) + oRandom.Vec3(-15, 15);
        const zCBox3 oBox(v3Min, v3Min + (oRandom.Index(6) == 0 ? zCVec3::Null : oRandom.Vec3(0, 8)));
        zCVec3 av3Corners[8];
        oBox.GetCorners(av3Corners);
        const double dTolerance = 1e-4 * (1.0 + zSDVec3(oCamera.m_v3Eye).Norm() / 10.0);
        bool bExpectedOutside = false, bExpectedInside = true, bBorderline = false;
        for (zUInt uPlane = 0; uPlane < 6; ++uPlane)
        {
            double dLowest = 1e300, dHighest = -1e300;
            for (const zCVec3& rv3Corner : av3Corners)
            {
                dLowest = std::min(dLowest, _Slack(oFrustum.GetPlane(uPlane), rv3Corner));
                dHighest = std::max(dHighest, _Slack(oFrustum.GetPlane(uPlane), rv3Corner));
            }
            bExpectedOutside |= dLowest > 0.001;
            bExpectedInside &= dHighest < 0.0;
            bBorderline |= std::abs(dLowest - 0.001) < dTolerance || std::abs(dHighest) < dTolerance;
        }
        const bool bOutside = oFrustum.IsBoxOutside(oBox);
        const bool bInside = oFrustum.IsBoxInside(oBox);
        uOutside += bOutside;
        uInside += bInside;
        if (bBorderline)
            ++uBorderline;
        else if (bOutside == bExpectedOutside && bInside == bExpectedInside)
            ++uAgree;
        else
            ++uDisagree;
    }
    EXPECT_EQ(uDisagree, 0u);
    EXPECT_LE(uBorderline, 400u); // 2 %: the band is wide for cameras 10 km out
    EXPECT_GT(uOutside, 2000u);
    EXPECT_GT(uInside, 500u);
    EXPECT_GT(uAgree, 19000u);
}

// Spheres are culled through the box around them (a zero-length line of the
// radius's width). Oracle: the centre's distance to each plane. The box test may
// keep a sphere that lies beyond a slanted plane, never cull one that does not:
// every culled sphere is beyond some plane (100 %), and of the spheres beyond a
// plane by more than their radius most are culled; the rate is bounded below.
TEST(FrustumCulling, SphereCullingNeverCullsAVisibleSphere)
{
    zCRandom oRandom(202);
    zUInt uBeyond = 0, uCulledBeyond = 0, uWrongCull = 0;
    for (zUInt uCase = 0; uCase < 20000; ++uCase)
    {
        const zSCamera oCamera = _MakeCamera(oRandom);
        zCFrustum oFrustum;
        oFrustum.SetPlanesFromMatrix(oCamera.m_m4ViewProjection);
        const zCVec3 v3Center =
            oCamera.m_v3Eye + oCamera.m_v3At * oRandom.Uniform(-5.0f, oCamera.m_fFar) + oRandom.Vec3(-15, 15);
        const float fRadius = oRandom.Index(6) == 0 ? 0.0f : oRandom.Uniform(0.0f, 5.0f);
        double dFarthest = -1e300;
        for (zUInt uPlane = 0; uPlane < 6; ++uPlane)
            dFarthest = std::max(dFarthest, _Slack(oFrustum.GetPlane(uPlane), v3Center));
        const bool bCulled = oFrustum.IsLineOutside(v3Center, v3Center, fRadius);
        uWrongCull += bCulled && !(dFarthest > fRadius);
        if (dFarthest > fRadius + 0.01)
        {
            ++uBeyond;
            uCulledBeyond += bCulled;
        }
        // A point sphere is culled exactly like the point itself, up to the 0.001 margin.
        if (fRadius == 0.0f && std::abs(dFarthest - 0.001) > 1e-4)
        {
            EXPECT_EQ(bCulled, dFarthest > 0.001);
        }
    }
    EXPECT_EQ(uWrongCull, 0u);
    EXPECT_GT(double(uCulledBeyond), 0.85 * uBeyond) << uCulledBeyond << " of " << uBeyond;
}

// The two builders describe the same volume, and the matrix planes are the clip test.
TEST(FrustumCulling, CameraAndMatrixPlanesAgreeWithTheClipTest)
{
    zCRandom oRandom(203);
    zUInt uBorderline = 0, uInside = 0;
    for (zUInt uCase = 0; uCase < 20000; ++uCase)
    {
        const zSCamera oCamera = _MakeCamera(oRandom);
        zCFrustum oFromMatrix, oFromCamera;
        oFromMatrix.SetPlanesFromMatrix(oCamera.m_m4ViewProjection);
        const float fNearHalfHeight = oCamera.m_fNear * std::tan(oCamera.m_fFovY * 0.5f);
        const float fFarHalfHeight = oCamera.m_fFar * std::tan(oCamera.m_fFovY * 0.5f);
        oFromCamera.ComputePlanesFromCamera(oCamera.m_v3Right, oCamera.m_v3Up, oCamera.m_v3At, oCamera.m_v3Eye,
                                            oCamera.m_fNear, fNearHalfHeight * oCamera.m_fAspect, fNearHalfHeight,
                                            oCamera.m_fFar, fFarHalfHeight * oCamera.m_fAspect, fFarHalfHeight);
        const zCVec3 v3Point =
            oCamera.m_v3Eye + oCamera.m_v3At * oRandom.Uniform(-2.0f, oCamera.m_fFar * 1.2f) + oRandom.Vec3(-20, 20);

        const float* afM = oCamera.m_m4ViewProjection.m_afValues;
        double adClip[4];
        for (int iColumn = 0; iColumn < 4; ++iColumn)
            adClip[iColumn] = double(v3Point.m_fX) * afM[iColumn] + double(v3Point.m_fY) * afM[4 + iColumn] +
                              double(v3Point.m_fZ) * afM[8 + iColumn] + afM[12 + iColumn];
        double dMargin = 1e300;
        for (int iAxis = 0; iAxis < 3; ++iAxis)
            dMargin = std::min(dMargin, adClip[3] - std::abs(adClip[iAxis]));
        const bool bExpectedInside = dMargin >= 0.0;
        if (std::abs(dMargin) < 1e-3 * (1.0 + std::abs(adClip[3])))
        {
            ++uBorderline;
            continue;
        }
        uInside += bExpectedInside;
        EXPECT_EQ(oFromMatrix.IsPointOutside(v3Point), !bExpectedInside) << uCase;
        EXPECT_EQ(oFromCamera.IsPointOutside(v3Point), !bExpectedInside) << uCase;
    }
    EXPECT_LE(uBorderline, 800u);
    EXPECT_GT(uInside, 1000u);
}

TEST(Planes, SettersAndSideTests)
{
    zCPlane oPlane(zCVec3::UnitY, 2.0f);
    oPlane.Set(0.0f, 3.0f, 4.0f, 10.0f);
    EXPECT_EQ(oPlane.m_v3Normal, zCVec3(0.0f, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(oPlane.m_fDistance, 2.0f);
    EXPECT_FLOAT_EQ(oPlane.ComputeDistance(zCVec3(0, 0, 5)), 2.0f);
    EXPECT_FALSE(oPlane.IsInFront(0.0f, 0.0f, 2.5f + 0.0005f));
    EXPECT_TRUE(oPlane.IsInFront(0.0f, 0.0f, 2.6f));
    EXPECT_FALSE(oPlane.IsBehind(zCVec3(0, 0, 2.5f)));
    EXPECT_TRUE(oPlane.IsBehind(zCVec3(0, 0, 2.0f), 0.3f));

    // Collinear points keep the plane; a parallel segment leaves t untouched.
    const zCPlane oKept = oPlane;
    EXPECT_FALSE(oPlane.SetFromPoints(zCVec3(0, 0, 0), zCVec3(1, 1, 1), zCVec3(2, 2, 2)));
    EXPECT_EQ(oPlane.m_v3Normal, oKept.m_v3Normal);
    EXPECT_TRUE(oPlane.SetFromPoints(zCVec3(0, 1, 0), zCVec3(0, 1, 1), zCVec3(1, 1, 0)));
    EXPECT_EQ(oPlane.m_v3Normal, zCVec3::UnitY);
    EXPECT_EQ(oPlane.m_fDistance, 1.0f);
    float fT = 7.0f;
    EXPECT_FALSE(oPlane.IntersectLine(zCVec3(0, 3, 0), zCVec3(5, 3, 1), fT));
    EXPECT_EQ(fT, 7.0f);
    EXPECT_TRUE(oPlane.IntersectLine(zCVec3(0, 0, 0), zCVec3(0, 4, 0), fT));
    EXPECT_EQ(fT, 0.25f);

    zCExpectAssertions oExpect;
    oPlane.Set(0.0f, 0.0f, 1e-7f, 1.0f);
    EXPECT_TRUE(oExpect.Has("fOldNorm >= zCt::fNormalizable3FloatEpsilon"));
    EXPECT_EQ(oPlane.m_v3Normal, zCVec3::UnitY); // unchanged
    oPlane.Set(zCVec3::Null, 1.0f);
    EXPECT_TRUE(oExpect.Has("fNorm > zCt::fNormalizable3FloatEpsilon"));
}

TEST(PlaneSets, EdgeCasesOfTheBoxTests)
{
    zCPlaneSet oEmpty;
    const zCBox3 oUnit(zCVec3::Null, zCVec3::UnitAll);
    EXPECT_TRUE(oEmpty.IsBoxInside(oUnit));
    EXPECT_FALSE(oEmpty.IsBoxOutside(oUnit));
    EXPECT_FALSE(oEmpty.IsLineOutside(zCVec3::Null, zCVec3::UnitX));
    EXPECT_FALSE(oEmpty.IsPointOutside(zCVec3::Null));

    zCTPlaneSet<4> oZeroed;
    EXPECT_EQ(oZeroed.GetPlanesCount(), 4u);
    EXPECT_EQ(oZeroed.GetPlane(3).m_fDistance, 0.0f);
    EXPECT_FALSE(oZeroed.IsPointOutside(zCVec3(5, 6, 7)));

    // One plane x <= 1: the far corner on the plane is not inside; a near corner
    // less than 0.001 in front is not outside.
    zCTPlaneSet<4> oSet;
    oSet.SetPlanesCount(1);
    oSet.GrabPlane(0) = zCPlane(zCVec3::UnitX, 1.0f);
    EXPECT_FALSE(oSet.IsBoxInside(oUnit));
    EXPECT_TRUE(oSet.IsBoxInside(zCBox3(zCVec3::Null, zCVec3(0.999f, 1, 1))));
    EXPECT_FALSE(oSet.IsBoxOutside(zCBox3(zCVec3(1.0005f, 0, 0), zCVec3(2, 1, 1))));
    EXPECT_TRUE(oSet.IsBoxOutside(zCBox3(zCVec3(1.002f, 0, 0), zCVec3(2, 1, 1))));
    EXPECT_TRUE(oSet.IsLineOutside(zCVec3(3, 0, 0), zCVec3(4, 0, 0), 1.5f));
    EXPECT_FALSE(oSet.IsLineOutside(zCVec3(3, 0, 0), zCVec3(4, 0, 0), 2.5f));
    // A normal component of -0 picks the corners as a negative one would.
    oSet.GrabPlane(0) = zCPlane(zCVec3(-0.0f, 1.0f, 0.0f), 0.5f);
    EXPECT_TRUE(oSet.IsBoxInside(zCBox3(zCVec3(-1e30f, 0, 0), zCVec3(1e30f, 0.4f, 1))));

    // An oriented box is tested through the box around it.
    zCMatrix4 m4Turn;
    m4Turn.SetRotation(zCQuaternion(0.7f, zCVec3::UnitY));
    oSet.GrabPlane(0) = zCPlane(zCVec3::UnitX, 1.0f);
    EXPECT_TRUE(oSet.IsBoxInside(zCOBox3(m4Turn, zCBox3(zCVec3(-0.5f, 0, -0.5f), zCVec3(0.5f, 1, 0.5f)))));
    EXPECT_FALSE(oSet.IsBoxOutside(zCOBox3(m4Turn, oUnit)));

    zCVec3 av3Projected[4];
    oSet.ComputeProjectedPointOnPlanes(zCVec3(5, 2, 3), av3Projected, 4);
    EXPECT_EQ(av3Projected[0], zCVec3(1, 2, 3));

    zCExpectAssertions oExpect;
    oSet.IsBoxInside(zCBox3(zCVec3(2, 0, 0), zCVec3(1, 1, 1)));
    EXPECT_TRUE(oExpect.Has("a_rVal.IsInverted() == false"));
    oSet.SetPlanesCount(5);
    EXPECT_TRUE(oExpect.Has("a_uCount <= t_uPlanesCountMax"));
    EXPECT_EQ(oSet.GetPlanesCount(), 1u);
    oSet.GetPlane(1);
    EXPECT_TRUE(oExpect.Has("a_uPlane < m_uPlaneCount"));
    oSet.IsLineOutside(zCVec3::Null, zCVec3::UnitX, -1.0f);
    EXPECT_TRUE(oExpect.Has("a_fLineWidth >= 0.0f"));
}

TEST(PlaneSets, RectanglePlanesAndPyramids)
{
    // A unit rectangle one metre in front of the eye along +Z: four planes, the
    // point straight ahead inside all of them, a point to the side outside one.
    zCMatrix4 m4Rect;
    m4Rect.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3(0, 0, 1));
    zCTPlaneSet<5> oRect;
    oRect.SetPlanesCount(0);
    oRect.AddRectPlanes(zCVec3::Null, m4Rect, -1.0f, 1.0f, -1.0f, 1.0f, true);
    ASSERT_EQ(oRect.GetPlanesCount(), 4u);
    EXPECT_FALSE(oRect.IsPointOutside(zCVec3(0, 0, 5)));
    EXPECT_TRUE(oRect.IsPointOutside(zCVec3(9, 0, 5)));
    // The other flip turns every plane round.
    zCTPlaneSet<4> oFlipped;
    oFlipped.SetPlanesCount(0);
    oFlipped.AddRectPlanes(zCVec3::Null, m4Rect, -1.0f, 1.0f, -1.0f, 1.0f, false);
    for (zUInt uPlane = 0; uPlane < 4; ++uPlane)
        EXPECT_EQ(oFlipped.GetPlane(uPlane).m_v3Normal, oRect.GetPlane(uPlane).m_v3Normal * -1.0f);
    {
        // No room for four more planes: nothing is written past the storage.
        zCExpectAssertions oExpect;
        oRect.AddRectPlanes(zCVec3::Null, m4Rect, -1.0f, 1.0f, -1.0f, 1.0f, false);
        EXPECT_TRUE(oExpect.Has("m_uPlaneCount + 4 <= t_uPlanesCountMax"));
        EXPECT_EQ(oRect.GetPlanesCount(), 4u);
    }

    // Eye and rectangle: a negative half width describes the same volume.
    zCTPlaneSet<6> oPositive, oNegative;
    ASSERT_TRUE(oPositive.SetFromEyeAndRectangle(zCVec3::Null, m4Rect, 1.0f, 0.5f));
    ASSERT_TRUE(oNegative.SetFromEyeAndRectangle(zCVec3::Null, m4Rect, -1.0f, 0.5f));
    EXPECT_EQ(oPositive.GetPlanesCount(), 5u);
    zCRandom oRandom(204);
    for (zUInt uCase = 0; uCase < 2000; ++uCase)
    {
        const zCVec3 v3Point = oRandom.Vec3(-3, 3);
        EXPECT_EQ(oPositive.IsPointOutside(v3Point), oNegative.IsPointOutside(v3Point));
    }
    // The eye lies on the rectangle plane's side n . p >= d: the region is what the
    // eye sees through the rectangle, beyond it.
    EXPECT_TRUE(oPositive.IsPointOutside(zCVec3(0, 0, 0.5f)));
    EXPECT_FALSE(oPositive.IsPointOutside(zCVec3(0, 0, 1.5f)));
    EXPECT_TRUE(oPositive.IsPointOutside(zCVec3(0, 1.0f, 1.5f)));
    EXPECT_FALSE(oPositive.SetFromEyeAndRectangle(zCVec3(1, 0.5f, 1), m4Rect, 1.0f, 0.5f));
    EXPECT_EQ(oPositive.GetPlanesCount(), 0u);

    // Apex and quad: plane 4 passes through the apex even when the corners are degenerate.
    zCTPlaneSet<6> oApex;
    oApex.GrabPlane(5) = zCPlane(zCVec3::UnitZ, 3.0f);
    const zCVec3 v3Apex(1, 2, 3);
    EXPECT_FALSE(oApex.SetFromApexAndQuad(v3Apex, zCVec3::Null, zCVec3::Null, zCVec3::Null, zCVec3::Null));
    EXPECT_EQ(oApex.GetPlane(5).m_v3Normal, zCVec3::UnitZ);
    EXPECT_FLOAT_EQ(oApex.GetPlane(4).ComputeDistance(v3Apex), 0.0f);
    const zCVec3 av3Points[5] = {zCVec3(0, 0, 0), zCVec3(-1, -1, 2), zCVec3(1, -1, 2), zCVec3(1, 1, 2),
                                 zCVec3(-1, 1, 2)};
    EXPECT_TRUE(oApex.SetFromApexAndQuad(av3Points));

    // A box straddling a side plane intersects the pyramid; one far outside does not.
    const zSPyramid oPyramid(zCVec3::Null, zCVec3(-1, -1, 2), zCVec3(1, -1, 2), zCVec3(1, 1, 2), zCVec3(-1, 1, 2));
    EXPECT_TRUE(oPyramid.IntersectsBox(zCBox3(zCVec3(0.5f, -0.2f, 1), zCVec3(3, 0.2f, 1.2f))));
    EXPECT_TRUE(oPyramid.IntersectsBox(zCBox3(zCVec3(-0.1f, -0.1f, 1), zCVec3(0.1f, 0.1f, 1.2f))));
    const bool bFar = oPyramid.IntersectsBox(zCBox3(zCVec3(10, -0.2f, 1), zCVec3(11, 0.2f, 1.2f)));
    const bool bFarMirrored = oPyramid.IntersectsBox(zCBox3(zCVec3(-11, -0.2f, 1), zCVec3(-10, 0.2f, 1.2f)));
    EXPECT_FALSE(bFar && bFarMirrored); // whichever way the sides face, both far boxes cannot pass
    EXPECT_EQ(oPyramid.IntersectsOBox(zCOBox3(zCMatrix4(), zCBox3(zCVec3(-0.1f, -0.1f, 1), zCVec3(0.1f, 0.1f, 1.2f)))),
              true);
}

TEST(Frustum, MatrixBuilderAndCameraChecks)
{
    zCMatrix4 m4View, m4Projection, m4ViewProjection;
    const zCVec3 v3Eye(1, 2, 3);
    m4View.SetLookAt(v3Eye, v3Eye + zCVec3::UnitZ, zCVec3::UnitY);
    m4Projection.SetPerspective(1.0f, 1.5f, 0.5f, 50.0f);
    zCMatrix4::Mul(m4ViewProjection, m4Projection, m4View);
    zCFrustum oFrustum;
    oFrustum.SetPlanesFromMatrix(m4ViewProjection);
    EXPECT_GT(oFrustum.GetPlane(4).ComputeDistance(v3Eye), 0.0f); // the eye is in front of the near plane
    EXPECT_FALSE(oFrustum.IsPointOutside(v3Eye + zCVec3::UnitZ * 10.0f));
    EXPECT_TRUE(oFrustum.IsPointOutside(v3Eye + zCVec3::UnitZ * 60.0f));

    zCExpectAssertions oExpect;
    oFrustum.ComputePlanesFromCamera(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3::Null, 1.0f, 1.0f, 1.0f, 10.0f,
                                     4.0f, 3.0f);
    EXPECT_TRUE(
        oExpect.Has("zAbs((a_fNearHalfWidth / a_fNearHalfHeight) - (a_fFarHalfWidth / a_fFarHalfHeight)) < 0.001f"));
}
