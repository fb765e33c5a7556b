#pragma once

// Unsigned range [min, max] for random picks: both ends can be drawn.

#include "Math/zMathBase.h"

class zCUIntInterval
{
public:
    constexpr zCUIntInterval() = default;
    constexpr zCUIntInterval(zUInt32 a_uMin, zUInt32 a_uMax) : m_uMin(a_uMin), m_uMax(a_uMax) {}

    // min + rand() mod (max - min + 1); the full 32-bit range gives min + rand().
    zUInt32 GetRandomValue() const;
    bool IsZero() const { return m_uMin == 0 && m_uMax == 0; }

    zUInt32 m_uMin = 0;
    zUInt32 m_uMax = 0;
};

static_assert(sizeof(zCUIntInterval) == 8 && alignof(zCUIntInterval) == 4);

// "[min:max]" narrow, "[min|max]" wide.
zMATH_DECLARE_FORMAT(zCUIntInterval, _zStringFormatUIntInterval);
