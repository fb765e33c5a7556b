#include "Math/zCHeightMap.h"
#include "Math/zCLine3d.h"
#include "Math/zCNullPartitioner.h"
#include "Math/zCTriangleMeshInstances.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
zCLine3d _MakeLine(std::initializer_list<zCVec3> a_lPoints)
{
    zCLine3d oLine;
    for (const zCVec3& rv3Point : a_lPoints)
        oLine.AddPoint(rv3Point);
    oLine.UpdateLength();
    return oLine;
}
} // namespace

TEST(Line3d, LengthsPositionsAndMoves)
{
    zCLine3d oLine;
    EXPECT_TRUE(oLine.IsVisible() && oLine.IsPickable() && !oLine.IsClosed());
    zCBox3 oBox;
    oLine.ComputeBoundingBox(oBox);
    EXPECT_EQ(oBox.m_v3Max, zCVec3::Null);
    oLine.SetAsSegment(zCVec3::Null, zCVec3(3, 0, 0), 3);
    ASSERT_EQ(oLine.GetPointsCount(), 4u);
    EXPECT_EQ(oLine.GrabPoint(2), zCVec3(2, 0, 0));
    EXPECT_EQ(oLine.GetLength(), 3.0f);
    oLine.AddPoint(zCVec3(3, 4, 0));
    EXPECT_EQ(oLine.GetLength(), 3.0f); // not refreshed
    oLine.RemovePoint(0);
    EXPECT_EQ(oLine.GetLength(), 6.0f);

    const zCLine3d oThree = _MakeLine({zCVec3(0, 0, 0), zCVec3(2, 0, 0), zCVec3(2, 0, 2)});
    EXPECT_EQ(oThree.ComputePositionAtLength(-1.0f), zCVec3::Null);
    EXPECT_EQ(oThree.ComputePositionAtLength(2.0f), zCVec3(2, 0, 0));
    EXPECT_EQ(oThree.ComputePositionAtLength(3.0f), zCVec3(2, 0, 1));
    EXPECT_EQ(oThree.ComputePositionAtLength(9.0f), zCVec3(2, 0, 2));
    EXPECT_EQ(oThree.ComputeLengthFromPosition(zCLine3dPosition(1, 0.5f)), 3.0f);
    EXPECT_EQ(oThree.ComputeLerpAtPoint(1), 0.5f);

    zCLine3dPosition oPos(0, 0.5f);
    EXPECT_FALSE(oThree.MoveForwardLinear(oPos, 1.0f)); // exactly the rest of segment 0
    EXPECT_EQ(oPos.m_uSegmentIndex, 1u);
    EXPECT_EQ(oPos.m_fSegmentLerp, 0.0f);
    EXPECT_TRUE(oThree.MoveForwardLinear(oPos, 10.0f));
    EXPECT_EQ(oPos.m_fSegmentLerp, 1.0f);
    oPos = zCLine3dPosition(1, 0.5f);
    EXPECT_TRUE(oThree.MoveLinear(oPos, -10.0f));
    EXPECT_EQ(oPos.m_uSegmentIndex, 0u);
    EXPECT_EQ(oPos.m_fSegmentLerp, 0.0f);

    EXPECT_EQ(oThree.LerpAtOnLine(0.0f), zCVec3::UnitX);
    EXPECT_EQ(oThree.LerpAtOnLine(0.5f), zCVec3::UnitZ); // at a vertex: the following segment
    EXPECT_EQ(_MakeLine({zCVec3(1, 1, 1)}).LerpAtOnLine(0.5f), zCVec3::UnitZ);
    const zCVec3 v3Tangent = oThree.ComputeTangentLerp(zCLine3dPosition(0, 1.0f));
    EXPECT_NEAR(v3Tangent.m_fX, std::sqrt(0.5f), 1e-6f);

    zCVec3 v3Position, v3Dir;
    _MakeLine({zCVec3(1, 2, 3), zCVec3(1, 2, 3)}).ComputePositionAndTangentAtLength(1.0f, v3Position, v3Dir);
    EXPECT_EQ(v3Position, zCVec3(1, 2, 3));
    EXPECT_EQ(v3Dir, zCVec3::UnitX);
    zCTVector<float> vLengths;
    EXPECT_EQ(oThree.ComputeSegmentLengths(vLengths), 4.0f);
    oThree.ComputePositionAndTangentAtLength(3.0f, v3Position, v3Dir, &vLengths);
    EXPECT_EQ(v3Position, zCVec3(2, 0, 1));
    EXPECT_EQ(v3Dir, zCVec3::UnitZ);

    zCLine3d oCircle;
    oCircle.AddCircle(2.0f, 4, zCVec3::Null, zCVec3::UnitY, true);
    ASSERT_EQ(oCircle.GetPointsCount(), 5u);
    for (zUInt uIndex = 0; uIndex < 5; ++uIndex)
        EXPECT_NEAR(oCircle.GrabPoint(uIndex).GetNorm(), 2.0f, 1e-5f);
    EXPECT_EQ(oCircle.GrabPoint(4), oCircle.GrabPoint(0));

    zCExpectAssertions oExpect;
    zCLine3dPosition oBad(5, 0.0f);
    oThree.MoveForwardLinear(oBad, 1.0f);
    EXPECT_TRUE(oExpect.Has("a_rPos.m_uSegmentIndex < uPointsCount - 1"));
    oThree.LerpPositionOnLine(1.5f);
    EXPECT_TRUE(oExpect.Has("zIsClamped01(a_fLerp)"));
}

