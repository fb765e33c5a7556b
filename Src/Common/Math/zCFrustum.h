#pragma once

// The six planes of a camera (right, left, top, bottom, near, far) or of a
// view-projection matrix (left, right, top, bottom, near, far): code addressing a
// single plane relies on the builder it used.

#include "Math/zCPlaneSet.h"

class zCFrustum : public zCTPlaneSet<6>
{
public:
    // The far half sizes only check that the aspect ratio matches the near one.
    void ComputePlanesFromCamera(const zCVec3& a_v3Right, const zCVec3& a_v3Up, const zCVec3& a_v3At,
                                 const zCVec3& a_v3Pos, float a_fNear, float a_fNearHalfWidth, float a_fNearHalfHeight,
                                 float a_fFar, float a_fFarHalfWidth, float a_fFarHalfHeight);
    // Rows map world points to OpenGL clip space; the visible volume is -w <= x, y, z <= w.
    void SetPlanesFromMatrix(const zCMatrix4& a_rMatrix);
};

// An apex, four corners and the four side planes they span.
struct zSPyramid
{
    zSPyramid(const zCVec3& a_rv3Apex, const zCVec3& a_rv3C0, const zCVec3& a_rv3C1, const zCVec3& a_rv3C2,
              const zCVec3& a_rv3C3);

    // False once the box lies wholly on the side n . p < d of a side plane.
    bool IntersectsBox(const zCBox3& a_rBox) const;
    // Tested with the axis-aligned box around the oriented box.
    bool IntersectsOBox(const zCOBox3& a_rBox) const;

    zCVec3 m_v3Apex;
    zCVec3 m_av3Corners[4];
    zCPlane m_aPlanes[4];
};
