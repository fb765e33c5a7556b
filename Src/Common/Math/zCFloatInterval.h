#pragma once

// Float range whose ends are set through the checked setters of zCTInterval.

#include "Kernel/zCTInterval.h"
#include "Math/zMathBase.h"

class zCFloatInterval : public zCTInterval<float>
{
public:
    // One of the 1000 values min + k (max - min) / 1000, k from 0 to 999: max is never drawn.
    float GetRandomValue() const;
    // -0 counts as zero; NaN does not.
    bool IsZero() const { return m_tMin == 0.0f && m_tMax == 0.0f; }
    // Where x lies in the range, clamped to [0, 1]; an empty range steps from 0 to 1 at min.
    float GetRatio(float a_fVal) const;
    float GetMiddle() const { return (m_tMin + m_tMax) * 0.5f; }
};

static_assert(sizeof(zCFloatInterval) == 8 && alignof(zCFloatInterval) == 4);

// "[min:max]" narrow, "[min|max]" wide.
zMATH_DECLARE_FORMAT(zCFloatInterval, _zStringFormatFloatInterval);
