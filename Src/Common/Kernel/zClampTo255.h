#pragma once

// The byte clamp table: g_pClampTo255[v] is v clamped to [0, 255] for every v
// from -384 to 639, with one load and no branch (video frame conversion).

#include "Kernel/zTypes.h"

inline constexpr zUInt c_uClampTo255Count = 1024;
inline constexpr zInt c_iClampTo255Offset = 384;

extern const zUInt8 g_aClampTo255[c_uClampTo255Count];
// Element 384 of the table.
extern const zUInt8* const g_pClampTo255;
