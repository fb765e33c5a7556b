#pragma once

// Signed range [min, max) for random picks: max itself is never drawn.

#include "Kernel/zTypes.h"
#include "Math/zMathBase.h"

class zCIntInterval
{
public:
    constexpr zCIntInterval() = default;
    constexpr zCIntInterval(zInt32 a_iMin, zInt32 a_iMax) : m_iMin(a_iMin), m_iMax(a_iMax) {}

    // min + rand() mod (max - min); an empty range (max == min) gives min.
    zInt32 GetRandomValue() const;
    bool IsZero() const { return m_iMin == 0 && m_iMax == 0; }

    zInt32 m_iMin = 0;
    zInt32 m_iMax = 0;
};

static_assert(sizeof(zCIntInterval) == 8 && alignof(zCIntInterval) == 4);

// "[min:max]" narrow, "[min|max]" wide.
zMATH_DECLARE_FORMAT(zCIntInterval, _zStringFormatIntInterval);
