#pragma once

// Small types shared by the game basis.

#include "Kernel/zTypeFormat.h"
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

// Written into a string, a check kind appends its label.
template <class t_Char>
void _zStringFormatGameCheck(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zSGameCheck::EType, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatGameCheck<t_Char>;
};
