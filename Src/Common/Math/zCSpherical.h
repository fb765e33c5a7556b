#pragma once

// A point or an offset by angles and distance around an origin: longitude about
// Y from +Z towards +X, latitude from the XZ plane towards +Y, radius in metres.

#include "Math/zCVec3.h"

class zCSpherical
{
public:
    // Longitude 0, latitude 0, radius 1: the point (0, 0, 1).
    constexpr zCSpherical() = default;
    // Wraps the longitude into [-pi, pi) and clamps the latitude to [-pi/2, pi/2].
    zCSpherical(float a_fLongitude, float a_fLatitude, float a_fRadius);

    // Three draws from the effects' 32-bit linear congruential seed: longitude,
    // latitude and a radius up to the maximum.
    static zCSpherical DrawRandom(zUInt32& a_ruSeed, float a_fRadiusMax);

    // The spherical form of an offset: longitude in [-pi, pi) (-Z gives -pi),
    // latitude in [-pi/2, pi/2]; an offset shorter than 1e-6 gives all zeros.
    // zCVec3(const zCSpherical&) is the way back.
    void SetFromCartesian(const zCVec3& a_rv3Val);
    // The unit direction from the point towards the centre and the up vector of that
    // view (in the plane of At and Y, positive Y while |latitude| < pi/2); the radius
    // is not used.
    void ComputeAtAndUp(zCVec3& a_rv3At, zCVec3& a_rv3Up) const;
    void ComputeAt(zCVec3& a_rv3At) const;

    float m_fLongitude = 0.0f;
    float m_fLatitude = 0.0f;
    float m_fRadius = 1.0f;
};

static_assert(sizeof(zCSpherical) == 12 && alignof(zCSpherical) == 4);
