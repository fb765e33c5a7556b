// Planes, plane sets, frustums and pyramids.

#include "Math/zCBox3.h"
#include "Math/zCFrustum.h"
#include "Math/zCMatrix4.h"
#include "Math/zCOBox3.h"

#include <cmath>

void zCPlane::Set(const zCVec3& a_rv3Normal, float a_fDistance)
{
    const float fNorm = a_rv3Normal.GetNorm();
    zASSERT(fNorm > zCt::fNormalizable3FloatEpsilon);
    if (!(fNorm > zCt::fNormalizable3FloatEpsilon))
        return;
    const float fInvNorm = 1.0f / fNorm;
    m_v3Normal = a_rv3Normal * fInvNorm;
    m_fDistance = a_fDistance * fInvNorm;
}

bool zCPlane::SetFromPoints(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2)
{
    zCVec3 v3Normal = (a_rv3P1 - a_rv3P0).Cross(a_rv3P2 - a_rv3P0);
    if (!v3Normal.NormalizeIfPossible())
        return false;
    m_v3Normal = v3Normal;
    m_fDistance = v3Normal.Dot(a_rv3P0);
    return true;
}

bool zCPlane::IntersectLine(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float& a_rfT) const
{
    const float fDA = m_v3Normal.Dot(a_rv3A);
    const float fDB = m_v3Normal.Dot(a_rv3B);
    if (zAbs(fDB - fDA) < 1e-6f)
        return false;
    a_rfT = (m_fDistance - fDA) / (fDB - fDA);
    return true;
}

namespace
{
// The box corner that maximises n . p: per axis the maximum unless the normal's
// sign bit is set. The near corner is the far corner of the negated normal.
zCVec3 _FarCorner(const zCVec3& a_rv3Normal, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    const zCVec3* apv3Sides[2] = {&a_rv3Max, &a_rv3Min};
    return zCVec3(apv3Sides[std::signbit(a_rv3Normal.m_fX)]->m_fX, apv3Sides[std::signbit(a_rv3Normal.m_fY)]->m_fY,
                  apv3Sides[std::signbit(a_rv3Normal.m_fZ)]->m_fZ);
}

zCVec3 _NearCorner(const zCVec3& a_rv3Normal, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    return _FarCorner(a_rv3Normal, a_rv3Max, a_rv3Min);
}
} // namespace

const zCPlane& zCPlaneSet::GetPlane(zUInt a_uPlane) const
{
    zASSERT(a_uPlane < m_uPlaneCount);
    if (a_uPlane >= m_uPlaneCount)
        return _zGetNullRefT<zCPlane>();
    return m_pPlanes[a_uPlane];
}

zCPlane& zCPlaneSet::GrabPlane(zUInt a_uPlane)
{
    zASSERT(a_uPlane < m_uPlaneCount);
    if (a_uPlane >= m_uPlaneCount)
        return _zGetNullRefT<zCPlane>();
    return m_pPlanes[a_uPlane];
}

bool zCPlaneSet::IsBoxInside(const zCBox3& a_rVal) const
{
    zASSERT(a_rVal.IsInverted() == false);
    for (zUInt uPlane = 0; uPlane < m_uPlaneCount; ++uPlane)
    {
        const zCPlane& rPlane = m_pPlanes[uPlane];
        if (!(rPlane.m_fDistance >
              rPlane.m_v3Normal.Dot(_FarCorner(rPlane.m_v3Normal, a_rVal.m_v3Min, a_rVal.m_v3Max))))
            return false;
    }
    return true;
}

bool zCPlaneSet::IsBoxInside(const zCBox3& a_rVal, const zCMatrix4& a_rTransform) const
{
    zASSERT(a_rVal.IsInverted() == false);
    zCBox3 oWorld;
    zBoxFromTransformedExtent(oWorld, a_rTransform, a_rVal.m_v3Min, a_rVal.m_v3Max);
    return IsBoxInside(oWorld);
}

bool zCPlaneSet::IsBoxInside(const zCOBox3& a_rVal) const
{
    return IsBoxInside(a_rVal.m_b3Box, a_rVal.m_m4Transform);
}

bool zCPlaneSet::_IsBoxOutside(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max) const
{
    for (zUInt uPlane = 0; uPlane < m_uPlaneCount; ++uPlane)
    {
        const zCPlane& rPlane = m_pPlanes[uPlane];
        if (rPlane.m_v3Normal.Dot(_NearCorner(rPlane.m_v3Normal, a_rv3Min, a_rv3Max)) > rPlane.m_fDistance + 0.001f)
            return true;
    }
    return false;
}

