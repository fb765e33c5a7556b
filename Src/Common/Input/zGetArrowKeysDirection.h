#pragma once

// The direction the arrow keys ask for on screen: x from Left (-1) to Right (+1),
// y from Up (-1) to Down (+1). Of two opposite keys the later of the pair (Down,
// Right) wins; two keys on different axes give a unit diagonal. With no arrow key
// down the fallback is answered unchanged (a pad stick, for instance).

#include "Math/zCVec2.h"

zCVec2 zGetArrowKeysDirection(const zCVec2& a_rv2Fallback);