TEST(Line3d, NearestPointsOutlinesPickingAndSmoothing)
{
    zCVec3 v3Nearest(7, 7, 7);
    EXPECT_EQ(_MakeLine({zCVec3::UnitX}).GetNearestPoint(zCVec3::Null, v3Nearest), std::numeric_limits<float>::max());
    EXPECT_EQ(v3Nearest, zCVec3(7, 7, 7));
    const zCLine3d oThree = _MakeLine({zCVec3(0, 0, 0), zCVec3(2, 0, 0), zCVec3(2, 0, 2)});
    zCLine3dPosition oPos;
    EXPECT_EQ(oThree.GetNearestPosition(zCVec3(3, 5, 1), oPos), 26.0f);
    EXPECT_EQ(oPos.m_uSegmentIndex, 1u);
    EXPECT_EQ(oPos.m_fSegmentLerp, 0.5f);
    float fLength = 0.0f;
    EXPECT_TRUE(oThree.ComputeNearestPointToSegment(zCVec3(1, 1, -1), zCVec3(1, -1, -1), v3Nearest, &fLength));
    EXPECT_EQ(v3Nearest, zCVec3(1, 0, 0));
    EXPECT_NEAR(fLength, 1.0f, 1e-6f);

    zCLine3d oSquare = _MakeLine({zCVec3(0, 0, 0), zCVec3(1, 0, 0), zCVec3(1, 0, 1), zCVec3(0, 0, 1)});
    EXPECT_EQ(oSquare.ComputeSignedAreaXZ(), -1.0f);
    EXPECT_TRUE(oSquare.IsPointInsideXZ(zCVec3(0.5f, 9, 0.5f)));
    EXPECT_FALSE(oSquare.IsPointInsideXZ(zCVec3(1.5f, 0, 0.5f)));
    EXPECT_TRUE(oSquare.IsAnyBoxCornerInsideXZ(zCBox3(zCVec3(0.9f, 0, 0.9f), zCVec3(3, 1, 3))));
    EXPECT_FLOAT_EQ(oSquare.ComputeDistanceXZ(zCVec3(0.5f, 0, -2)), 2.0f);
    zCVec3 v3Hit;
    float fDistance = 0.0f;
    zUInt uSegment = 9;
    EXPECT_TRUE(oSquare.IntersectSegmentXZ(zCVec3(0.5f, 3, -1), zCVec3(0.5f, 3, 2), v3Hit, &fDistance, &uSegment));
    EXPECT_EQ(uSegment, 0u);
    EXPECT_EQ(v3Hit, zCVec3(0.5f, 0, 0));
    EXPECT_EQ(fDistance, 1.0f);
    zCVec3 v3Normal;
    EXPECT_TRUE(oSquare.ComputeSegmentNormalXZ(0, v3Normal));
    EXPECT_EQ(v3Normal, zCVec3(0, 0, -1));
    oSquare.Reverse();
    EXPECT_EQ(oSquare.ComputeSignedAreaXZ(), 1.0f);

    // The pick ray through an end point's cube picks the point, not the segment.
    const zCLine3d oUp = _MakeLine({zCVec3(0, 0, 0), zCVec3(0, 10, 0)});
    float fT = -1.0f;
    EXPECT_FALSE(oUp._PickIntersectsSegment(0, zCVec3(-5, 0, 0), zCVec3(5, 0, 0), &fT));
    EXPECT_TRUE(oUp._PickIntersectsPoint(0, zCVec3(-5, 0, 0), zCVec3(5, 0, 0), &fT));
    EXPECT_TRUE(oUp._PickIntersectsSegment(0, zCVec3(-5, 5, 0.3f), zCVec3(5, 5, 0.3f), &fT));
    EXPECT_FALSE(oUp._PickIntersectsSegment(0, zCVec3(-5, 5, 0.7f), zCVec3(5, 5, 0.7f), &fT));

    zCTVector<zCVec3> vSmoothed;
    oThree.ComputeSmoothedPoints(4, vSmoothed);
    ASSERT_EQ(vSmoothed.GetLength(), 9u);
    EXPECT_EQ(vSmoothed[0], zCVec3(0, 0, 0));
    EXPECT_EQ(vSmoothed[8], zCVec3(2, 0, 2));
    zCLine3d oClosed = oThree;
    oClosed.m_bClosed = true;
    oClosed.ComputeSmoothedPoints(4, vSmoothed);
    ASSERT_EQ(vSmoothed.GetLength(), 12u);
    EXPECT_EQ(vSmoothed[0], zCVec3(2, 0, 0));
}