bool zCPlaneSet::IsBoxOutside(const zCBox3& a_rVal) const
{
    return _IsBoxOutside(a_rVal.m_v3Min, a_rVal.m_v3Max);
}

bool zCPlaneSet::IsBoxOutside(const zCBox3& a_rVal, const zCMatrix4& a_rTransform) const
{
    zASSERT(a_rVal.IsInverted() == false);
    zCBox3 oWorld;
    zBoxFromTransformedExtent(oWorld, a_rTransform, a_rVal.m_v3Min, a_rVal.m_v3Max);
    return IsBoxOutside(oWorld);
}

bool zCPlaneSet::IsBoxOutside(const zCOBox3& a_rVal) const
{
    return IsBoxOutside(a_rVal.m_b3Box, a_rVal.m_m4Transform);
}

bool zCPlaneSet::IsLineOutside(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float a_fLineWidth) const
{
    zASSERT(a_fLineWidth >= 0.0f);
    const zCVec3 v3Width(a_fLineWidth, a_fLineWidth, a_fLineWidth);
    zCBox3 oBox(a_rv3A, a_rv3A);
    oBox.Extend(a_rv3B);
    return _IsBoxOutside(oBox.m_v3Min - v3Width, oBox.m_v3Max + v3Width);
}

bool zCPlaneSet::IsLineOutside(const zCVec3& a_rv3A, const zCVec3& a_rv3B) const
{
    zCBox3 oBox(a_rv3A, a_rv3A);
    oBox.Extend(a_rv3B);
    return _IsBoxOutside(oBox.m_v3Min, oBox.m_v3Max);
}

bool zCPlaneSet::IsPointOutside(const zCVec3& a_rv3Point) const
{
    for (zUInt uPlane = 0; uPlane < m_uPlaneCount; ++uPlane)
    {
        if (m_pPlanes[uPlane].m_v3Normal.Dot(a_rv3Point) > m_pPlanes[uPlane].m_fDistance)
            return true;
    }
    return false;
}

void zCPlaneSet::ComputeProjectedPointOnPlanes(const zCVec3& a_rv3Point, zCVec3* a_avProjectedPoints,
                                               zUInt a_uBuffLen) const
{
    zASSERT(a_avProjectedPoints != 0);
    zASSERT(a_uBuffLen >= m_uPlaneCount);
    if (a_avProjectedPoints == nullptr)
        return;
    const zUInt uCount = zMin(a_uBuffLen, zUInt(m_uPlaneCount));
    for (zUInt uPlane = 0; uPlane < uCount; ++uPlane)
    {
        const zCPlane& rPlane = m_pPlanes[uPlane];
        a_avProjectedPoints[uPlane] = a_rv3Point - rPlane.m_v3Normal * rPlane.ComputeDistance(a_rv3Point);
    }
}

zUInt zCPlaneSet::ComputeRectPlanes(const zCVec3& a_rv3Eye, const zCMatrix4& a_rRect, float a_fU0, float a_fU1,
                                    float a_fV0, float a_fV1, bool a_bFlip)
{
    const zCVec3 v3X = a_rRect.GetRow3(0), v3Y = a_rRect.GetRow3(1), v3T = a_rRect.GetRow3(3);
    const zCVec3 av3Corners[4] = {v3T + v3X * a_fU0 + v3Y * a_fV0, v3T + v3X * a_fU1 + v3Y * a_fV0,
                                  v3T + v3X * a_fU1 + v3Y * a_fV1, v3T + v3X * a_fU0 + v3Y * a_fV1};
    static const zUInt c_auEdges[4][2] = {{0, 3}, {2, 1}, {1, 0}, {3, 2}};
    const bool bKeep = a_bFlip == ((a_fV1 > a_fV0) != (a_fU0 > a_fU1));
    zUInt uCount = m_uPlaneCount;
    for (const zUInt(&ruEdge)[2] : c_auEdges)
    {
        zCPlane& rPlane = m_pPlanes[uCount];
        if (!rPlane.SetFromPoints(av3Corners[ruEdge[0]], av3Corners[ruEdge[1]], a_rv3Eye))
            continue;
        if (!bKeep)
            rPlane.Negate();
        ++uCount;
    }
    return uCount;
}

