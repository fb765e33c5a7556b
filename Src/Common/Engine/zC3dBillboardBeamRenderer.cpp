#include "Engine/zC3dBillboardBeamRenderer.h"

void zC3dBillboardBeamRendererSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Billboard"));
    a_rMetaClass.SetVersion(1, 0);
}

const zIMetaClass& zC3dBillboardBeamRendererSetting::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zC3dBillboardBeamRenderer>();
}
