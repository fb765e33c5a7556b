#pragma once

// The game's levels, the cutscene levels last. A reflected enumeration: values
// 0 to _Count - 1, stored as signed 32-bit integers, each with its label.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"
#include "Reflection/zRegisterEnum.h"

struct zSKrLevel
{
    enum EType : zInt32
    {
        Village1_Tuto,
        Village2,
        Village3_Dam,
        Forest1_Forest,
        Forest2_Clearing,
        Forest3,
        Castle1_Ascension,
        Castle2,
        Castle3,
        Swamp1_Swamp,
        Swamp2,
        Swamp3,
        Laboratory1_Greenhouse,
        Laboratory2_GreatEscape,
        Laboratory3,
        Cutscene1_Intro,
        Cutscene2,
        Cutscene3,
        Cutscene4,
        Cutscene5,
        Cutscene6,
        Cutscene7,
        _Count
    };

    static const zCTStr<char>& GetLabel(zUInt a_uVal)
    {
        static constexpr zCTStrLiteral<char> c_asLabels[] = {"Village1 - Tuto",
                                                             "Village2",
                                                             "Village3 - Dam",
                                                             "Forest1 - Forest",
                                                             "Forest2 - Clearing",
                                                             "Forest3",
                                                             "Castle1 - Ascension",
                                                             "Castle2",
                                                             "Castle3",
                                                             "Swamp1 - Swamp",
                                                             "Swamp2",
                                                             "Swamp3",
                                                             "Laboratory1 - Greenhouse",
                                                             "Laboratory2 - Great Escape",
                                                             "Laboratory3",
                                                             "Cutscene1 - Intro",
                                                             "Cutscene2",
                                                             "Cutscene3",
                                                             "Cutscene4",
                                                             "Cutscene5",
                                                             "Cutscene6",
                                                             "Cutscene7"};
        return zEnumStructArray<zSKrLevel>(a_uVal, c_asLabels);
    }
};

inline constexpr zUInt32 c_uKrLevelEnumId = 340192495;

zDECLARE_ENUM_META_CLASS(zSKrLevel::EType, c_uKrLevelEnumId)
