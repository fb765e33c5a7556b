#include "Basis/zSDirectionnalLightType.h"

#include "Kernel/zEnumStruct.h"

const zCTStrLiteral<char>& zSDirectionnalLightType::GetName(zUInt a_uVal)
{
    static const zCTStrLiteral<char> c_asNames[] = {"Boxed", "Global"};
    return zEnumStructArray<zSDirectionnalLightType>(a_uVal, c_asNames);
}
