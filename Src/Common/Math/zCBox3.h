#pragma once

// Axis-aligned box given by its two corners: the bounding volume of shapes, the
// input of culling and picking. The type keeps no "empty" marker: every extend is
// a plain per-component minimum and maximum against the current corners, so a
// caller wanting a tight box sets both corners from its first point. Storing and
// editing (serialization, reflection) and debug drawing attach from outside.

#include "Math/zCVec3.h"

class zCBox2;
class zCMatrix4;

class zCBox3
{
public:
    constexpr zCBox3() = default;
    constexpr zCBox3(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max) : m_v3Min(a_rv3Min), m_v3Max(a_rv3Max) {}

    void Extend(const zCVec3* a_av3Vals, zUInt a_uValsCount);
    void Extend(const zCVec3& a_rv3Val)
    {
        m_v3Min = zCVec3(zMin(m_v3Min.m_fX, a_rv3Val.m_fX), zMin(m_v3Min.m_fY, a_rv3Val.m_fY),
                         zMin(m_v3Min.m_fZ, a_rv3Val.m_fZ));
        m_v3Max = zCVec3(zMax(m_v3Max.m_fX, a_rv3Val.m_fX), zMax(m_v3Max.m_fY, a_rv3Val.m_fY),
                         zMax(m_v3Max.m_fZ, a_rv3Val.m_fZ));
    }
    // Each axis of the two points is ordered first, then merged.
    void Extend(const zCVec3& a_rv3A, const zCVec3& a_rv3B);

    // The largest finite float as minimum and its negation as maximum: a box that
    // holds no point, from which one Extend makes the box that point.
    void SetEmpty();
    // Each corner component one float subtraction or addition of the half size,
    // whose sign is not tested.
    void SetCube(const zCVec3& a_rv3Center, float a_fHalfSize);
    // All six components equal to 0 (-0 included, NaN not).
    bool IsUnset() const
    {
        return m_v3Min.m_fX == 0.0f && m_v3Min.m_fY == 0.0f && m_v3Min.m_fZ == 0.0f && m_v3Max.m_fX == 0.0f &&
               m_v3Max.m_fY == 0.0f && m_v3Max.m_fZ == 0.0f;
    }

    // Bounds included.
    bool Contains(const zCVec3& a_rv3Val) const { return m_v3Min <= a_rv3Val && a_rv3Val <= m_v3Max; }
    // One axis, bounds included; NaN is outside.
    bool ContainsX(float a_fX) const { return m_v3Min.m_fX <= a_fX && a_fX <= m_v3Max.m_fX; }
    bool ContainsZ(float a_fZ) const { return m_v3Min.m_fZ <= a_fZ && a_fZ <= m_v3Max.m_fZ; }
    const zCVec3& GetMax() const { return m_v3Max; }
    // Minimum above maximum on some axis.
    bool IsInverted() const
    {
        return m_v3Min.m_fX > m_v3Max.m_fX || m_v3Min.m_fY > m_v3Max.m_fY || m_v3Min.m_fZ > m_v3Max.m_fZ;
    }

    // Keep a box that bounds a changing point set: the functor (called without
    // arguments) recomputes the whole box when the old point may have defined a face.
    template <class t_Functor>
    void RemoveContainedPoint(const zCVec3& a_v3OldPoint, t_Functor& a_rFunctor);
    template <class t_Functor>
    void MoveContainedPoint(const zCVec3& a_v3OldPoint, const zCVec3& a_v3NewPoint, t_Functor& a_rFunctor);