// The line seen from above: heights take no part in the nearest point or the
// normals; the query's own height adds its square to the distance.
TEST(Line3d, NearestPointInXZAndPointNormals)
{
    const zCLine3d oLine = _MakeLine({zCVec3(0, 5, 0), zCVec3(4, -3, 0), zCVec3(4, 2, 4)});
    struct zSNearestCase
    {
        zCVec3 m_v3Query;
        float m_fDistance;
        zCVec3 m_v3Nearest;
        zUInt m_uSegment;
        float m_fLerp;
    };
    const zSNearestCase aNearest[] = {
        {zCVec3(2, 7, 3), 4.0f + 49.0f, zCVec3(4, 0, 3), 1, 0.75f},
        {zCVec3(-3, 1, -1), 10.0f + 1.0f, zCVec3(0, 0, 0), 0, 0.0f}, // before the start: exactly 0
        {zCVec3(6, 9, 7), 13.0f + 81.0f, zCVec3(4, 0, 4), 1, 1.0f},  // beyond the end: exactly 1
        {zCVec3(5, 0, -1), 2.0f, zCVec3(4, 0, 0), 0, 1.0f},          // a tie keeps the earlier segment
    };
    for (const zSNearestCase& rCase : aNearest)
    {
        SCOPED_TRACE(rCase.m_fDistance);
        zCVec3 v3Nearest(9, 9, 9);
        zUInt uSegment = 9;
        float fLerp = -1.0f;
        EXPECT_EQ(oLine.GetNearestPointX0Z(rCase.m_v3Query, v3Nearest, uSegment, fLerp), rCase.m_fDistance);
        EXPECT_EQ(v3Nearest, rCase.m_v3Nearest);
        EXPECT_EQ(uSegment, rCase.m_uSegment);
        EXPECT_EQ(fLerp, rCase.m_fLerp);
    }
    // One point has no segment: the outputs stay as they were.
    zCVec3 v3Nearest(9, 9, 9);
    zUInt uSegment = 9;
    float fLerp = -1.0f;
    EXPECT_EQ(_MakeLine({zCVec3(1, 1, 1)}).GetNearestPointX0Z(zCVec3::Null, v3Nearest, uSegment, fLerp),
              std::numeric_limits<float>::max());
    EXPECT_EQ(v3Nearest, zCVec3(9, 9, 9));
    EXPECT_EQ(uSegment, 9u);

    // Open: the end points follow their one segment, an inner point the sum of
    // its two unit directions.
    const float fHalf = std::sqrt(0.5f);
    zCVec3 v3Normal;
    EXPECT_TRUE(oLine.ComputeNormalXZ(0, v3Normal));
    EXPECT_EQ(v3Normal, zCVec3(0, 0, -1));
    EXPECT_TRUE(oLine.ComputeNormalXZ(2, v3Normal));
    EXPECT_EQ(v3Normal, zCVec3(1, 0, 0));
    EXPECT_TRUE(oLine.ComputeNormalXZ(1, v3Normal));
    EXPECT_NEAR(v3Normal.m_fX, fHalf, 1e-6f);
    EXPECT_EQ(v3Normal.m_fY, 0.0f);
    EXPECT_NEAR(v3Normal.m_fZ, -fHalf, 1e-6f);
    // Closed: the first point also looks back at the last.
    zCLine3d oClosed = oLine;
    oClosed.m_bClosed = true;
    EXPECT_TRUE(oClosed.ComputeNormalXZ(0, v3Normal));
    const float fNorm = std::sqrt(fHalf * fHalf + (1.0f - fHalf) * (1.0f - fHalf));
    EXPECT_NEAR(v3Normal.m_fX, -fHalf / fNorm, 1e-6f);
    EXPECT_NEAR(v3Normal.m_fZ, -(1.0f - fHalf) / fNorm, 1e-6f);
    // A direction too short to normalise is summed as it is.
    const zCLine3d oShort = _MakeLine({zCVec3(0, 0, 0), zCVec3(0.001f, 0, 0), zCVec3(0.001f, 0, 1)});
    EXPECT_TRUE(oShort.ComputeNormalXZ(1, v3Normal));
    EXPECT_NEAR(v3Normal.m_fX, 1.0f, 1e-6f);
    EXPECT_NEAR(v3Normal.m_fZ, -0.001f, 1e-6f);
    // A segment of no length in XZ gives no normal.
    EXPECT_FALSE(_MakeLine({zCVec3(1, 0, 1), zCVec3(1, 5, 1)}).ComputeNormalXZ(0, v3Normal));
}

