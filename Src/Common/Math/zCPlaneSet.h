#pragma once

// A convex region bounded by planes whose normals point out of it: the culling
// primitive. The set works on a plane array it does not own; zCTPlaneSet adds
// inline storage. Box tests pick each plane's near or far corner by the sign bits
// of its normal (-0 counts as negative).

#include "Math/zCPlane.h"

class zCBox3;
class zCMatrix4;
class zCOBox3;

class zCPlaneSet
{
public:
    const zCPlane& GetPlane(zUInt a_uPlane) const;
    zCPlane& GrabPlane(zUInt a_uPlane);
    zUInt GetPlanesCount() const { return m_uPlaneCount; }

    // Strictly behind every plane: a box touching a plane is not inside. The
    // transformed forms test the axis-aligned box around the transformed box.
    bool IsBoxInside(const zCBox3& a_rVal) const;
    bool IsBoxInside(const zCBox3& a_rVal, const zCMatrix4& a_rTransform) const;
    bool IsBoxInside(const zCOBox3& a_rVal) const;
    // Wholly in front of one plane, by more than 0.001. A box outside the region
    // that straddles every single plane is not reported.
    bool IsBoxOutside(const zCBox3& a_rVal) const;
    bool IsBoxOutside(const zCBox3& a_rVal, const zCMatrix4& a_rTransform) const;
    bool IsBoxOutside(const zCOBox3& a_rVal) const;
    // The box around the segment grown by the width, tested as IsBoxOutside.
    bool IsLineOutside(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float a_fLineWidth) const;
    bool IsLineOutside(const zCVec3& a_rv3A, const zCVec3& a_rv3B) const;
    // In front of some plane, without margin.
    bool IsPointOutside(const zCVec3& a_rv3Point) const;
    // The orthogonal projection of the point on each plane.
    void ComputeProjectedPointOnPlanes(const zCVec3& a_rv3Point, zCVec3* a_avProjectedPoints, zUInt a_uBuffLen) const;

    // Writes, after the planes in use, the planes through the eye and each edge of
    // the rectangle [u0, u1] x [v0, v1] laid on the matrix's X/Y plane, skipping
    // degenerate ones; returns the new count without storing it. The set must have
    // room for four more planes.
    zUInt ComputeRectPlanes(const zCVec3& a_rv3Eye, const zCMatrix4& a_rRect, float a_fU0, float a_fU1, float a_fV0,
                            float a_fV1, bool a_bFlip);

    // Pyramid builders; the set must have room for six planes. The rectangle form
    // writes the four sides and the rectangle's plane (count 5), or leaves no plane
    // in use when a side is degenerate.
    bool SetFromEyeAndRectangle(const zCVec3& a_v3Eye, const zCMatrix4& a_m4Rect, float a_fHalfWidth,
                                float a_fHalfHeight, zCVec3 a_av3Corners[4]);
    bool SetFromEyeAndRectangle(const zCVec3& a_v3Eye, const zCMatrix4& a_m4Rect, float a_fHalfWidth,
                                float a_fHalfHeight);
    // Sides 0-3, base 5 and plane 4 through the apex opposite the base; the count is
    // not changed.
    bool SetFromApexAndQuad(const zCVec3& a_rv3Apex, const zCVec3& a_rv3C0, const zCVec3& a_rv3C1,
                            const zCVec3& a_rv3C2, const zCVec3& a_rv3C3);
    bool SetFromApexAndQuad(const zCVec3 a_av3Points[5]);

    zCPlane* m_pPlanes = nullptr;
    zUInt32 m_uPlaneCount = 0;

protected:
    bool _IsBoxOutside(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max) const;
};

template <zUInt t_uPlanesCountMax>
class zCTPlaneSet : public zCPlaneSet
{
public:
    // Every plane in use and zeroed.
    zCTPlaneSet()
    {
        m_pPlanes = m_aPlanes;
        m_uPlaneCount = t_uPlanesCountMax;
    }
    zCTPlaneSet(const zCTPlaneSet& a_rOther) : zCPlaneSet(a_rOther) { _CopyFrom(a_rOther); }
    zCTPlaneSet& operator=(const zCTPlaneSet& a_rOther)
    {
        _CopyFrom(a_rOther);
        return *this;
    }

    void SetPlanesCount(zUInt a_uCount)
    {
        zASSERT(a_uCount <= t_uPlanesCountMax);
        if (a_uCount <= t_uPlanesCountMax)
            m_uPlaneCount = a_uCount;
    }
    // The rectangle planes of ComputeRectPlanes appended to those in use.
    void AddRectPlanes(const zCVec3& a_rv3Eye, const zCMatrix4& a_rRect, float a_fU0, float a_fU1, float a_fV0,
                       float a_fV1, bool a_bFlip)
    {
        // Up to four planes are written past those in use: never beyond the storage.
        zASSERT(m_uPlaneCount + 4 <= t_uPlanesCountMax);
        if (m_uPlaneCount + 4 > t_uPlanesCountMax)
            return;
        SetPlanesCount(ComputeRectPlanes(a_rv3Eye, a_rRect, a_fU0, a_fU1, a_fV0, a_fV1, a_bFlip));
    }

private:
    void _CopyFrom(const zCTPlaneSet& a_rOther)
    {
        m_pPlanes = m_aPlanes;
        m_uPlaneCount = a_rOther.m_uPlaneCount;
        for (zUInt uPlane = 0; uPlane < t_uPlanesCountMax; ++uPlane)
            m_aPlanes[uPlane] = a_rOther.m_aPlanes[uPlane];
    }

    zCPlane m_aPlanes[t_uPlanesCountMax] = {};
};
