#pragma once

// Enclosing volumes of point sets, cylinders and cones, and the triangulation of
// simple polygons. Stateless free functions in single precision.

#include "Math/zCMatrix4.h"
#include "Math/zMathMeshHelpers.h"

namespace zGeometry
{
// Fitted by growth from the two mutually farthest points: every point lies within
// the squared radius plus 1e-5. The circle's centre holds x and z.
void ComputePointsBoundingCircleXZ(const zCVec3* a_av3Points, unsigned int a_uPointsCount, zCVec2& a_rv2Center,
                                   float& a_rfRadius);
// Upright cylinder: the XZ circle, the centre's y midway in the y range and the
// full height of that range.
void ComputePointsBoundingCylinder(const zCVec3* a_av3Points, unsigned int a_uPointsCount, zCVec3& a_rv3Center,
                                   float& a_rfRadius, float& a_rfHeight);
void ComputePointsBoundingSphere(const zCVec3* a_av3Points, unsigned int a_uPointsCount, zCVec3& a_rv3Center,
                                 float& a_rfRadius);
void ComputeTwoPointsBoundingSphere(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3Center, float& a_rfRadius);
// The cylinder runs along the transform's Y row, taken as a unit vector.
void ComputeCylinderBoundingBox(const zCMatrix4& a_m4Transform, float a_fBottom, float a_fTop, float a_fRadius,
                                zCVec3& a_rv3Min, zCVec3& a_rv3Max);
// Unit axis expected.
void ComputeConeBoundingBox(const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis, float a_fLength, float a_fHalfAngle,
                            zCVec3& a_rv3Min, zCVec3& a_rv3Max);
// The sphere through the apex and the base rim.
void ComputeConeBoundingSphere(const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis, float a_fLength, float a_fHalfAngle,
                               zCVec3& a_rv3Center, float& a_rfRadius);

// Appends the triangles of the polygon (optionally with one hole) with the
// triangulator's winding reversed; indices address the outer points, then the hole's.
void TriangulatePolygon(const zCTVector<zCVec2>& a_rvOuter, const zCTVector<zCVec2>& a_rvHole,
                        zCTVector<zSTriangle>& a_rvTriangles);
void TriangulatePolygon(const zCTVector<zCVec2>& a_rvOuter, zCTVector<zSTriangle>& a_rvTriangles);
} // namespace zGeometry
