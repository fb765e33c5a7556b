#pragma once

// The labels the next registered property, field or method takes: the first one
// when it is not empty, the second one always. Reflection registration reads them;
// code sets them from literals just before declaring the member.

#include "Kernel/zCTStrLiteral.h"

extern zCTStr<char> g_sPendingMetaLabel;
extern zCTStr<char> g_sPendingMetaLabel2;

// The first label becomes the literal, the second the empty literal.
template <zSizeT t_stLength>
void zSetPendingMetaLabel(const char (&a_acBuffer)[t_stLength])
{
    g_sPendingMetaLabel = zCTStrLiteral<char>(a_acBuffer);
    g_sPendingMetaLabel2 = zCTStrLiteral<char>("");
}
