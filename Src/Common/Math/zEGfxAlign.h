#pragma once

// Graphics-layer vocabulary: placement of an element (left/centre/right, or
// top/centre/bottom) and how an element grows to fit its content.

#include "Kernel/zCTStr.h"
#include "Math/zMathBase.h"

struct zEGfxAlign
{
    enum Type : zInt32
    {
        Left,
        Center,
        Right,
        _Count
    };

    static const zCTStrLiteral<char>& GetHorizontalName(zUInt a_uVal);
    static const zCTStrLiteral<char>& GetVerticalName(zUInt a_uVal);
    // 0, 0.5 or 1: the fraction of the free space placed before the element.
    static float GetFactor(zUInt a_uVal);
};

struct zEGfxExpand
{
    enum EType : zInt32
    {
        None,
        Min,
        Max,
        MaxMultilines,
        Both,
        _Count
    };

    static const zCTStrLiteral<char>& GetName(zUInt a_uVal);
};
