#pragma once

// The float and 2D ramps: sizes, alphas, UVs and values driven along a position.

#include "Math/zCTRamp.h"

extern template class zCTRamp<float>;
extern template class zCTRamp<zCVec2>;

// An empty float ramp evaluates to 0.
class zCFloatRamp : public zCTRamp<float>
{
public:
    using zCTRamp<float>::zCTRamp;
};

// An empty 2D ramp evaluates to (0, 0).
class zCVec2Ramp : public zCTRamp<zCVec2>
{
public:
    using zCTRamp<zCVec2>::zCTRamp;
};
