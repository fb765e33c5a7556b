#pragma once

// The game's six UI layers, drawn in this order; screens find their parent
// window by the layer's id.

#include "Kernel/zCTStr.h"

struct zSKrGameUiLayer
{
    enum EType : zUInt32
    {
        GameUi,
        Hud,
        Menu,
        MessageBox,
        WarnMessage,
        NowSaving,
        _Count
    };

    // Both assert that the value is below _Count.
    static zUInt32 GetId(zUInt32 a_uValue);
    static const zCTStr<char>& GetLabel(zUInt32 a_uValue);
};
