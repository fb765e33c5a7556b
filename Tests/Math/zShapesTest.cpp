#include "Math/zCBox2.h"
#include "Math/zCCone.h"
#include "Math/zCCylinder.h"
#include "Math/zCFloatRect.h"
#include "Math/zCHeightMap.h"
#include "Math/zCLine3d.h"
#include "Math/zCMatrix2.h"
#include "Math/zCNullPartitioner.h"
#include "Math/zCOArc3.h"
#include "Math/zCOBox3.h"
#include "Math/zCScreenProjection.h"
#include "Math/zCSphere.h"
#include "Math/zCTriangleMeshInstances.h"
#include "Math/zIntersect.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cstdlib>

TEST(Boxes, Box3ExtendCentreExtentAndContainedPoints)
{
    zCBox3 oBox;
    const zCVec3 av3Points[2] = {zCVec3(1, 2, 3), zCVec3(4, 5, 6)};
    oBox.Extend(av3Points, 2);
    EXPECT_EQ(oBox.m_v3Min, zCVec3::Null); // a default box starts at the origin
    EXPECT_EQ(oBox.m_v3Max, zCVec3(4, 5, 6));
    oBox = zCBox3(zCVec3(0, 0, 0), zCVec3(2, 2, 2));
    oBox.SetExtentX(4.0f);
    EXPECT_EQ(oBox.m_v3Min.m_fX, -1.0f);
    EXPECT_EQ(oBox.m_v3Max.m_fX, 3.0f);
    EXPECT_EQ(oBox.GetExtentX(), 4.0f);
    oBox.SetCenter(zCVec3(10, 10, 10));
    EXPECT_EQ(oBox.GetCenter(), zCVec3(10, 10, 10));

    zCVec3 av3Corners[8], av3Faces[6];
    const zCBox3 oUnit(zCVec3::Null, zCVec3(1, 2, 3));
    oUnit.GetCorners(av3Corners);
    EXPECT_EQ(av3Corners[1], zCVec3(0, 0, 3));
    EXPECT_EQ(av3Corners[6], zCVec3(1, 2, 0));
    oUnit.GetFaceCenters(av3Faces);
    EXPECT_EQ(av3Faces[3], zCVec3(0.5f, 2, 1.5f));
    EXPECT_EQ(zMathTest::Text<char>(oUnit), "Min[0|0|0]  Max[1|2|3]");
    EXPECT_EQ(zMathTest::Text<wchar_t>(oUnit), L"Min[0|0|0]  Max[1|2|3]");

    zUInt uRecomputes = 0;
    auto Recompute = [&uRecomputes] { ++uRecomputes; };
    zCBox3 oBounds(zCVec3::Null, zCVec3(4, 4, 4));
    oBounds.MoveContainedPoint(zCVec3(4, 1, 1), zCVec3(2, 2, 2), Recompute); // on max x: recompute
    EXPECT_EQ(uRecomputes, 1u);
    oBounds.MoveContainedPoint(zCVec3(1, 1, 1), zCVec3(9, 1, 1), Recompute); // strictly inside: extend
    EXPECT_EQ(oBounds.m_v3Max.m_fX, 9.0f);
    oBounds.RemoveContainedPoint(zCVec3(1, 1, 1), Recompute);
    EXPECT_EQ(uRecomputes, 1u);
    zCExpectAssertions oExpect;
    oBounds.RemoveContainedPoint(zCVec3(-1, 1, 1), Recompute);
    EXPECT_TRUE(oExpect.Has("Contains(a_v3OldPoint)"));
}

