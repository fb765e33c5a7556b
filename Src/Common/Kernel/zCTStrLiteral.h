#pragma once

// A string literal as a view, without scanning and without copying: the length
// comes from the array size, the view is const (so an owning string references
// the literal instead of copying it) and pure, and it runs to a terminator.

#include "Kernel/zCTStr.h"

template <class t_Char>
class zCTStrLiteral : public zCTStr<t_Char>
{
public:
    // The view is complete before the terminator test, whatever the handler decides.
    // An array that starts with its terminator is the empty literal: its other
    // elements would lie beyond the shared empty buffer the view points at.
    template <zSizeT t_stLength>
    constexpr zCTStrLiteral(const t_Char (&a_acBuffer)[t_stLength])
        : zCTStr<t_Char>(a_acBuffer, a_acBuffer[0] != 0 ? zUInt(t_stLength - 1) : 0u, 1, 1)
    {
        zASSERT(a_acBuffer[t_stLength - 1] == 0);
    }
};

template <class t_Char, class t_CharOut>
struct zSTStringFormat<zCTStrLiteral<t_Char>, t_CharOut> : zSTStringFormat<zCTStr<t_Char>, t_CharOut>
{
};
