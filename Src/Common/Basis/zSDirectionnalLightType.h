#pragma once

// The kinds of directional light: lit within a box, or everywhere.

#include "Kernel/zCTStrLiteral.h"

struct zSDirectionnalLightType
{
    enum EType : zInt32
    {
        Boxed,
        Global,
        _Count
    };

    // "Boxed", "Global"; a value of _Count or more fails its assertion and reads
    // the first name.
    static const zCTStrLiteral<char>& GetName(zUInt a_uVal);
};
