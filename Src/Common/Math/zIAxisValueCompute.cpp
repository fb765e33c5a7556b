#include "Math/zIAxisValueCompute.h"

const char* zSAxisValueComputeMode::GetName(EType a_eVal)
{
    static const char* const c_aszNames[] = {"Single", "Separate"};
    return zEnumStructArray<zSAxisValueComputeMode>(zUInt(a_eVal), c_aszNames);
}
