#include "Math/zCFloatRamp.h"

template class zCTRamp<float>;
template class zCTRamp<zCVec2>;
