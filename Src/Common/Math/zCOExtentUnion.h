#pragma once

// An extent union placed in space: the extent with the transform (rows X, Y, Z
// and the translation) that carries its local frame into the world. Points come
// in world coordinates; normals go back out in world coordinates.

#include "Math/zCExtentUnion.h"
#include "Math/zCMatrix4.h"

class zCOBox3;

class zCOExtentUnion
{
public:
    zCOExtentUnion() = default;
    zCOExtentUnion(const zCOExtentUnion&) = default;
    zCOExtentUnion& operator=(const zCOExtentUnion&) = default;
    zCOExtentUnion(const zCExtentUnion& a_rExtent, const zCMatrix4& a_rTransform)
        : m_oExtent(a_rExtent), m_m4Transform(a_rTransform)
    {
    }

    // Axis rows orthogonal, of any length: the depth stays in local units and the
    // world normal is not normalised (a non-unit normal is logged as an error).
    float ComputePenetrationAndNormalOrthogonal(const zCVec3& a_v3Point, zCVec3& a_rv3NormalOut) const;
    // Axis rows orthonormal: the world normal is normalised.
    float ComputePenetrationAndNormalOrthonormal(const zCVec3& a_v3Point, zCVec3& a_rv3NormalOut) const;
    void ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom) const;
    // Merges the local box into the given box and takes this transform.
    void ComputeOrientedBox(zCOBox3& a_rBox) const;

    zCExtentUnion m_oExtent;
    zCMatrix4 m_m4Transform;

private:
    float _ComputePenetrationAndNormal(const zCVec3& a_v3World, const zCVec3& a_v3Local, bool a_bNormalize,
                                       zCVec3& a_rv3NormalOut) const;
};
