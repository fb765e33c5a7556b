#pragma once

// A regular grid of heights over the XZ plane. Sample (x, y) lies at
// (corner.x + x tile.x, corner.y + height, corner.z + y tile.y); heights are
// stored row by row, (count.x + 1) per row. The extent is kept equal to count
// times tile size. The class id is that of its reflection registration, which
// declares the meta-class, the edited members and the stored form.

#include "Kernel/zCTVector.h"
#include "Math/zCBox3.h"
#include "Math/zCUInt2.h"

// Where a ground position falls: the tile, the fractions in it and the indices of
// its four samples, (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1).
class zCHeightMapPosition
{
public:
    zCUInt2 m_u2TileCoord;
    zCVec2 m_v2TileLerp;
    zUInt32 m_auSampleIndices[4] = {};
};

class zCHeightMap
{
public:
    static constexpr zUInt32 c_uClassId = 2376392;

    // 4 x 4 tiles of 1 x 1.
    zCHeightMap() : zCHeightMap(zCVec2::UnitAll, zCUInt2(4, 4)) {}
    // All heights 0, corner at the origin.
    zCHeightMap(const zCVec2& a_v2TileSize, const zCUInt2& a_u2TilesCount);
    zCHeightMap(const zCHeightMap&) = default;
    zCHeightMap& operator=(const zCHeightMap&) = default;
    virtual ~zCHeightMap() = default;

    virtual zUInt32 GetClassId() const { return c_uClassId; }
    virtual void CopyFrom(const zCHeightMap& a_rOther);
    // Each count at least 1; every height, old and new, becomes the given one.
    virtual void SetTilesCount(const zCUInt2& a_u2Count, float a_fHeight);
    void _UiSetTilesCount(const zCUInt2& a_u2Count) { SetTilesCount(a_u2Count, 0.0f); }

    const zCVec2& GetTileSize() const { return m_v2TileSize; }
    const zCUInt2& GetTilesCount() const { return m_u2TilesCount; }
    // Each component at least 0.1.
    void SetTileSize(const zCVec2& a_rv2TileSize);
    void SetCorner(const zCVec3& a_rv3Corner) { m_v3Corner = a_rv3Corner; }
    const zCVec3& GetCorner() const { return m_v3Corner; }
    const zCVec2& GetExtent() const { return m_v2Extent; }

    zUInt GetPointsCount() const { return m_vfHeights.GetLength(); }
    float& GrabHeight(zUInt a_uIndex) { return m_vfHeights[a_uIndex]; }
    zUInt ComputeIndex(const zCUInt2& a_u2Coord) const
    {
        return (m_u2TilesCount.m_uX + 1) * a_u2Coord.m_uY + a_u2Coord.m_uX;
    }
    zCVec3 GetPoint(zUInt a_uIndex) const;
    zCVec3 GetPoint(const zCUInt2& a_u2PointCoord) const;
    zCVec2 GetPointXZ(const zCUInt2& a_u2PointCoord) const;

    // True when the position was clamped to the border of the grid.
    bool UpdatePosition(zCHeightMapPosition& a_rPos, const zCVec2& a_rv2PosXZ) const;
    zCVec2 ComputePositionXZ(const zCHeightMapPosition& a_rPos) const;
    // Bilinear height, its slope along X and Z, the normal and the two tangents.
    float ComputeHeight(const zCHeightMapPosition& a_rPos) const;
    zCVec2 ComputeSlope(const zCHeightMapPosition& a_rPos) const;
    zCVec3 ComputeNormal(const zCHeightMapPosition& a_rPos) const;
    void ComputeTangents(const zCHeightMapPosition& a_rPos, zCVec3& a_rv3AlongX, zCVec3& a_rv3AlongZ) const;
    void ComputeBoundingBox(zCBox3& a_rOut) const;

    zCVec3 m_v3Corner;
    zCVec2 m_v2Extent;
    zCVec2 m_v2TileSize;
    zCUInt2 m_u2TilesCount;
    zCTVector<float> m_vfHeights;

private:
    bool _HasConsistentHeights() const;
    bool _IsTileValid(const zCHeightMapPosition& a_rPos) const;
};
