#pragma once

// The abilities the player character can own. A reflected enumeration: values
// 0 to _Count - 1, stored as signed 32-bit integers, each with its label.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"
#include "Reflection/zRegisterEnum.h"

struct zSKrAbilities
{
    enum EType : zInt32
    {
        Spray,
        Fly,
        Sprint,
        Vacuum,
        MegaHeal,
        _Count
    };

    static const zCTStr<char>& GetLabel(zUInt a_uVal)
    {
        static constexpr zCTStrLiteral<char> c_asLabels[] = {"Spray", "Fly", "Sprint", "Vacuum", "MegaHeal"};
        return zEnumStructArray<zSKrAbilities>(a_uVal, c_asLabels);
    }
};

inline constexpr zUInt32 c_uKrAbilitiesEnumId = 349263755;

zDECLARE_ENUM_META_CLASS(zSKrAbilities::EType, c_uKrAbilitiesEnumId)
