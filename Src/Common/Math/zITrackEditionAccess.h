#pragma once

// An access kind registered for the track editors; no class implements it.

#include "Math/zMathReflectionHelpers.h"

class zITrackEditionAccess : public zIAccess
{
public:
    static constexpr zUInt32 c_uClassId = 112986670;
    zUInt32 GetClassId() const override { return c_uClassId; }
};
