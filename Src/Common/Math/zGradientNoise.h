#pragma once

// The primitives shared by the gradient-noise evaluations (the effects' simplex
// noise among them), after the reference Improved Noise: the lattice hash, the
// floor that finds a coordinate's cell, and the gradient of a corner.

#include "Math/zMathBase.h"

// The reference permutation of 0 to 255, stored once: the index wraps instead of
// reading a doubled table.
zUInt32 zGetNoisePermutation(zUInt32 a_uIndex);

// The largest integer not above the value, for values in the range of a 32-bit int.
inline zInt32 zFastFloor(float a_fValue)
{
    const zInt32 iTruncated = zInt32(a_fValue);
    return float(iTruncated) > a_fValue ? iTruncated - 1 : iTruncated;
}

// The dot product of the offset with one of the twelve cube edge directions chosen
// by the low four bits of the hash (four of them twice).
inline float zComputeNoiseGradient(zUInt32 a_uHash, float a_fX, float a_fY, float a_fZ)
{
    const zUInt32 uHash = a_uHash & 15u;
    const float fU = uHash < 8u ? a_fX : a_fY;
    const float fV = uHash < 4u ? a_fY : (uHash == 12u || uHash == 14u ? a_fX : a_fZ);
    return ((uHash & 1u) == 0u ? fU : -fU) + ((uHash & 2u) == 0u ? fV : -fV);
}