TEST(Line3d, ThickLineKeepsWidthsInStep)
{
    zCThickLine3d oLine;
    oLine.AddPoint(zCVec3(0, 0, 0));
    oLine.AddPoint(zCVec3(1, 0, 0));
    oLine.AddPoint(zCVec3(2, 0, 0));
    ASSERT_EQ(oLine.m_vfWidth.GetLength(), 3u);
    EXPECT_EQ(oLine.ComputeWidth(zCLine3dPosition(1, 0.25f)), 1.0f);
    oLine.m_vfWidth[0] = 1.0f;
    oLine.m_vfWidth[1] = 3.0f;
    EXPECT_EQ(oLine.ComputeWidth(zCLine3dPosition(0, 0.5f)), 2.0f);
    oLine.m_vfWidth[2] = 2.0f;
    oLine.RemovePoint(0);
    EXPECT_EQ(oLine.m_vfWidth[0], 3.0f);
    EXPECT_EQ(oLine.GetLength(), 1.0f);
    zCThickLine3d oSingle;
    oSingle.AddPoint(zCVec3::Null);
    oSingle.m_vfWidth[0] = 2.0f;
    zCBox3 oBox;
    oSingle.ComputeBoundingBox(oBox);
    EXPECT_EQ(oBox.m_v3Min, zCVec3(-2, -2, -2));
    zCLine3d& rBase = oSingle;
    rBase.InsertPoint(0, zCVec3::UnitX);
    EXPECT_EQ(oSingle.m_vfWidth.GetLength(), 2u);
    zCExpectAssertions oExpect;
    zCThickLine3d().ComputeWidth(zCLine3dPosition());
    EXPECT_TRUE(oExpect.Has("m_vfWidth.GetLength() > 1"));
}

