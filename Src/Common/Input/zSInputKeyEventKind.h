#pragma once

// The three reports of a key or key action that data can react to.

#include "Kernel/zCTStr.h"

struct zSInputKeyEventKind
{
    enum EType : zUInt32
    {
        JustStroke,
        JustReleased,
        Pressed,
        _Count
    };
    // "Just stroke", "Just released", "Pressed".
    static const zCTStr<char>& GetName(EType a_eKind);
};
