#include "Math/zGeometry.h"
#include "Math/zIcosahedron.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
zCVec3 _Mid(const zCTVector<zCVec3>& a_rvVertices, zUInt a_uA, zUInt a_uB)
{
    zCVec3 v3Sum = a_rvVertices[a_uA] + a_rvVertices[a_uB];
    return v3Sum * (1.0f / v3Sum.GetNorm());
}
} // namespace

TEST(Icosphere, CountsAndUnitVerticesPerPass)
{
    for (unsigned int uPasses = 0; uPasses <= 3; ++uPasses)
    {
        zCTVector<zCVec3> vVertices;
        zCTVector<zSTriangle> vTriangles;
        zIcosahedron::BuildSubdividedIcosphere(uPasses, vVertices, vTriangles);
        const zUInt uFour = 1u << (2 * uPasses);
        EXPECT_EQ(vVertices.GetLength(), 10 * uFour + 2) << uPasses;
        EXPECT_EQ(vTriangles.GetLength(), 20 * uFour) << uPasses;
        for (zUInt uIndex = 0; uIndex < vVertices.GetLength(); ++uIndex)
            EXPECT_NEAR(vVertices[uIndex].GetNorm(), 1.0f, 1e-6f);
        // Every triangle keeps the outward winding.
        for (zUInt uIndex = 0; uIndex < vTriangles.GetLength(); ++uIndex)
        {
            const zSTriangle& rTri = vTriangles[uIndex];
            const zCVec3& rv3A = vVertices[rTri.m_uIndex0];
            const zCVec3 v3Normal = (vVertices[rTri.m_uIndex1] - rv3A).Cross(vVertices[rTri.m_uIndex2] - rv3A);
            EXPECT_GT(v3Normal.Dot(rv3A), 0.0f);
        }
    }
}

TEST(Icosphere, FirstPassOrderOfMidpointsAndTriangles)
{
    zCTVector<zCVec3> vVertices;
    zCTVector<zSTriangle> vTriangles;
    zIcosahedron::BuildSubdividedIcosphere(0, vVertices, vTriangles);
    for (zUInt uIndex = 0; uIndex < 20; ++uIndex)
        EXPECT_EQ(vTriangles[uIndex], zIcosahedron::c_aIsocahedronTriangles[uIndex]);

    vVertices.Clear();
    vTriangles.Clear();
    zIcosahedron::BuildSubdividedIcosphere(1, vVertices, vTriangles);
    EXPECT_EQ(vVertices[12], _Mid(vVertices, 0, 11));
    EXPECT_EQ(vVertices[13], _Mid(vVertices, 11, 5));
    EXPECT_EQ(vVertices[14], _Mid(vVertices, 0, 5));
    EXPECT_EQ(vTriangles[0], (zSTriangle{12, 13, 14}));
    EXPECT_EQ(vTriangles[20], (zSTriangle{0, 12, 14}));
    EXPECT_EQ(vTriangles[21], (zSTriangle{11, 13, 12}));
    EXPECT_EQ(vTriangles[22], (zSTriangle{5, 14, 13}));
}

TEST(Icosphere, EdgeKeyIsSymmetricAndRejectsLoops)
{
    using zIcosahedron::_zCVertexIndexCache;
    EXPECT_EQ(_zCVertexIndexCache::MakeKey(3, 7), _zCVertexIndexCache::MakeKey(7, 3));
    EXPECT_EQ(_zCVertexIndexCache::MakeKey(3, 7), (zUInt64(3) << 32) | 7u);
    zCExpectAssertions oExpect;
    _zCVertexIndexCache::MakeKey(4, 4);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_TRUE(oExpect.Has("a_uVertexIndexA != a_uVertexIndexB"));
}

TEST(TriangulatePolygon, ReversesTheTriangulatorWindingAndKeepsEarlierTriangles)
{
    zCTVector<zCVec2> vSquare;
    for (const zCVec2& rv2Point : {zCVec2(0, 0), zCVec2(1, 0), zCVec2(1, 1), zCVec2(0, 1)})
        vSquare.AddCopy(rv2Point);
    zCTVector<zUInt32> vRaw;
    zEarcut(vSquare, zCTVector<zCVec2>(), vRaw);
    ASSERT_EQ(vRaw.GetLength(), 6u);

    zCTVector<zSTriangle> vTriangles;
    vTriangles.AddCopy(zSTriangle{9, 9, 9});
    zGeometry::TriangulatePolygon(vSquare, vTriangles);
    ASSERT_EQ(vTriangles.GetLength(), 3u);
    EXPECT_EQ(vTriangles[0], (zSTriangle{9, 9, 9}));
    EXPECT_EQ(vTriangles[1], (zSTriangle{vRaw[2], vRaw[1], vRaw[0]}));
    EXPECT_EQ(vTriangles[2], (zSTriangle{vRaw[5], vRaw[4], vRaw[3]}));
}

