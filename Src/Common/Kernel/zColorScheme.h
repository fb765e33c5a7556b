#pragma once

// The colour scheme of the tool windows: 28 named slots (the shared indexed
// colours of zCColor), and the dark and light presets that fill them.

#include "Kernel/zCColor.h"
#include "Kernel/zCTStr.h"

inline constexpr zUInt c_uColorSchemeCount = zCColor::c_uIndexedColorsCount;

// The slot's name ("Background" ... "ToolTip Borders"); empty out of range.
const zCTStr<char>& zColorSchemeGetName(zInt32 a_iIndex);
// Out of range: nothing changes.
void zColorSchemeSetColor(zInt32 a_iIndex, const zCColor& a_rColor);

// A preset's colour of a slot; magenta (1, 0, 1, 1) out of range.
const zCColor& zColorSchemeGetDarkPreset(zUInt32 a_uIndex);
const zCColor& zColorSchemeGetLightPreset(zUInt32 a_uIndex);