TEST(Boxes, EmptyBoxCubeAndAllZeroTest)
{
    zCBox3 oBox;
    EXPECT_TRUE(oBox.IsUnset());
    oBox.SetEmpty();
    EXPECT_EQ(oBox.m_v3Min, zCVec3(3.4028235e38f, 3.4028235e38f, 3.4028235e38f));
    EXPECT_EQ(oBox.m_v3Max, zCVec3(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f));
    EXPECT_FALSE(oBox.IsUnset());
    EXPECT_FALSE(oBox.Contains(zCVec3::Null));
    oBox.Extend(zCVec3(1, 2, 3));
    EXPECT_EQ(oBox.m_v3Min, zCVec3(1, 2, 3));
    EXPECT_EQ(oBox.m_v3Max, zCVec3(1, 2, 3));

    oBox.SetCube(zCVec3::Null, 0.0f);
    EXPECT_TRUE(oBox.IsUnset());
    oBox.SetCube(zCVec3(1, 2, 3), 0.5f);
    EXPECT_EQ(oBox.m_v3Min, zCVec3(0.5f, 1.5f, 2.5f));
    EXPECT_EQ(oBox.m_v3Max, zCVec3(1.5f, 2.5f, 3.5f));
    // The half size is not checked: a negative one inverts the box.
    oBox.SetCube(zCVec3::Null, -1.0f);
    EXPECT_TRUE(oBox.IsInverted());
    // -0 counts as 0, NaN does not.
    oBox = zCBox3(zCVec3(-0.0f, 0, 0), zCVec3::Null);
    EXPECT_TRUE(oBox.IsUnset());
    oBox.m_v3Max.m_fZ = std::nanf("");
    EXPECT_FALSE(oBox.IsUnset());
}

TEST(Boxes, TransformedExtentIsExactForTheCorners)
{
    for (int iCase = 0; iCase < 200; ++iCase)
    {
        const zCMatrix4 m4World(zMathTest::RandomVec3(), zMathTest::RandomRotation(), zCVec3(1.5f, 0.5f, 2.0f));
        const zCBox3 oLocal(zMathTest::RandomVec3(-3, 0), zMathTest::RandomVec3(0, 3));
        zCBox3 oWorld, oCorners;
        zBoxFromTransformedExtent(oWorld, m4World, oLocal.m_v3Min, oLocal.m_v3Max);
        zCVec3 av3Corners[8];
        zCOBox3(m4World, oLocal).GetCorners(av3Corners);
        oCorners = zCBox3(av3Corners[0], av3Corners[0]);
        oCorners.Extend(av3Corners, 8);
        EXPECT_TRUE(zMathTest::NearAbsolute(&oWorld.m_v3Min.m_fX, &oCorners.m_v3Min.m_fX, 6, 1e-4f));
    }
}

TEST(Boxes, Box2SetOrExtendAndClipping)
{
    zCBox2 oBox;
    oBox.SetOrExtend(zCVec2(2, 3), 1.0f);
    EXPECT_EQ(oBox.m_v2Min, zCVec2(1, 2));
    oBox.SetOrExtend(zCVec3(5, 0, 0), 0.5f);
    EXPECT_EQ(oBox.m_v2Max, zCVec2(5.5f, 4));
    EXPECT_EQ(oBox.m_v2Min, zCVec2(1, -0.5f));
    oBox = zCBox2();
    oBox.SetOrExtend(zCVec2(7, 7), 0.0f); // explicit zeros count as unset again
    EXPECT_EQ(oBox.m_v2Min, zCVec2(7, 7));
    oBox.SetEmpty();
    oBox.Extend(zCVec2(3, -1));
    EXPECT_EQ(oBox.m_v2Min, oBox.m_v2Max);
    EXPECT_EQ(oBox.GetCoord(1, 1), -1.0f);

    const zCBox2 oClip(zCVec2(0, 0), zCVec2(2, 2));
    zCVec2 v2A(-3, 1), v2B(-1, 1.5f);
    EXPECT_FALSE(oClip.ClipSegment(v2A, v2B));
    EXPECT_EQ(v2A, zCVec2(-3, 1)); // untouched
    v2A = zCVec2(-1, 1);
    v2B = zCVec2(3, 1);
    EXPECT_TRUE(oClip.ClipSegment(v2A, v2B));
    EXPECT_EQ(v2A, zCVec2(0, 1));
    EXPECT_EQ(v2B, zCVec2(2, 1));
    v2A = zCVec2(-1, 1);
    v2B = zCVec2(1, 3.5f);
    EXPECT_FALSE(oClip.ClipSegment(v2A, v2B)); // passes the corner outside

    zCBox2 oTurned;
    oTurned.SetTransformed(zCMatrix2(0, 1, -1, 0, 10, 0), oClip);
    EXPECT_EQ(oTurned.m_v2Min, zCVec2(8, 0));
    EXPECT_EQ(oTurned.m_v2Max, zCVec2(10, 2));
}

