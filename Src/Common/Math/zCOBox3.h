#pragma once

// An oriented box: a local box placed by a local-to-world transform (rows X, Y, Z
// and the translation). The axis rows may carry a scale; the local-coordinate
// operations divide by each row's squared length, the distance operations work
// in world units.

#include "Math/zCBox3.h"
#include "Math/zCMatrix4.h"

class zCBox2;
class zCFloatRect;
class zCScreenProjection;

class zCOBox3
{
public:
    zCOBox3() = default;
    zCOBox3(const zCMatrix4& a_rTransform, const zCBox3& a_rBox) : m_m4Transform(a_rTransform), m_b3Box(a_rBox) {}

    // The local corners (box corner order) and face centres, in world.
    void GetCorners(zCVec3 a_av3Out[8]) const;
    void GetFaceCenters(zCVec3 a_av3Out[6]) const;
    void GetBoundingBox(zCBox3& a_rOut) const;
    void GetBox2XZ(zCBox2& a_rOut) const;

    // Overlap of the world bounding boxes; touching counts.
    bool IntersectsBoundingBox(const zCOBox3& a_rOther) const;
    bool IntersectsBoundingBox(const zCBox3& a_rOther) const;

    // The local point lies in the local box, bounds included.
    bool Contains(const zCVec3& a_rv3Point) const;
    // Within the distance divided by the length of the Z row of the local box.
    bool IsWithinScaledDistance(const zCVec3& a_v3Point, float a_fDistance) const;
    // World distances to the box; 0 inside.
    float GetSquaredDistance(const zCVec3& a_rv3Point) const;
    float GetDistance(const zCVec3& a_rv3Point) const;
    bool IsWithinDistance(const zCVec3& a_rv3Point, float a_fDistance) const;
    // Inside the local box shrunk by the margin divided by the length of the Z row.
    bool IsPointInside(const zCVec3& a_rv3Point, float a_fMargin) const;

    zCVec3 GetCenter() const { return m_m4Transform.TransformPoint(m_b3Box.GetCenter()); }
    zCVec3 GetNearestPoint(const zCVec3& a_rv3Point) const;

    // Both ends brought into local coordinates, then clipped against the local box.
    bool IntersectSegment(const zCVec3& a_v3A, const zCVec3& a_v3B, float& a_rfT) const;
    bool IsInScreenRect(const zCFloatRect& a_rRect, const zCScreenProjection& a_rProjection, bool a_bAllCorners) const;

    void Translate(const zCVec3& a_rv3Offset);
    // Grows the local box by the world margin brought into local units per axis.
    void Inflate(float a_fMargin);
    // The size (max - min) through the rotation part, each component made positive.
    void GetRotatedSize(zCVec3& a_rv3Out) const;
    // Swaps min and max on each axis where they are inverted.
    void Reorder();

    zCMatrix4 m_m4Transform;
    zCBox3 m_b3Box;

private:
    // The point in the frame of the normalised axis rows, with the box scaled by their lengths.
    void _ComputeWorldOffsets(const zCVec3& a_rv3Point, float a_afOut[3]) const;
};

static_assert(sizeof(zCOBox3) == 88);
