#pragma once

// A point or an offset around the Y axis: longitude from +Z towards +X, height
// along Y and distance from the axis, in metres.

#include "Kernel/zTypes.h"

class zCCylindrical
{
public:
    constexpr zCCylindrical() = default;
    constexpr zCCylindrical(float a_fLongitude, float a_fHeight, float a_fRadius)
        : m_fLongitude(a_fLongitude), m_fHeight(a_fHeight), m_fRadius(a_fRadius)
    {
    }

    float m_fLongitude = 0.0f;
    float m_fHeight = 0.0f;
    float m_fRadius = 0.0f;
};

static_assert(sizeof(zCCylindrical) == 12 && alignof(zCCylindrical) == 4);
