#pragma once

// The rotation type: x, y, z (vector part) then w, 16 bytes. A vector turns as
// q v q* (Hamilton product), so the rotated axes are the rows that
// zCMatrix4::SetRotation writes. Euler angles turn about the fixed X, then Y,
// then Z axes: q = qz qy qx.

#include "Math/zCVec3.h"

class zCQuaternion
{
public:
    constexpr zCQuaternion() = default;
    constexpr zCQuaternion(float a_fX, float a_fY, float a_fZ, float a_fW)
        : m_fX(a_fX), m_fY(a_fY), m_fZ(a_fZ), m_fW(a_fW)
    {
    }
    // The turn by an angle about an axis, which is not normalised.
    zCQuaternion(float a_fAngle, const zCVec3& a_rv3Axis);

    // The rotation whose rotated axes are the three orthonormal vectors.
    void SetFromAxes(const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z);
    // Looks along At with Up as close as possible to up; degenerate inputs fall back to the unit axes.
    void SetFromAtUp(const zCVec3& a_rv3At, const zCVec3& a_rv3Up);
    // The shortest turn of from onto to; opposite directions turn half-way about the singularity axis.
    void SetRotationFromTo(const zCVec3& a_rv3From, const zCVec3& a_rv3To, const zCVec3& a_v3SingularityAxis);
    void SetFromEuler(const zCVec3& a_rv3Euler);
    zCVec3 ComputeEuler() const;
    // ComputeEuler with each angle in [-pi, pi): what the editor shows.
    zCVec3 Ui_ComputeEuler() const;
    // Heading of the rotated +Z in the XZ plane, from +Z towards +X.
    float ComputeAtXZAngle() const;

    // Unit length; a near-zero quaternion becomes the identity.
    void Normalize();

    // out = b a: the rotation a, then b.
    static void Mul(zCQuaternion& a_rqOut, const zCQuaternion& a_rqA, const zCQuaternion& a_rqB);
    // out = b* a: the rotation a relative to b.
    static void MulConjugateLeft(zCQuaternion& a_rqOut, const zCQuaternion& a_rqA, const zCQuaternion& a_rqB);
    // Component-wise, not normalised.
    static void Lerp(zCQuaternion& a_rqOut, const zCQuaternion& a_rqA, const zCQuaternion& a_rqB, float a_fT);
    // Along the shorter arc; blends linearly (then normalises) below about 36 degrees apart.
    static void Slerp(zCQuaternion& a_rqOut, const zCQuaternion& a_rqQ0, const zCQuaternion& a_rqQ1, float a_fT);

    void Rotate(zCVec3& a_rv3Out, const zCVec3& a_rv3Val) const;
    void InverseRotate(zCVec3& a_rv3Out, const zCVec3& a_rv3Val) const;

    void GetAxisX(zCVec3& a_rv3Out) const;
    void GetAxes(zCVec3& a_rv3X, zCVec3& a_rv3Y, zCVec3& a_rv3Z) const;

    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
    float m_fW = 1.0f;
};

static_assert(sizeof(zCQuaternion) == 16 && alignof(zCQuaternion) == 4);

namespace zMath
{
// The local offset of p from the pivot in q's frame: q* (p - pivot); the pivot is not added back.
void InverseRotateAroundPivot(zCVec3& a_rv3Out, const zCVec3& a_rv3P, const zCVec3& a_rv3Pivot,
                              const zCQuaternion& a_rqRotation);
} // namespace zMath

// The text form is that of the Euler angles (radians, not wrapped).
zMATH_DECLARE_FORMAT(zCQuaternion, _zStringFormatQuaternion);
