#pragma once

// The pages of the game's pause menu. A reflected enumeration: values
// 0 to _Count - 1, stored as signed 32-bit integers, each with its label.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"
#include "Reflection/zRegisterEnum.h"

struct zSKrGamePauseSubMenus
{
    enum EType : zInt32
    {
        Pause,
        FastTravel,
        Collection,
        Village,
        _Count
    };

    static const zCTStr<char>& GetLabel(zUInt a_uVal)
    {
        static constexpr zCTStrLiteral<char> c_asLabels[] = {"Menu Pause", "Menu Fast Travel", "Menu Collection",
                                                             "Menu Village"};
        return zEnumStructArray<zSKrGamePauseSubMenus>(a_uVal, c_asLabels);
    }
};

inline constexpr zUInt32 c_uKrGamePauseSubMenusEnumId = 352135036;

zDECLARE_ENUM_META_CLASS(zSKrGamePauseSubMenus::EType, c_uKrGamePauseSubMenusEnumId)