bool zCPlaneSet::SetFromEyeAndRectangle(const zCVec3& a_v3Eye, const zCMatrix4& a_m4Rect, float a_fHalfWidth,
                                        float a_fHalfHeight, zCVec3 a_av3Corners[4])
{
    const zCVec3 v3X = a_m4Rect.GetRow3(0), v3Y = a_m4Rect.GetRow3(1), v3Z = a_m4Rect.GetRow3(2);
    const zCVec3 v3T = a_m4Rect.GetRow3(3);
    const zCVec3 v3W = v3X * a_fHalfWidth, v3H = v3Y * a_fHalfHeight;
    a_av3Corners[0] = v3T + v3H - v3W;
    a_av3Corners[1] = v3T + v3H + v3W;
    a_av3Corners[2] = v3T - v3H + v3W;
    a_av3Corners[3] = v3T - v3H - v3W;

    static const zUInt c_auSides[4][2] = {{0, 3}, {2, 1}, {1, 0}, {3, 2}};
    for (zUInt uSide = 0; uSide < 4; ++uSide)
    {
        if (!m_pPlanes[uSide].SetFromPoints(a_av3Corners[c_auSides[uSide][0]], a_av3Corners[c_auSides[uSide][1]],
                                            a_v3Eye))
        {
            m_uPlaneCount = 0;
            return false;
        }
    }

    // The rectangle's own plane, turned so that the eye lies on its side n . p >= d.
    zCPlane& rBase = m_pPlanes[4];
    rBase = zCPlane(v3Z, v3T.Dot(v3Z));
    const bool bBaseNegated = rBase.m_fDistance > v3Z.Dot(a_v3Eye);
    if (bBaseNegated)
        rBase.Negate();
    // One or three mirrorings turn the sides inside out.
    if (bBaseNegated ^ (a_fHalfWidth < 0.0f) ^ (a_fHalfHeight < 0.0f))
    {
        for (zUInt uSide = 0; uSide < 4; ++uSide)
            m_pPlanes[uSide].Negate();
    }
    m_uPlaneCount = 5;
    return true;
}

bool zCPlaneSet::SetFromEyeAndRectangle(const zCVec3& a_v3Eye, const zCMatrix4& a_m4Rect, float a_fHalfWidth,
                                        float a_fHalfHeight)
{
    zCVec3 av3Corners[4];
    return SetFromEyeAndRectangle(a_v3Eye, a_m4Rect, a_fHalfWidth, a_fHalfHeight, av3Corners);
}

bool zCPlaneSet::SetFromApexAndQuad(const zCVec3& a_rv3Apex, const zCVec3& a_rv3C0, const zCVec3& a_rv3C1,
                                    const zCVec3& a_rv3C2, const zCVec3& a_rv3C3)
{
    bool bValid = m_pPlanes[0].SetFromPoints(a_rv3Apex, a_rv3C1, a_rv3C0);
    bValid &= m_pPlanes[1].SetFromPoints(a_rv3Apex, a_rv3C2, a_rv3C1);
    bValid &= m_pPlanes[2].SetFromPoints(a_rv3Apex, a_rv3C3, a_rv3C2);
    bValid &= m_pPlanes[3].SetFromPoints(a_rv3Apex, a_rv3C0, a_rv3C3);
    bValid &= m_pPlanes[5].SetFromPoints(a_rv3C0, a_rv3C1, a_rv3C2);
    const zCVec3& rv3BaseNormal = m_pPlanes[5].m_v3Normal;
    m_pPlanes[4] = zCPlane(rv3BaseNormal * -1.0f, -rv3BaseNormal.Dot(a_rv3Apex));
    return bValid;
}

bool zCPlaneSet::SetFromApexAndQuad(const zCVec3 a_av3Points[5])
{
    return SetFromApexAndQuad(a_av3Points[0], a_av3Points[1], a_av3Points[2], a_av3Points[3], a_av3Points[4]);
}

