#pragma once

// The platforms data is built for, with their labels.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"

struct zSPlatform
{
    enum EType : zInt32
    {
        Win32,
        Win64,
        Mac,
        Linux,
        PS4,
        XOne,
        Switch,
        Android,
        Ios,
        PS5,
        XSeries,
        _Count
    };

    static const zCTStrLiteral<char>& GetName(zUInt a_uVal)
    {
        static constexpr zCTStrLiteral<char> c_asNames[] = {"Win32",  "Win64",   "Mac", "Linux", "PS4",    "XOne",
                                                            "Switch", "Android", "Ios", "PS5",   "XSeries"};
        return zEnumStructArray<zSPlatform>(a_uVal, c_asNames);
    }
};
