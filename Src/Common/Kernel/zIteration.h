#pragma once

// The answer of a visitor called on each element of a walk: Continue (0) goes on
// to the next element, any other value stops the walk.

#include "Kernel/zTypes.h"

struct zIteration
{
    enum EType : zInt32
    {
        Continue = 0,
        Stop = 1
    };
};
