#include "Math/zCHeightMap.h"

#include <cmath>

namespace
{
// One axis of UpdatePosition: the tile and the fraction in it; true when clamped.
bool _LocateOnAxis(float a_fOffset, float a_fExtent, float a_fTileSize, zUInt32 a_uTilesCount, zUInt32& a_ruTile,
                   float& a_rfLerp)
{
    if (a_fOffset < 0.0f)
    {
        a_ruTile = 0;
        a_rfLerp = 0.0f;
        return true;
    }
    if (a_fOffset >= a_fExtent)
    {
        a_ruTile = a_uTilesCount - 1;
        a_rfLerp = 1.0f;
        return true;
    }
    const float fTiles = a_fOffset / a_fTileSize;
    const float fFloor = std::floor(fTiles);
    // Rounding at the far border must not leave the last tile.
    a_ruTile = zMin(zUInt32(fFloor), a_uTilesCount - 1);
    a_rfLerp = fTiles - fFloor;
    return false;
}
} // namespace

zCHeightMap::zCHeightMap(const zCVec2& a_v2TileSize, const zCUInt2& a_u2TilesCount)
    : m_v2TileSize(a_v2TileSize), m_u2TilesCount(a_u2TilesCount)
{
    zASSERT(a_v2TileSize > zCVec2::Null);
    zASSERT(a_u2TilesCount >= zCUInt2::UnitAll);
    // A zero count would leave no tile to locate positions in.
    m_u2TilesCount = zCUInt2(zMax(a_u2TilesCount.m_uX, 1u), zMax(a_u2TilesCount.m_uY, 1u));
    m_v2Extent = zCVec2(float(m_u2TilesCount.m_uX) * m_v2TileSize.m_fX, float(m_u2TilesCount.m_uY) * m_v2TileSize.m_fY);
    m_vfHeights.Resize((m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1));
}

void zCHeightMap::CopyFrom(const zCHeightMap& a_rOther)
{
    m_v3Corner = a_rOther.m_v3Corner;
    m_v2Extent = a_rOther.m_v2Extent;
    m_v2TileSize = a_rOther.m_v2TileSize;
    m_u2TilesCount = a_rOther.m_u2TilesCount;
    m_vfHeights = a_rOther.m_vfHeights;
}

void zCHeightMap::SetTilesCount(const zCUInt2& a_u2Count, float a_fHeight)
{
    m_u2TilesCount = zCUInt2(zMax(a_u2Count.m_uX, 1u), zMax(a_u2Count.m_uY, 1u));
    m_v2Extent = zCVec2(float(m_u2TilesCount.m_uX) * m_v2TileSize.m_fX, float(m_u2TilesCount.m_uY) * m_v2TileSize.m_fY);
    m_vfHeights.Resize((m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1));
    for (zUInt uIndex = 0; uIndex < m_vfHeights.GetLength(); ++uIndex)
        m_vfHeights[uIndex] = a_fHeight;
}

void zCHeightMap::SetTileSize(const zCVec2& a_rv2TileSize)
{
    m_v2TileSize = zCVec2(zMax(a_rv2TileSize.m_fX, 0.1f), zMax(a_rv2TileSize.m_fY, 0.1f));
    m_v2Extent = zCVec2(float(m_u2TilesCount.m_uX) * m_v2TileSize.m_fX, float(m_u2TilesCount.m_uY) * m_v2TileSize.m_fY);
}

bool zCHeightMap::_HasConsistentHeights() const
{
    return m_vfHeights.GetLength() == (m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1);
}

zCVec3 zCHeightMap::GetPoint(zUInt a_uIndex) const
{
    zASSERT(m_vfHeights.GetLength() == (m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1));
    zASSERT(a_uIndex < GetPointsCount());
    if (a_uIndex >= GetPointsCount())
        return m_v3Corner;
    const zUInt uRow = m_u2TilesCount.m_uX + 1;
    return GetPoint(zCUInt2(a_uIndex % uRow, a_uIndex / uRow));
}