TEST(Boxes, OrientedBoxDistancesAndSegments)
{
    zCMatrix4 m4World;
    m4World.SetTranslationRotationAndScale(zCVec3(10, 0, 0), zCQuaternion(zCt::fPi_2, zCVec3::UnitY), zCVec3(2, 2, 2));
    zCOBox3 oBox(m4World, zCBox3(zCVec3(-1, -1, -1), zCVec3(1, 1, 1)));
    EXPECT_TRUE(oBox.Contains(zCVec3(11.9f, 0, 0)));
    EXPECT_FALSE(oBox.Contains(zCVec3(12.1f, 0, 0)));
    EXPECT_NEAR(oBox.GetDistance(zCVec3(15, 0, 0)), 3.0f, 1e-5f); // world units
    EXPECT_TRUE(oBox.IsWithinDistance(zCVec3(15, 0, 0), 3.01f));
    EXPECT_FALSE(oBox.IsWithinDistance(zCVec3(15, 0, 0), 2.99f));
    EXPECT_TRUE(oBox.IsWithinScaledDistance(zCVec3(15, 0, 0), 3.01f));
    EXPECT_NEAR(oBox.GetCenter().m_fX, 10.0f, 1e-5f);
    EXPECT_TRUE(oBox.IsPointInside(zCVec3(11.5f, 0, 0), 0.4f));
    EXPECT_FALSE(oBox.IsPointInside(zCVec3(11.5f, 0, 0), 0.6f));
    float fT = -1.0f;
    EXPECT_TRUE(oBox.IntersectSegment(zCVec3(0, 0, 0), zCVec3(20, 0, 0), fT));
    EXPECT_NEAR(fT, 0.4f, 1e-5f);
    oBox.Inflate(2.0f);
    EXPECT_NEAR(oBox.m_b3Box.m_v3Max.m_fX, 2.0f, 1e-5f);
    oBox.m_b3Box.m_v3Min.m_fY = 5.0f;
    oBox.Reorder();
    EXPECT_LE(oBox.m_b3Box.m_v3Min.m_fY, oBox.m_b3Box.m_v3Max.m_fY);
}

