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

// The answer of a visitor called on each node of a tree walk.
struct zRecursiveIteration
{
    enum EType : zInt32
    {
        Continue = 0,     // visit the node's children
        SkipChildren = 1, // go on with the siblings
        Stop = 2          // end the whole walk
    };
};
