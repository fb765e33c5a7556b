#pragma once

// Stateless intersection and overlap tests between segments, lines, planes,
// boxes, spheres, circles, arcs, triangles and cones, in single precision with
// the tolerances named at each routine. Segments run from a to b with the
// parameter t in [0, 1]; a miss is reported by the result only.

#include "Math/zCVec2.h"
#include "Math/zCVec3.h"

class zCOArc3;

namespace zIntersect
{
// Slab clip of a segment against a box; the entry parameter (0 when a is inside)
// is written only on a hit and only through a non-null pointer.
bool ClipSegmentToBox(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_v3Min, const zCVec3& a_v3Max,
                      float* a_pfT);

// Segment against the sphere of the radius around the origin. Without outputs:
// true when a lies inside or on the sphere and b outside or on it. With the first
// output only: the point of the line nearest the centre, written when it lies on
// [a, b). With both: the exit point (which must lie on [a, b)) then the entry point.
bool SegmentSphere(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float a_fRadius, zCVec3* a_pv3Out1, zCVec3* a_pv3Out2);

// The sphere of radius r1 moving along o + t d against the sphere (c, r2): the
// contact times, unbounded.
bool SweptSphereSphere(const zCVec3& a_rv3Origin, float a_fRadius1, const zCVec3& a_rv3Dir, const zCVec3& a_rv3Center,
                       float a_fRadius2, float& a_rfT0, float& a_rfT1);

// The line through a and b against the ring of the horizontal circle; t (along
// the line, unbounded) is written once the line meets the circle's plane. The
// fourth vector is not read.
bool LineCircle(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Center, const zCVec3& a_rv3Unused,
                float a_fCircleRadius, float a_fCircleThickness, float& a_rfT);
bool LineArc(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCOArc3& a_rArc, float a_fArcThickness, float& a_rfT);

// 1 hit, 0 none, 2 segment parallel to and in the triangle's plane, -1 degenerate
// triangle. The barycentric test has a margin of 0.01; t has no upper bound.
zInt SegmentTriangle(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3C0, const zCVec3& a_rv3C1,
                     const zCVec3& a_rv3C2, float& a_rfT);

// False for a degenerate segment, and for parallel segments that overlap along
// their line (both points then zero, the distance that between the lines).
bool ClosestPointsSegmentSegment(const zCVec3& a_rv3A0, const zCVec3& a_rv3A1, const zCVec3& a_rv3B0,
                                 const zCVec3& a_rv3B1, float& a_rfDistance, zCVec3& a_rv3OnA, zCVec3& a_rv3OnB);

// The point where the planes N_i . p = d_i meet.
bool ThreePlanes(const zCVec3& a_rv3N1, float a_fD1, const zCVec3& a_rv3N2, float a_fD2, const zCVec3& a_rv3N3,
                 float a_fD3, zCVec3& a_rv3Out);

bool SegmentSegment2d(const zCVec2& a_rv2A0, const zCVec2& a_rv2A1, const zCVec2& a_rv2B0, const zCVec2& a_rv2B1,
                      zCVec2& a_rv2Out);
// The crossing parameter along the first segment (given by start and direction), or 1.
float SegmentSegmentParameter2d(const zCVec2& a_rv2A0, const zCVec2& a_rv2DirA, const zCVec2& a_rv2B0,
                                const zCVec2& a_rv2DirB, float a_fTolerance);

// The length (squared) of p clamped into the box, measured from the origin.
float ComputeClampedPointLength(const zCVec3& a_rv3P, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max);
float ComputeClampedPointLengthSq(const zCVec3& a_rv3P, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max);
// The smallest distance to a face, negative outside.
float ComputePointDepthInBox(const zCVec3& a_rv3P, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max);

// Local cones: apex at the origin, axis +Y, half angle a and height H.
// Depth of a point, positive inside, with the outward normal of the nearest face.
float ConePenetrationAndNormal(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight, zCVec3& a_rv3NormalOut);
float ConePenetration(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight);
bool IsPointInsideCone(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight);
// The cone grown by the margin.
bool IsPointInsideThickCone(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight, float a_fMargin);
inline bool IsDotProductBelow(const zCVec3& a_rv3U, const zCVec3& a_rv3V, float a_fVal)
{
    return a_fVal > a_rv3U.Dot(a_rv3V);
}

// World cones: apex A, unit axis U, length L and half angle a. Exact tests except
// BoxCone, which may answer true for near misses (a false is exact).
bool SphereCone(const zCVec3& a_rv3Center, float a_fRadius, const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis,
                float a_fLength, float a_fHalfAngle);
bool BoxCone(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis,
             float a_fLength, float a_fHalfAngle);
bool BoxSphere(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3Center, float a_fRadius);

// Some part of the box lies strictly on the side n . p < d.
bool BoxBelowPlane(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3Normal, float a_fDistance);
bool BoxBelowTrianglePlane(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2,
                           const zCVec3& a_rv3P3);
} // namespace zIntersect