void zCFrustum::ComputePlanesFromCamera(const zCVec3& a_v3Right, const zCVec3& a_v3Up, const zCVec3& a_v3At,
                                        const zCVec3& a_v3Pos, float a_fNear, float a_fNearHalfWidth,
                                        float a_fNearHalfHeight, float a_fFar, float a_fFarHalfWidth,
                                        float a_fFarHalfHeight)
{
    zASSERT(zAbs((a_fNearHalfWidth / a_fNearHalfHeight) - (a_fFarHalfWidth / a_fFarHalfHeight)) < 0.001f);
    const zCVec3 v3C = a_v3Pos + a_v3At * a_fNear;
    const zCVec3 v3R = a_v3Right * a_fNearHalfWidth;
    const zCVec3 v3U = a_v3Up * a_fNearHalfHeight;
    const zCVec3 v3TR = v3C + v3U + v3R, v3BR = v3C - v3U + v3R, v3BL = v3C - v3U - v3R, v3TL = v3C + v3U - v3R;
    const zCVec3& rv3Eye = a_v3Pos;
    // A side plane through the eye and two near corners; the basis is not checked.
    const auto SetSide = [&rv3Eye](zCPlane& a_rPlane, const zCVec3& a_rv3Edge, const zCVec3& a_rv3Through)
    {
        const zCVec3 v3Normal = a_rv3Edge.Cross(rv3Eye - a_rv3Through);
        a_rPlane.m_v3Normal = v3Normal * (1.0f / v3Normal.GetNorm());
        a_rPlane.m_fDistance = a_rPlane.m_v3Normal.Dot(a_rv3Through);
    };
    SetSide(m_pPlanes[0], v3BR - v3TR, v3TR);
    SetSide(m_pPlanes[1], v3TL - v3BL, v3BL);
    SetSide(m_pPlanes[2], v3TR - v3TL, v3TL);
    SetSide(m_pPlanes[3], v3BL - v3BR, v3BR);
    m_pPlanes[4] = zCPlane(a_v3At * -1.0f, -a_v3At.Dot(rv3Eye + a_v3At * a_fNear));
    m_pPlanes[5] = zCPlane(a_v3At, a_v3At.Dot(rv3Eye + a_v3At * a_fFar));
}

void zCFrustum::SetPlanesFromMatrix(const zCMatrix4& a_rMatrix)
{
    const float* afM = a_rMatrix.m_afValues;
    m_pPlanes[0].Set(-(afM[0] + afM[3]), -(afM[4] + afM[7]), -(afM[8] + afM[11]), afM[12] + afM[15]);
    m_pPlanes[1].Set(afM[0] - afM[3], afM[4] - afM[7], afM[8] - afM[11], afM[15] - afM[12]);
    m_pPlanes[2].Set(afM[1] - afM[3], afM[5] - afM[7], afM[9] - afM[11], afM[15] - afM[13]);
    m_pPlanes[3].Set(-(afM[1] + afM[3]), -(afM[5] + afM[7]), -(afM[9] + afM[11]), afM[13] + afM[15]);
    m_pPlanes[4].Set(-(afM[2] + afM[3]), -(afM[6] + afM[7]), -(afM[10] + afM[11]), afM[14] + afM[15]);
    m_pPlanes[5].Set(afM[2] - afM[3], afM[6] - afM[7], afM[10] - afM[11], afM[15] - afM[14]);
}

zSPyramid::zSPyramid(const zCVec3& a_rv3Apex, const zCVec3& a_rv3C0, const zCVec3& a_rv3C1, const zCVec3& a_rv3C2,
                     const zCVec3& a_rv3C3)
    : m_v3Apex(a_rv3Apex), m_av3Corners{a_rv3C0, a_rv3C1, a_rv3C2, a_rv3C3}
{
    for (zUInt uSide = 0; uSide < 4; ++uSide)
    {
        // Not guarded: a degenerate side gives a non-finite plane.
        const zCVec3 v3Normal = (m_av3Corners[uSide] - m_v3Apex).Cross(m_av3Corners[(uSide + 1) & 3] - m_v3Apex);
        m_aPlanes[uSide].m_v3Normal = v3Normal * (1.0f / v3Normal.GetNorm());
        m_aPlanes[uSide].m_fDistance = m_aPlanes[uSide].m_v3Normal.Dot(m_v3Apex);
    }
}

bool zSPyramid::IntersectsBox(const zCBox3& a_rBox) const
{
    for (const zCPlane& rPlane : m_aPlanes)
    {
        if (rPlane.m_fDistance > rPlane.m_v3Normal.Dot(_FarCorner(rPlane.m_v3Normal, a_rBox.m_v3Min, a_rBox.m_v3Max)))
            return false;
    }
    return true;
}

bool zSPyramid::IntersectsOBox(const zCOBox3& a_rBox) const
{
    zCBox3 oWorld;
    a_rBox.GetBoundingBox(oWorld);
    return IntersectsBox(oWorld);
}