zCVec3 zCHeightMap::GetPoint(const zCUInt2& a_u2PointCoord) const
{
    zASSERT(a_u2PointCoord <= m_u2TilesCount);
    zASSERT(m_vfHeights.GetLength() == (m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1));
    if (!(a_u2PointCoord <= m_u2TilesCount) || !_HasConsistentHeights())
        return m_v3Corner;
    const zCVec2 v2Ground = GetPointXZ(a_u2PointCoord);
    return zCVec3(v2Ground.m_fX, m_v3Corner.m_fY + m_vfHeights[ComputeIndex(a_u2PointCoord)], v2Ground.m_fY);
}

zCVec2 zCHeightMap::GetPointXZ(const zCUInt2& a_u2PointCoord) const
{
    zASSERT(a_u2PointCoord <= m_u2TilesCount);
    zASSERT(m_vfHeights.GetLength() == (m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1));
    return zCVec2(m_v3Corner.m_fX + float(a_u2PointCoord.m_uX) * m_v2TileSize.m_fX,
                  m_v3Corner.m_fZ + float(a_u2PointCoord.m_uY) * m_v2TileSize.m_fY);
}

bool zCHeightMap::UpdatePosition(zCHeightMapPosition& a_rPos, const zCVec2& a_rv2PosXZ) const
{
    zASSERT(m_u2TilesCount >= zCUInt2::UnitAll);
    if (!(m_u2TilesCount >= zCUInt2::UnitAll))
        return false;
    const bool bClampedX = _LocateOnAxis(a_rv2PosXZ.m_fX - m_v3Corner.m_fX, m_v2Extent.m_fX, m_v2TileSize.m_fX,
                                         m_u2TilesCount.m_uX, a_rPos.m_u2TileCoord.m_uX, a_rPos.m_v2TileLerp.m_fX);
    const bool bClampedZ = _LocateOnAxis(a_rv2PosXZ.m_fY - m_v3Corner.m_fZ, m_v2Extent.m_fY, m_v2TileSize.m_fY,
                                         m_u2TilesCount.m_uY, a_rPos.m_u2TileCoord.m_uY, a_rPos.m_v2TileLerp.m_fY);
    const zUInt32 uRow = m_u2TilesCount.m_uX + 1;
    const zUInt32 uFirst = uRow * a_rPos.m_u2TileCoord.m_uY + a_rPos.m_u2TileCoord.m_uX;
    a_rPos.m_auSampleIndices[0] = uFirst;
    a_rPos.m_auSampleIndices[1] = uFirst + 1;
    a_rPos.m_auSampleIndices[2] = uFirst + uRow;
    a_rPos.m_auSampleIndices[3] = uFirst + uRow + 1;
    return bClampedX || bClampedZ;
}

zCVec2 zCHeightMap::ComputePositionXZ(const zCHeightMapPosition& a_rPos) const
{
    zASSERT(m_u2TilesCount >= zCUInt2::UnitAll);
    zASSERT(a_rPos.m_u2TileCoord < m_u2TilesCount);
    return zCVec2((float(a_rPos.m_u2TileCoord.m_uX) + a_rPos.m_v2TileLerp.m_fX) * m_v2TileSize.m_fX + m_v3Corner.m_fX,
                  (float(a_rPos.m_u2TileCoord.m_uY) + a_rPos.m_v2TileLerp.m_fY) * m_v2TileSize.m_fY + m_v3Corner.m_fZ);
}

bool zCHeightMap::_IsTileValid(const zCHeightMapPosition& a_rPos) const
{
    // The four samples must exist: a position made for another grid is refused.
    return m_u2TilesCount >= zCUInt2::UnitAll && a_rPos.m_u2TileCoord < m_u2TilesCount &&
           a_rPos.m_auSampleIndices[3] < m_vfHeights.GetLength();
}

