#include "Math/zCOBox3.h"

#include "Math/zCBox2.h"
#include "Math/zCScreenProjection.h"
#include "Math/zIntersect.h"

namespace
{
bool _Overlap(const zCBox3& a_rA, const zCBox3& a_rB)
{
    return a_rA.m_v3Min <= a_rB.m_v3Max && a_rB.m_v3Min <= a_rA.m_v3Max;
}
} // namespace

void zCOBox3::GetCorners(zCVec3 a_av3Out[8]) const
{
    m_b3Box.GetCorners(a_av3Out);
    m_m4Transform.TransformPoint(a_av3Out, a_av3Out, 8);
}

void zCOBox3::GetFaceCenters(zCVec3 a_av3Out[6]) const
{
    m_b3Box.GetFaceCenters(a_av3Out);
    m_m4Transform.TransformPoint(a_av3Out, a_av3Out, 6);
}

void zCOBox3::GetBoundingBox(zCBox3& a_rOut) const
{
    zBoxFromTransformedExtent(a_rOut, m_m4Transform, m_b3Box.m_v3Min, m_b3Box.m_v3Max);
}

void zCOBox3::GetBox2XZ(zCBox2& a_rOut) const
{
    zCBox3 oBounds;
    GetBoundingBox(oBounds);
    a_rOut.SetXZ(oBounds);
}

bool zCOBox3::IntersectsBoundingBox(const zCOBox3& a_rOther) const
{
    zCBox3 oOther;
    a_rOther.GetBoundingBox(oOther);
    return IntersectsBoundingBox(oOther);
}

bool zCOBox3::IntersectsBoundingBox(const zCBox3& a_rOther) const
{
    zCBox3 oBounds;
    GetBoundingBox(oBounds);
    return _Overlap(oBounds, a_rOther);
}

bool zCOBox3::Contains(const zCVec3& a_rv3Point) const
{
    return m_b3Box.Contains(m_m4Transform.InverseTransformPoint(a_rv3Point));
}

bool zCOBox3::IsWithinScaledDistance(const zCVec3& a_v3Point, float a_fDistance) const
{
    const zCVec3 v3Local = m_m4Transform.InverseTransformPoint(a_v3Point);
    const float fDistance = a_fDistance / m_m4Transform.GetRow3(2).GetNorm();
    return zClampIntoBox(v3Local, m_b3Box.m_v3Min, m_b3Box.m_v3Max).IsWithinDistance(v3Local, fDistance);
}

void zCOBox3::_ComputeWorldOffsets(const zCVec3& a_rv3Point, float a_afOut[3]) const
{
    const zCVec3 v3Offset = a_rv3Point - m_m4Transform.GetRow3(3);
    const float afMin[3] = {m_b3Box.m_v3Min.m_fX, m_b3Box.m_v3Min.m_fY, m_b3Box.m_v3Min.m_fZ};
    const float afMax[3] = {m_b3Box.m_v3Max.m_fX, m_b3Box.m_v3Max.m_fY, m_b3Box.m_v3Max.m_fZ};
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
    {
        // No degenerate check: a flat axis row has no frame.
        const zCVec3 v3Row = m_m4Transform.GetRow3(uAxis);
        const float fScale = v3Row.GetNorm();
        const float fLocal = v3Offset.Dot(v3Row * (1.0f / fScale));
        a_afOut[uAxis] = zMath::ClampLowFirst(fLocal, fScale * afMin[uAxis], fScale * afMax[uAxis]) - fLocal;
    }
}

float zCOBox3::GetSquaredDistance(const zCVec3& a_rv3Point) const
{
    float afOffsets[3];
    _ComputeWorldOffsets(a_rv3Point, afOffsets);
    return afOffsets[0] * afOffsets[0] + afOffsets[1] * afOffsets[1] + afOffsets[2] * afOffsets[2];
}

float zCOBox3::GetDistance(const zCVec3& a_rv3Point) const
{
    return std::sqrt(GetSquaredDistance(a_rv3Point));
}

bool zCOBox3::IsWithinDistance(const zCVec3& a_rv3Point, float a_fDistance) const
{
    float afOffsets[3];
    _ComputeWorldOffsets(a_rv3Point, afOffsets);
    return zCVec3(afOffsets[0], afOffsets[1], afOffsets[2]).IsWithinDistance(zCVec3::Null, a_fDistance);
}

bool zCOBox3::IsPointInside(const zCVec3& a_rv3Point, float a_fMargin) const
{
    const zCVec3 v3Local = m_m4Transform.InverseTransformPoint(a_rv3Point);
    const float fMargin = a_fMargin / m_m4Transform.GetRow3(2).GetNorm();
    const zCVec3 v3Margin(fMargin, fMargin, fMargin);
    return m_b3Box.m_v3Min + v3Margin <= v3Local && v3Local <= m_b3Box.m_v3Max - v3Margin;
}

zCVec3 zCOBox3::GetNearestPoint(const zCVec3& a_rv3Point) const
{
    return m_m4Transform.TransformPoint(
        zClampIntoBox(m_m4Transform.InverseTransformPoint(a_rv3Point), m_b3Box.m_v3Min, m_b3Box.m_v3Max));
}

bool zCOBox3::IntersectSegment(const zCVec3& a_v3A, const zCVec3& a_v3B, float& a_rfT) const
{
    return zIntersect::ClipSegmentToBox(m_m4Transform.InverseTransformPoint(a_v3A),
                                        m_m4Transform.InverseTransformPoint(a_v3B), m_b3Box.m_v3Min, m_b3Box.m_v3Max,
                                        &a_rfT);
}

bool zCOBox3::IsInScreenRect(const zCFloatRect& a_rRect, const zCScreenProjection& a_rProjection,
                             bool a_bAllCorners) const
{
    return a_rProjection.IsOBoxInRect(*this, a_rRect, a_bAllCorners);
}

void zCOBox3::Translate(const zCVec3& a_rv3Offset)
{
    m_m4Transform(3, 0) += a_rv3Offset.m_fX;
    m_m4Transform(3, 1) += a_rv3Offset.m_fY;
    m_m4Transform(3, 2) += a_rv3Offset.m_fZ;
}

void zCOBox3::Inflate(float a_fMargin)
{
    const zCVec3 v3Margin(a_fMargin, a_fMargin, a_fMargin);
    const zCVec3 v3Local = m_m4Transform.InverseTransformVectorScaled(v3Margin);
    const zCVec3 v3Grow(zAbs(v3Local.m_fX), zAbs(v3Local.m_fY), zAbs(v3Local.m_fZ));
    m_b3Box.m_v3Min = m_b3Box.m_v3Min - v3Grow;
    m_b3Box.m_v3Max = m_b3Box.m_v3Max + v3Grow;
}

void zCOBox3::GetRotatedSize(zCVec3& a_rv3Out) const
{
    const zCVec3 v3Size = m_m4Transform.TransformVector(m_b3Box.GetExtent());
    a_rv3Out = zCVec3(zAbs(v3Size.m_fX), zAbs(v3Size.m_fY), zAbs(v3Size.m_fZ));
}

void zCOBox3::Reorder()
{
    float* afMin = &m_b3Box.m_v3Min.m_fX;
    float* afMax = &m_b3Box.m_v3Max.m_fX;
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
    {
        if (afMin[uAxis] > afMax[uAxis])
        {
            const float fSwap = afMin[uAxis];
            afMin[uAxis] = afMax[uAxis];
            afMax[uAxis] = fSwap;
        }
    }
}