TEST(HeightMap, PositionsHeightsAndSlopes)
{
    zCHeightMap oMap;
    EXPECT_EQ(oMap.GetPointsCount(), 25u);
    EXPECT_EQ(oMap.GetExtent(), zCVec2(4, 4));
    zCBox3 oBox;
    oMap.ComputeBoundingBox(oBox);
    EXPECT_EQ(oBox.m_v3Max, zCVec3(4, 0, 4));

    // A table of ground positions: tile, fractions and whether clamped.
    struct zSCase
    {
        zCVec2 m_v2Ground;
        zCUInt2 m_u2Tile;
        zCVec2 m_v2Lerp;
        bool m_bClamped;
    };
    const zSCase aCases[] = {{zCVec2(-1, 2.5f), zCUInt2(0, 2), zCVec2(0, 0.5f), true},
                             {zCVec2(2.5f, 2.5f), zCUInt2(2, 2), zCVec2(0.5f, 0.5f), false},
                             {zCVec2(4, 1), zCUInt2(3, 1), zCVec2(1, 0), true},
                             {zCVec2(3.9999998f, 9), zCUInt2(3, 3), zCVec2(0.9999998f, 1), true}};
    for (const zSCase& rCase : aCases)
    {
        zCHeightMapPosition oPos;
        EXPECT_EQ(oMap.UpdatePosition(oPos, rCase.m_v2Ground), rCase.m_bClamped);
        EXPECT_EQ(oPos.m_u2TileCoord, rCase.m_u2Tile);
        EXPECT_NEAR(oPos.m_v2TileLerp.m_fX, rCase.m_v2Lerp.m_fX, 1e-6f);
        EXPECT_NEAR(oPos.m_v2TileLerp.m_fY, rCase.m_v2Lerp.m_fY, 1e-6f);
    }

    oMap.GrabHeight(0) = 0.0f;
    oMap.GrabHeight(1) = 1.0f;
    oMap.GrabHeight(5) = 2.0f;
    oMap.GrabHeight(6) = 3.0f;
    zCHeightMapPosition oPos;
    oMap.UpdatePosition(oPos, zCVec2(0.5f, 0.5f));
    EXPECT_EQ(oMap.ComputeHeight(oPos), 1.5f);
    EXPECT_EQ(oMap.ComputeSlope(oPos), zCVec2(1, 2));
    oMap.UpdatePosition(oPos, zCVec2(3.5f, 3.5f));
    EXPECT_EQ(oMap.ComputeNormal(oPos), zCVec3::UnitY);
    zCVec3 v3AlongX, v3AlongZ;
    oMap.ComputeTangents(oPos, v3AlongX, v3AlongZ);
    EXPECT_EQ(v3AlongX, zCVec3::UnitX);
    EXPECT_EQ(v3AlongZ, zCVec3::UnitZ);
    EXPECT_EQ(oMap.GetPoint(6u), zCVec3(1, 3, 1));

    oMap.SetTilesCount(zCUInt2(0, 3), 2.0f);
    EXPECT_EQ(oMap.GetTilesCount(), zCUInt2(1, 3));
    EXPECT_EQ(oMap.GetExtent(), zCVec2(1, 3));
    EXPECT_EQ(oMap.GetPointsCount(), 8u);
    EXPECT_EQ(oMap.GrabHeight(7), 2.0f);
    oMap.SetTileSize(zCVec2(0.01f, 2));
    EXPECT_EQ(oMap.GetTileSize(), zCVec2(0.1f, 2));
    EXPECT_NEAR(oMap.GetExtent().m_fY, 6.0f, 1e-6f);

    zCExpectAssertions oExpect;
    zCHeightMap oBad(zCVec2(1, 0), zCUInt2(0, 4));
    EXPECT_TRUE(oExpect.Has("a_v2TileSize > zCVec2::Null"));
    EXPECT_TRUE(oExpect.Has("a_u2TilesCount >= zCUInt2::UnitAll"));
}

