#pragma once

// The colour ramp of effects and their editors; an empty one evaluates to opaque
// white. Its meta-class is labelled "Color ramp" by the reflection registration.

#include "Math/zCTRamp.h"

extern template class zCTRamp<zCColor>;

class zCColorRamp : public zCTRamp<zCColor>
{
public:
    using zCTRamp<zCColor>::zCTRamp;
};