TEST(RoundShapes, SpheresCylindersAndCones)
{
    zCSphere oSphere;
    oSphere.SetRadius(3.0f);
    EXPECT_EQ(oSphere.GetRadius(), 3.0f);
    EXPECT_EQ(oSphere.m_fSquaredRadius, 9.0f);
    oSphere.SetRadius(-2.0f);
    EXPECT_EQ(oSphere.m_fSquaredRadius, 4.0f);
    oSphere.SetRadius(2.0f);
    EXPECT_EQ(oSphere.m_fSquaredRadius, 4.0f);
    oSphere.SetSquaredRadius(9.0f);
    EXPECT_EQ(oSphere.GetRadius(), 3.0f);
    EXPECT_TRUE(oSphere.IntersectsSphere(zCVec3(5, 0, 0), 2.0f)); // touching
    EXPECT_FALSE(oSphere.IntersectsSphere(zCVec3(5.01f, 0, 0), 2.0f));
    std::srand(3);
    for (int iDraw = 0; iDraw < 500; ++iDraw)
    {
        zCVec3 v3Point;
        oSphere.GetRandomPoint(v3Point);
        EXPECT_TRUE(oSphere.IsPointInside(v3Point));
    }

    zCCylinder oCylinder;
    oCylinder.Extend(zCVec3(3, 5, 4));
    EXPECT_EQ(oCylinder.m_fTop, 5.0f);
    EXPECT_EQ(oCylinder.m_fBottom, 0.0f);
    EXPECT_EQ(oCylinder.m_fRadius, 5.0f);
    oCylinder.Extend(zCVec3(0, -2, 0));
    EXPECT_EQ(oCylinder.m_fBottom, -2.0f);
    EXPECT_TRUE(oCylinder.IsPointInsideExtended(zCVec3(6, 0, 0), 1.0f));
    EXPECT_FALSE(oCylinder.IsPointInside(zCVec3(0, 0, 0), 6.0f));
    zCCylinder oUpsideDown(zCVec3::Null, 1.0f, 1.0f);
    std::swap(oUpsideDown.m_fTop, oUpsideDown.m_fBottom);
    zCBox3 oBox;
    oUpsideDown.GetBox(oBox);
    EXPECT_EQ(oBox.m_v3Min, zCVec3(-1, -1, -1));
    zCSphere oBound;
    oUpsideDown.GetBoundingSphere(oBound);
    EXPECT_FLOAT_EQ(oBound.m_fSquaredRadius, 2.0f);

    zCCone oCone(zCVec3::Null, zCVec3::UnitZ, 2.0f, 1.5f);
    oCone.Ui_SetAt(zCVec3::Null);
    EXPECT_EQ(oCone.m_v3At, zCVec3::UnitZ);
    oCone.Ui_SetAt(zCVec3(0, 0, 5));
    EXPECT_EQ(oCone.m_v3At, zCVec3::UnitZ);
    EXPECT_EQ(zCTruncatedCone().GetClassId(), 283097885u);
    zCExpectAssertions oExpect;
    zCCone(zCVec3::Null, zCVec3::UnitZ, 1.0f, zCt::fPi_2);
    EXPECT_TRUE(oExpect.Has("a_fHalfAngle < zCt::fPi_2"));
    zCCone(zCVec3::Null, zCVec3::UnitZ, 1.0f, -0.1f);
    EXPECT_TRUE(oExpect.Has("a_fHalfAngle >= 0.0f"));
    zCTruncatedCone(zCVec3::Null, zCVec3::UnitZ, -1.0f, 1.0f, 0.5f);
    EXPECT_TRUE(oExpect.Has("a_fRadius >= 0.0f"));
}