TEST(Partitioning, AgentsOctreeDepthMeshInstancesAndSkinOrder)
{
    zCNullPartitioner oPartitioner;
    zIPartitioningAgent* pAgent = oPartitioner.CreateAgent();
    zCNullPartitionerAgent& rAgent = static_cast<zCNullPartitionerAgent&>(*pAgent);
    EXPECT_EQ(pAgent->m_pUserData, nullptr);
    EXPECT_FALSE(rAgent.IsInList());
    EXPECT_EQ(rAgent.GetBounding().m_v3Min.m_fX, std::numeric_limits<float>::max());
    EXPECT_FALSE(rAgent._IsBoudingValid());
    {
        zCExpectAssertions oExpect;
        oPartitioner.InsertAgent(*pAgent);
        EXPECT_TRUE(oExpect.Has("rAgent._IsBoudingValid()"));
        EXPECT_EQ(oPartitioner.GetAgentsCount(), 1u);
        oPartitioner.RemoveAgent(*pAgent);
    }
    rAgent.SetBounding(zCBox3(zCVec3::Null, zCVec3::UnitAll));
    oPartitioner.InsertAgent(*pAgent);
    EXPECT_EQ(oPartitioner.GetAgentsCount(), 1u);
    oPartitioner.CreateAgent(); // released by the partitioner
    EXPECT_EQ(oPartitioner.GetMadeAgentsCount(), 2u);
    oPartitioner.DestroyAgent(*pAgent); // still inserted: taken out first
    EXPECT_EQ(oPartitioner.GetAgentsCount(), 0u);
    EXPECT_EQ(oPartitioner.GetMadeAgentsCount(), 1u);

    zCBasicOctree oOctree;
    const struct
    {
        zCVec3 m_v3Extent;
        float m_fMinCell;
        zUInt m_uDepth;
    } aDepths[] = {{zCVec3(8, 0, 8), 1.0f, 2u},
                   {zCVec3(8, 500, 8), 1.0f, 2u},
                   {zCVec3(2, 9, 40), 1.0f, 0u},
                   {zCVec3(8, 0, 8), 0.0f, 64u}};
    for (const auto& rCase : aDepths)
    {
        oOctree.SetBounding(zCBox3(zCVec3(-3, -3, -3), zCVec3(-3, -3, -3) + rCase.m_v3Extent));
        oOctree.m_fMinCellSize = rCase.m_fMinCell;
        EXPECT_EQ(oOctree.ComputeDepth(), rCase.m_uDepth);
    }

    zCTriangleMeshInstances oInstances;
    EXPECT_TRUE(oInstances.IsSingleIdentity());
    zCTriangleMeshInstances::zSInstance& rInstance = oInstances.m_vInstances.AddCopy({});
    EXPECT_TRUE(oInstances.IsSingleIdentity());
    rInstance.m_m4Transform.m_afValues[14] = 1.0f;
    EXPECT_FALSE(oInstances.IsSingleIdentity());
    oInstances.m_vInstances[0].m_m4Transform.m_afValues[14] = 0.0f;
    oInstances.m_vInstances[0].m_m4Transform.m_afValues[1] = -0.0f;
    EXPECT_FALSE(oInstances.IsSingleIdentity()); // -0 differs byte for byte
    oInstances.m_vInstances[0].m_m4Transform.m_afValues[1] = 0.0f;
    oInstances.m_vInstances.AddCopy({});
    EXPECT_FALSE(oInstances.IsSingleIdentity());

    zSSkinInfluence aInfluences[2] = {{7, 1.5f}, {3, 0.5f}};
    std::qsort(aInfluences, 2, sizeof(zSSkinInfluence), &zSSkinInfluence::Compare);
    EXPECT_EQ(aInfluences[0].m_fDistance, 0.5f);
    EXPECT_EQ(aInfluences[1].m_uBoneIndex, 7u);
}
