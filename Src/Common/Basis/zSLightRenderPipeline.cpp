#include "Basis/zSLightRenderPipeline.h"

#include "Kernel/zEnumStruct.h"

const zCTStrLiteral<char>& zSLightRenderPipeline::GetName(zUInt a_uVal)
{
    static const zCTStrLiteral<char> c_asNames[] = {"None", "Forward", "Deferred", "Forward & Deferred"};
    return zEnumStructArray<zSLightRenderPipeline>(a_uVal, c_asNames);
}