TEST(Intersect, DocumentedEdgeCases)
{
    float fT = -1.0f;
    EXPECT_TRUE(
        zIntersect::ClipSegmentToBox(zCVec3(0.5f, 0.5f, 0.5f), zCVec3(5, 5, 5), zCVec3::Null, zCVec3::UnitAll, &fT));
    EXPECT_EQ(fT, 0.0f);
    // Crossing the whole sphere from outside to outside is not a crossing; leaving it is.
    EXPECT_FALSE(zIntersect::SegmentSphere(zCVec3(-5, 0, 0), zCVec3(5, 0, 0), 1.0f, nullptr, nullptr));
    EXPECT_TRUE(zIntersect::SegmentSphere(zCVec3(0, 0, 0), zCVec3(5, 0, 0), 1.0f, nullptr, nullptr));
    // t is written even when the point then lies off the ring.
    fT = -1.0f;
    EXPECT_FALSE(zIntersect::LineCircle(zCVec3(0, 1, 0), zCVec3(0, -1, 0), zCVec3::Null, zCVec3::Null, 2.0f, 0.1f, fT));
    EXPECT_EQ(fT, 0.5f);
    EXPECT_TRUE(zIntersect::LineCircle(zCVec3(2, 1, 0), zCVec3(2, -1, 0), zCVec3::Null, zCVec3::Null, 2.0f, 0.1f, fT));
    const zCOArc3 oArc(2.0f, 0.0f, zCt::fPi_2);
    EXPECT_TRUE(zIntersect::LineArc(zCVec3(0, 1, 2), zCVec3(0, -1, 2), oArc, 0.1f, fT));    // angle 0
    EXPECT_FALSE(zIntersect::LineArc(zCVec3(0, 1, -2), zCVec3(0, -1, -2), oArc, 0.1f, fT)); // angle pi
    float fDistance;
    zCVec3 v3OnA, v3OnB;
    EXPECT_FALSE(zIntersect::ClosestPointsSegmentSegment(zCVec3(0, 0, 0), zCVec3(2, 0, 0), zCVec3(1, 0, 0),
                                                         zCVec3(3, 0, 0), fDistance, v3OnA, v3OnB));
    EXPECT_EQ(fDistance, 0.0f);
    EXPECT_EQ(v3OnB, zCVec3::Null);
    zCVec3 v3Point;
    EXPECT_FALSE(zIntersect::ThreePlanes(zCVec3::UnitX, 1, zCVec3::UnitX, 2, zCVec3::UnitY, 0, v3Point));
    EXPECT_TRUE(zIntersect::ThreePlanes(zCVec3::UnitX, 1, zCVec3::UnitY, 2, zCVec3::UnitZ, 3, v3Point));
    EXPECT_EQ(v3Point, zCVec3(1, 2, 3));
    // A first segment along y (dA.x = 0) is read along y; parallel segments give 1;
    // a first segment along -x is read along x.
    EXPECT_FLOAT_EQ(
        zIntersect::SegmentSegmentParameter2d(zCVec2(0, 0), zCVec2(0, 2), zCVec2(-1, 1), zCVec2(2, 0), 1e-6f), 0.5f);
    EXPECT_EQ(zIntersect::SegmentSegmentParameter2d(zCVec2(0, 0), zCVec2(1, 0), zCVec2(0, 1), zCVec2(1, 0), 1e-6f),
              1.0f);
    EXPECT_FLOAT_EQ(
        zIntersect::SegmentSegmentParameter2d(zCVec2(0, 0), zCVec2(-2, 0), zCVec2(-1, -1), zCVec2(0, 2), 1e-6f), 0.5f);

    zCVec3 v3Normal;
    EXPECT_EQ(zIntersect::ConePenetrationAndNormal(zCVec3::Null, 0.5f, 2.0f, v3Normal), 0.0f);
    EXPECT_EQ(v3Normal, zCVec3(0, -1, 0));
    EXPECT_EQ(zIntersect::ConePenetrationAndNormal(zCVec3(0, 2, 0), 0.5f, 2.0f, v3Normal), 0.0f);
    EXPECT_EQ(v3Normal, zCVec3::UnitY);
    EXPECT_TRUE(zIntersect::IsPointInsideThickCone(zCVec3(0.5f, -0.5f, 0), 0.0f, 2.0f, 0.5f));
    EXPECT_FALSE(zIntersect::IsPointInsideThickCone(zCVec3(0.6f, 1.0f, 0), 0.0f, 2.0f, 0.5f));
    EXPECT_FALSE(zIntersect::BoxBelowTrianglePlane(zCVec3::Null, zCVec3::UnitAll, zCVec3(0, 0, 0), zCVec3(1, 1, 1),
                                                   zCVec3(2, 2, 2)));
    EXPECT_TRUE(zIntersect::BoxBelowPlane(zCVec3::Null, zCVec3::UnitAll, zCVec3::UnitY, 0.5f));
    EXPECT_FALSE(zIntersect::BoxBelowPlane(zCVec3::Null, zCVec3::UnitAll, zCVec3::UnitY, 0.0f));
    EXPECT_EQ(zIntersect::ComputePointDepthInBox(zCVec3(0.25f, 0.5f, 0.5f), zCVec3::Null, zCVec3::UnitAll), 0.25f);
    EXPECT_EQ(zIntersect::ComputeClampedPointLengthSq(zCVec3(5, 0.5f, -3), zCVec3::Null, zCVec3::UnitAll), 1.25f);

    zCExpectAssertions oExpect;
    zIntersect::LineCircle(zCVec3::Null, zCVec3::UnitY, zCVec3::Null, zCVec3::Null, 1.0f, 2.0f, fT);
    EXPECT_TRUE(oExpect.Has("a_fCircleThickness <= a_fCircleRadius"));
}

