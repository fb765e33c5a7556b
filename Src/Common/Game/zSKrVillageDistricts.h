#pragma once

// The four districts of the village. A reflected enumeration: values
// 0 to _Count - 1, stored as signed 32-bit integers, each with its label.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"
#include "Reflection/zRegisterEnum.h"

struct zSKrVillageDistricts
{
    enum EType : zInt32
    {
        District1,
        District2,
        District3,
        District4,
        _Count
    };

    static const zCTStr<char>& GetLabel(zUInt a_uVal)
    {
        static constexpr zCTStrLiteral<char> c_asLabels[] = {"Village District 1", "Village District 2",
                                                             "Village District 3", "Village District 4"};
        return zEnumStructArray<zSKrVillageDistricts>(a_uVal, c_asLabels);
    }
};

inline constexpr zUInt32 c_uKrVillageDistrictsEnumId = 352110582;

zDECLARE_ENUM_META_CLASS(zSKrVillageDistricts::EType, c_uKrVillageDistrictsEnumId)