TEST(TriangulatePolygon, SquareWithHoleCoversTheRing)
{
    zCTVector<zCVec2> vOuter, vHole;
    for (const zCVec2& rv2Point : {zCVec2(0, 0), zCVec2(4, 0), zCVec2(4, 4), zCVec2(0, 4)})
        vOuter.AddCopy(rv2Point);
    for (const zCVec2& rv2Point : {zCVec2(1, 1), zCVec2(3, 1), zCVec2(3, 3), zCVec2(1, 3)})
        vHole.AddCopy(rv2Point);
    zCTVector<zSTriangle> vTriangles;
    zGeometry::TriangulatePolygon(vOuter, vHole, vTriangles);
    zCTVector<zCVec2> vAll(vOuter);
    for (zUInt uIndex = 0; uIndex < vHole.GetLength(); ++uIndex)
        vAll.AddCopy(vHole[uIndex]);
    float fArea = 0.0f;
    for (zUInt uIndex = 0; uIndex < vTriangles.GetLength(); ++uIndex)
    {
        const zCVec2 v2A = vAll[vTriangles[uIndex].m_uIndex0], v2B = vAll[vTriangles[uIndex].m_uIndex1],
                     v2C = vAll[vTriangles[uIndex].m_uIndex2];
        fArea +=
            0.5f * zAbs((v2B.m_fX - v2A.m_fX) * (v2C.m_fY - v2A.m_fY) - (v2B.m_fY - v2A.m_fY) * (v2C.m_fX - v2A.m_fX));
    }
    EXPECT_EQ(vTriangles.GetLength(), 8u);
    EXPECT_NEAR(fArea, 12.0f, 1e-4f);
}

TEST(BoundingVolumes, PointSetsAreEnclosed)
{
    const zCVec3 av3Two[2] = {zCVec3(-1, 0, 0), zCVec3(3, 0, 0)};
    zCVec3 v3Center;
    float fRadius = 0.0f;
    zGeometry::ComputePointsBoundingSphere(av3Two, 2, v3Center, fRadius);
    EXPECT_EQ(v3Center, zCVec3(1, 0, 0));
    EXPECT_EQ(fRadius, 2.0f);

    zCVec3 av3Cloud[64];
    zUInt32 uSeed = 7;
    for (zCVec3& rv3Point : av3Cloud)
        rv3Point.SetRandomSpherical(uSeed, 5.0f);
    zGeometry::ComputePointsBoundingSphere(av3Cloud, 64, v3Center, fRadius);
    for (const zCVec3& rv3Point : av3Cloud)
        EXPECT_LE((rv3Point - v3Center).GetSquaredNorm(), fRadius * fRadius + 1e-5f);

    // A vertical stack: a circle of radius 0 and the full y range as height.
    const zCVec3 av3Stack[3] = {zCVec3(2, 1, 3), zCVec3(2, -4, 3), zCVec3(2, 6, 3)};
    zCVec2 v2Circle;
    zGeometry::ComputePointsBoundingCircleXZ(av3Stack, 3, v2Circle, fRadius);
    EXPECT_EQ(v2Circle, zCVec2(2, 3));
    EXPECT_EQ(fRadius, 0.0f);
    float fHeight = 0.0f;
    zGeometry::ComputePointsBoundingCylinder(av3Stack, 3, v3Center, fRadius, fHeight);
    EXPECT_EQ(v3Center, zCVec3(2, 1, 3));
    EXPECT_EQ(fHeight, 10.0f);

    zCExpectAssertions oExpect;
    zGeometry::ComputePointsBoundingSphere(nullptr, 0, v3Center, fRadius);
    EXPECT_TRUE(oExpect.Has("a_av3Points != 0"));
    EXPECT_TRUE(oExpect.Has("a_uPointsCount > 0"));
}

TEST(BoundingVolumes, CylinderAndConeBoxesAndConeSphere)
{
    zCMatrix4 m4Transform;
    m4Transform(3, 0) = 1.0f;
    m4Transform(3, 1) = 2.0f;
    zCVec3 v3Min, v3Max;
    zGeometry::ComputeCylinderBoundingBox(m4Transform, -1.0f, 3.0f, 0.5f, v3Min, v3Max);
    EXPECT_EQ(v3Min, zCVec3(0.5f, 1.0f, -0.5f));
    EXPECT_EQ(v3Max, zCVec3(1.5f, 5.0f, 0.5f));

    // Along X with half angle 45 degrees: base radius = length.
    zGeometry::ComputeConeBoundingBox(zCVec3::Null, zCVec3::UnitX, 2.0f, zCt::fPi_2 * 0.5f, v3Min, v3Max);
    EXPECT_NEAR(v3Min.m_fY, -2.0f, 1e-5f);
    EXPECT_EQ(v3Min.m_fX, 0.0f);
    EXPECT_EQ(v3Max.m_fX, 2.0f);
    EXPECT_NEAR(v3Max.m_fZ, 2.0f, 1e-5f);

    zCVec3 v3Center;
    float fRadius = 0.0f;
    zGeometry::ComputeConeBoundingSphere(zCVec3::Null, zCVec3::UnitY, 3.0f, zCt::fPi_2 * 0.5f, v3Center, fRadius);
    EXPECT_NEAR(v3Center.m_fY, 3.0f, 1e-5f);
    EXPECT_NEAR(fRadius, 3.0f, 1e-5f);
}
