#pragma once

// Small types shared by the game basis.

#include "Kernel/zTypes.h"

template <class t_Char>
class zCTStr;

// The kind of a validation run of GameCheck.
struct zSGameCheck
{
    enum EType : zInt32
    {
        PreStart,
        PostStart,
        SaveGame,
        _Count
    };
    // "Pre-start", "Post-start", "Save game" (zero-terminated).
    static const zCTStr<char>& GetLabel(EType a_eVal);
};
