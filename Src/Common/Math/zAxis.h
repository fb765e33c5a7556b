#pragma once

// Signed axes, snapping of directions to them, and the heading and angle
// functions of characters and cameras. Angles are in radians.

#include "Math/zCVec3.h"

struct zAxis3d
{
    enum EType : zInt32
    {
        PlusX,
        PlusY,
        PlusZ,
        MinusX, // the value plus 3 (modulo 6) is the opposite axis
        MinusY,
        MinusZ,
        _Count
    };

    static const zCVec3& GetUnitVector(EType a_eAxis);

    // The signed axis of the frame closest to v (largest dot product; the first wins on ties).
    static EType Snap(const zCVec3& a_rv3Val, const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z);
    // The signed axis of the largest absolute component; the sign comes from the sign bit.
    static EType GetDominantAxis(const zCVec3& a_rv3Val);
    // 0, 1 or 2 for the axis GetDominantAxis chooses.
    static zUInt GetDominantAxisIndex(const zCVec3& a_rv3Val);
    // Only x and z compete.
    static EType GetDominantAxisXZ(const zCVec3& a_rv3Val);
    // As GetDominantAxisXZ on (v.A, v.B): A and B play the roles of X and Z.
    static EType SnapToTwoAxes(const zCVec3& a_rv3Val, const zCVec3& a_rv3A, const zCVec3& a_rv3B);
    // X gives (Z, Y), Y gives (X, Z), Z gives (X, Y).
    static void GetOtherAxes(zUInt a_uAxis, zUInt& a_ruOther1, zUInt& a_ruOther2);
    // The unsigned axis of the largest absolute value of element i of three parallel arrays.
    static EType GetDominantAxisAt(zUInt a_uIndex, const float* a_afX, const float* a_afY, const float* a_afZ);
};

// Signed heading change from direction a to direction b about Y, in [-pi, pi).
float zComputeYawDelta(const zCVec3& a_rv3A, const zCVec3& a_rv3B);
// Unsigned angle in [0, pi]; 0 when either vector has no length.
float zComputeAngleBetween(const zCVec3& a_rv3A, const zCVec3& a_rv3B);

namespace zMath
{
// normalised(a x b), or the fallback when a and b are (nearly) parallel.
void CrossNormalized(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Fallback, zCVec3& a_rv3Out);
} // namespace zMath