    // The extent is the full size max - min, not a half size.
    zCVec3 GetCenter() const { return (m_v3Min + m_v3Max) * 0.5f; }
    zCVec3 GetExtent() const { return m_v3Max - m_v3Min; }
    void SetCenter(const zCVec3& a_rv3Center);
    void SetExtent(const zCVec3& a_rv3Extent);
    float GetCenterX() const { return (m_v3Min.m_fX + m_v3Max.m_fX) * 0.5f; }
    float GetCenterY() const { return (m_v3Min.m_fY + m_v3Max.m_fY) * 0.5f; }
    float GetCenterZ() const { return (m_v3Min.m_fZ + m_v3Max.m_fZ) * 0.5f; }
    float GetExtentX() const { return m_v3Max.m_fX - m_v3Min.m_fX; }
    float GetExtentY() const { return m_v3Max.m_fY - m_v3Min.m_fY; }
    float GetExtentZ() const { return m_v3Max.m_fZ - m_v3Min.m_fZ; }
    void SetCenterX(float a_fVal) { zMath::MoveBoundsCenter(m_v3Min.m_fX, m_v3Max.m_fX, a_fVal); }
    void SetCenterY(float a_fVal) { zMath::MoveBoundsCenter(m_v3Min.m_fY, m_v3Max.m_fY, a_fVal); }
    void SetCenterZ(float a_fVal) { zMath::MoveBoundsCenter(m_v3Min.m_fZ, m_v3Max.m_fZ, a_fVal); }
    void SetExtentX(float a_fVal) { zMath::ResizeBoundsAroundCenter(m_v3Min.m_fX, m_v3Max.m_fX, a_fVal); }
    void SetExtentY(float a_fVal) { zMath::ResizeBoundsAroundCenter(m_v3Min.m_fY, m_v3Max.m_fY, a_fVal); }
    void SetExtentZ(float a_fVal) { zMath::ResizeBoundsAroundCenter(m_v3Min.m_fZ, m_v3Max.m_fZ, a_fVal); }

    // Corner i takes x from the maximum when bit 2 is set, y on bit 1, z on bit 0.
    void GetCorners(zCVec3 a_av3Out[8]) const;
    // The same with y on bit 0 and z on bit 1.
    void GetCornersYFirst(zCVec3 a_av3Out[8]) const;
    // Faces at min x, max x, min y, max y, min z, max z.
    void GetFaceCenters(zCVec3 a_av3Out[6]) const;
    // Half the diagonal.
    float GetRadius() const { return GetExtent().GetNorm() * 0.5f; }
    // The ground-plane projection: (x, z) of both corners.
    void GetBox2XZ(zCBox2& a_rOut) const;

    // "Min{0}  Max{1}"
    template <class t_Char>
    void ToString(zCTString<t_Char>& a_rsOut) const;

    zCVec3 m_v3Min;
    zCVec3 m_v3Max;

private:
    // No component of the point on a face of the box.
    bool _IsStrictlyInside(const zCVec3& a_rv3Val) const
    {
        return m_v3Min.m_fX != a_rv3Val.m_fX && m_v3Min.m_fY != a_rv3Val.m_fY && m_v3Min.m_fZ != a_rv3Val.m_fZ &&
               m_v3Max.m_fX != a_rv3Val.m_fX && m_v3Max.m_fY != a_rv3Val.m_fY && m_v3Max.m_fZ != a_rv3Val.m_fZ;
    }
};

static_assert(sizeof(zCBox3) == 24 && alignof(zCBox3) == 4);

// The axis-aligned box enclosing [min, max] after the transform; exact for the
// transformed corners.
void zBoxFromTransformedExtent(zCBox3& a_rOut, const zCMatrix4& a_rTransform, const zCVec3& a_rMin,
                               const zCVec3& a_rMax);

// The point clamped into [min, max] per component, low bound first.
inline zCVec3 zClampIntoBox(const zCVec3& a_rv3Val, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    return zCVec3(zMath::ClampLowFirst(a_rv3Val.m_fX, a_rv3Min.m_fX, a_rv3Max.m_fX),
                  zMath::ClampLowFirst(a_rv3Val.m_fY, a_rv3Min.m_fY, a_rv3Max.m_fY),
                  zMath::ClampLowFirst(a_rv3Val.m_fZ, a_rv3Min.m_fZ, a_rv3Max.m_fZ));
}

zMATH_DECLARE_FORMAT(zCBox3, _zStringFormatBox3);

template <class t_Functor>
void zCBox3::RemoveContainedPoint(const zCVec3& a_v3OldPoint, t_Functor& a_rFunctor)
{
    zASSERT(Contains(a_v3OldPoint));
    if (!_IsStrictlyInside(a_v3OldPoint))
        a_rFunctor();
}

template <class t_Functor>
void zCBox3::MoveContainedPoint(const zCVec3& a_v3OldPoint, const zCVec3& a_v3NewPoint, t_Functor& a_rFunctor)
{
    zASSERT(Contains(a_v3OldPoint));
    if (_IsStrictlyInside(a_v3OldPoint))
        Extend(a_v3NewPoint);
    else
        a_rFunctor();
}
