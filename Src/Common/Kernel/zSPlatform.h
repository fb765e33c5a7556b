#pragma once

// The platforms data is built for, with their labels.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zCTSz.h"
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

    // Whether the name holds (case kept) "Win32", "Win64", "Mac", "Linux" or "Pc".
    static bool IsPcPlatform(const zCTSz<char>& a_szName)
    {
        for (zUInt uVal = Win32; uVal <= Linux; ++uVal)
            if (a_szName.Contains(GetName(uVal).GetBuffer()))
                return true;
        return a_szName.Contains("Pc");
    }
};