TEST(Projection, ScreenConversionsAndRectangles)
{
    zCScreenProjection oProjection;
    zCMatrix4 m4View, m4Projection;
    m4View.SetLookAt(zCVec3(0, 0, 10), zCVec3::Null, zCVec3::UnitY);
    m4Projection.SetPerspective(1.0f, 2.0f, 1.0f, 100.0f);
    zCMatrix4::Mul(oProjection.m_m4WorldToView, m4Projection, m4View);
    oProjection.m_m4ViewToWorld.Invert(oProjection.m_m4WorldToView);
    oProjection.SetScreenSize(zCVec2(800, 400));

    const zCVec2 v2Size(800, 400), v2Inv(1.0f / 800, 1.0f / 400);
    EXPECT_EQ(zConvertViewToScreenPoint(zCVec2(0, 0), v2Size), zCVec2(400, 200));
    EXPECT_EQ(zConvertViewToScreenPoint(zCVec2(-1, 1), v2Size), zCVec2(0, 0));
    EXPECT_EQ(zConvertViewToScreenPoint(zCVec2(1, -1), v2Size), zCVec2(800, 400));
    EXPECT_EQ(zConvertScreenToViewPoint(zCVec2(800, 400), v2Inv), zCVec2(1, -1));
    const zCVec3 v3Centre = oProjection.ConvertWorldToScreenPoint(zCVec3::Null);
    EXPECT_NEAR(v3Centre.m_fX, 400.0f, 1e-3f);
    EXPECT_NEAR(v3Centre.m_fY, 200.0f, 1e-3f);
    EXPECT_GT(oProjection.ConvertWorldToScreenVector(zCVec3::UnitY).m_fY, 0.0f);
    EXPECT_LT(oProjection.ConvertWorldToScreenPoint(zCVec3::UnitY).m_fY, v3Centre.m_fY);

    // Back and forth: a pixel's world point at some depth projects to the pixel again.
    const zCVec3 v3World = oProjection.ConvertScreenToWorldPoint(zCInt2(100, 300), 0.5f);
    const zCVec3 v3Pixel = oProjection.ConvertWorldToScreenPoint(v3World);
    EXPECT_NEAR(v3Pixel.m_fX, 100.0f, 1e-2f);
    EXPECT_NEAR(v3Pixel.m_fY, 300.0f, 1e-2f);
    zCVec3 v3Near, v3Far;
    oProjection.ConvertScreenToWorldSegment(zCVec2(400, 200), v3Near, v3Far);
    EXPECT_NEAR(v3Near.m_fX, 0.0f, 1e-3f);
    EXPECT_LT(v3Far.m_fZ, v3Near.m_fZ);

    const zCFloatRect oRect(zCVec2(400, 0), zCVec2(400, 400));
    EXPECT_FALSE(oProjection.IsPointInRect(zCVec3::Null, oRect)); // on the left edge
    const zCBox3 oBox(zCVec3(-1, -1, -1), zCVec3(1, 1, 1));
    EXPECT_TRUE(oProjection.IsBoxInRect(oBox, oRect, false));
    EXPECT_FALSE(oProjection.IsBoxInRect(oBox, oRect, true));
    EXPECT_TRUE(zCOBox3(zCMatrix4(), oBox).IsInScreenRect(oRect, oProjection, false));

    zCExpectAssertions oExpect;
    oProjection.m_eUsage = zSProjectionUsage::ViewToWorld;
    oProjection.ConvertWorldToViewPoint(zCVec3::Null);
    EXPECT_TRUE(oExpect.Has("Usage must be WorldToView or Both"));
    oProjection.m_eUsage = zSProjectionUsage::WorldToView;
    oProjection.ConvertViewToWorldPoint(zCVec2(0, 0), 0.0f);
    EXPECT_TRUE(oExpect.Has("Usage must be ViewToWorld or Both"));
}
