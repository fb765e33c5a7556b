#pragma once

// The render pipelines a light takes part in.

#include "Kernel/zCTStrLiteral.h"

struct zSLightRenderPipeline
{
    enum EType : zInt32
    {
        None,
        Forward,
        Deferred,
        ForwardAndDeferred,
        _Count
    };

    // "None", "Forward", "Deferred", "Forward & Deferred"; a value of _Count or
    // more fails its assertion and reads the first name.
    static const zCTStrLiteral<char>& GetName(zUInt a_uVal);
};
