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

    float m_fLongitude = 0.0f;
    float m_fLatitude = 0.0f;
    float m_fRadius = 1.0f;
};

static_assert(sizeof(zCSpherical) == 12 && alignof(zCSpherical) == 4);