float zCHeightMap::ComputeHeight(const zCHeightMapPosition& a_rPos) const
{
    zASSERT(m_u2TilesCount >= zCUInt2::UnitAll);
    zASSERT(a_rPos.m_v2TileLerp <= zCVec2::UnitAll);
    zASSERT(a_rPos.m_u2TileCoord < m_u2TilesCount);
    if (!_IsTileValid(a_rPos))
        return m_v3Corner.m_fY;
    const float fX = a_rPos.m_v2TileLerp.m_fX, fZ = a_rPos.m_v2TileLerp.m_fY;
    const zUInt32* auIndex = a_rPos.m_auSampleIndices;
    return ((1.0f - fX) * m_vfHeights[auIndex[0]] + fX * m_vfHeights[auIndex[1]]) * (1.0f - fZ) +
           ((1.0f - fX) * m_vfHeights[auIndex[2]] + fX * m_vfHeights[auIndex[3]]) * fZ + m_v3Corner.m_fY;
}

zCVec2 zCHeightMap::ComputeSlope(const zCHeightMapPosition& a_rPos) const
{
    zASSERT(m_u2TilesCount >= zCUInt2::UnitAll);
    zASSERT(a_rPos.m_u2TileCoord < m_u2TilesCount);
    if (!_IsTileValid(a_rPos))
        return zCVec2::Null;
    const float fX = a_rPos.m_v2TileLerp.m_fX, fZ = a_rPos.m_v2TileLerp.m_fY;
    const zUInt32* auIndex = a_rPos.m_auSampleIndices;
    const float fH00 = m_vfHeights[auIndex[0]], fH10 = m_vfHeights[auIndex[1]];
    const float fH01 = m_vfHeights[auIndex[2]], fH11 = m_vfHeights[auIndex[3]];
    return zCVec2(((1.0f - fZ) * (fH10 - fH00) + fZ * (fH11 - fH01)) / m_v2TileSize.m_fX,
                  ((1.0f - fX) * (fH01 - fH00) + fX * (fH11 - fH10)) / m_v2TileSize.m_fY);
}

zCVec3 zCHeightMap::ComputeNormal(const zCHeightMapPosition& a_rPos) const
{
    const zCVec2 v2Slope = ComputeSlope(a_rPos);
    zCVec3 v3Normal(-v2Slope.m_fX, 1.0f, -v2Slope.m_fY);
    v3Normal.Normalize();
    return v3Normal;
}

void zCHeightMap::ComputeTangents(const zCHeightMapPosition& a_rPos, zCVec3& a_rv3AlongX, zCVec3& a_rv3AlongZ) const
{
    const zCVec2 v2Slope = ComputeSlope(a_rPos);
    a_rv3AlongX = zCVec3(1.0f, v2Slope.m_fX, 0.0f);
    a_rv3AlongX.Normalize();
    a_rv3AlongZ = zCVec3(0.0f, v2Slope.m_fY, 1.0f);
    a_rv3AlongZ.Normalize();
}

void zCHeightMap::ComputeBoundingBox(zCBox3& a_rOut) const
{
    zASSERT(m_u2TilesCount >= zCUInt2::Null);
    zASSERT(m_vfHeights.GetLength() == (m_u2TilesCount.m_uX + 1) * (m_u2TilesCount.m_uY + 1));
    float fLow = 0.0f, fHigh = 0.0f;
    for (zUInt uIndex = 0; uIndex < m_vfHeights.GetLength(); ++uIndex)
    {
        const float fHeight = m_vfHeights[uIndex];
        fLow = uIndex == 0 ? fHeight : zMin(fLow, fHeight);
        fHigh = uIndex == 0 ? fHeight : zMax(fHigh, fHeight);
    }
    a_rOut.m_v3Min = zCVec3(m_v3Corner.m_fX, m_v3Corner.m_fY + fLow, m_v3Corner.m_fZ);
    a_rOut.m_v3Max = zCVec3(m_v3Corner.m_fX + float(m_u2TilesCount.m_uX) * m_v2TileSize.m_fX, m_v3Corner.m_fY + fHigh,
                            m_v3Corner.m_fZ + float(m_u2TilesCount.m_uY) * m_v2TileSize.m_fY);
}
