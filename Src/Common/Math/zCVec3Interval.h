#pragma once

// A box of 3D values for random picks; by default from (0, 0, 0) to (1, 1, 1).

#include "Math/zCVec3.h"

class zCVec3Interval
{
public:
    // Both ends at zCVec3::Null.
    void SetNull()
    {
        m_v3Min = zCVec3::Null;
        m_v3Max = zCVec3::Null;
    }

    // Each component drawn on its own: min + (max - min) rand() / 32767.
    zCVec3 GetRandomValue() const;
    bool IsZero() const { return m_v3Min == zCVec3::Null && m_v3Max == zCVec3::Null; }

    zCVec3 m_v3Min = zCVec3(0.0f, 0.0f, 0.0f);
    zCVec3 m_v3Max = zCVec3(1.0f, 1.0f, 1.0f);
};

static_assert(sizeof(zCVec3Interval) == 24 && alignof(zCVec3Interval) == 4);
