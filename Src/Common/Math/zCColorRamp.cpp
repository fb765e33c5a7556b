#include "Math/zCColorRamp.h"

template class zCTRamp<zCColor>;
