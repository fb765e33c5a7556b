#pragma once

// Axis-aligned 2D box: the ground-plane (XZ) footprint of 3D boxes and the bounds
// of 2D point sets. A box whose four components are all exactly 0 counts as unset
// for SetOrExtend only.

#include "Math/zCVec2.h"

class zCBox3;
class zCMatrix2;

class zCBox2
{
public:
    constexpr zCBox2() = default;
    constexpr zCBox2(const zCVec2& a_rv2Min, const zCVec2& a_rv2Max) : m_v2Min(a_rv2Min), m_v2Max(a_rv2Max) {}

    // An unset box becomes the square around the point; otherwise it grows to contain it.
    void SetOrExtend(const zCVec2& a_v2Pos, float a_fRadius);
    // x and z of the point.
    void SetOrExtend(const zCVec3& a_v3Pos, float a_fRadius);
    void Extend(const zCVec2& a_v2Pos, float a_fRadius);
    void Extend(const zCVec2& a_rv2Pos)
    {
        m_v2Min = zCVec2(zMin(m_v2Min.m_fX, a_rv2Pos.m_fX), zMin(m_v2Min.m_fY, a_rv2Pos.m_fY));
        m_v2Max = zCVec2(zMax(m_v2Max.m_fX, a_rv2Pos.m_fX), zMax(m_v2Max.m_fY, a_rv2Pos.m_fY));
    }
    // The inverted box from which one Extend makes the box the point itself.
    void SetEmpty();
    void SetSquare(const zCVec2& a_v2Center, float a_fHalfSize);
    bool IsUnset() const
    {
        return m_v2Min.m_fX == 0.0f && m_v2Min.m_fY == 0.0f && m_v2Max.m_fX == 0.0f && m_v2Max.m_fY == 0.0f;
    }

    // Component a_uAxis + 2 a_uSide of min x, min y, max x, max y.
    float GetCoord(zUInt a_uAxis, zUInt a_uSide) const;

    // Bit 1 left of min.x, else bit 2 right of max.x; bit 8 below min.y, else bit 4 above max.y.
    zUInt ComputeOutCode(const zCVec2& a_rv2Val) const;
    // Clips the segment in place in an X pass then a Y pass; false when nothing remains.
    bool ClipSegment(zCVec2& a_rv2A, zCVec2& a_rv2B) const;

    // The box enclosing a_rBox after the 2D affine matrix.
    void SetTransformed(const zCMatrix2& a_rMatrix, const zCBox2& a_rBox);
    void SetXZ(const zCBox3& a_rBox);
    // Exact equality with the XZ projection.
    bool IsEqualXZ(const zCBox3& a_rBox) const;

    // The extent is the full size.
    zCVec2 GetCenter() const { return (m_v2Min + m_v2Max) * 0.5f; }
    zCVec2 GetExtent() const { return m_v2Max - m_v2Min; }
    void SetCenter(zCVec2 a_v2Val)
    {
        SetCenterX(a_v2Val.m_fX);
        SetCenterY(a_v2Val.m_fY);
    }
    void SetExtent(zCVec2 a_v2Val)
    {
        SetExtentX(a_v2Val.m_fX);
        SetExtentY(a_v2Val.m_fY);
    }
    float GetCenterX() const { return (m_v2Min.m_fX + m_v2Max.m_fX) * 0.5f; }
    float GetCenterY() const { return (m_v2Min.m_fY + m_v2Max.m_fY) * 0.5f; }
    float GetExtentX() const { return m_v2Max.m_fX - m_v2Min.m_fX; }
    float GetExtentY() const { return m_v2Max.m_fY - m_v2Min.m_fY; }
    void SetCenterX(float a_fVal);
    void SetCenterY(float a_fVal);
    void SetExtentX(float a_fVal);
    void SetExtentY(float a_fVal);

    zCVec2 m_v2Min;
    zCVec2 m_v2Max;
};

static_assert(sizeof(zCBox2) == 16 && alignof(zCBox2) == 4);
