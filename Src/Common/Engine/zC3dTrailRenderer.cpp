#include "Engine/zC3dTrailRenderer.h"

void zC3dSimpleTrailRendererSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Simple renderer"));
    a_rMetaClass.SetVersion(1, 0);
}

const zIMetaClass& zC3dSimpleTrailRendererSetting::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zC3dSimpleTrailRenderer>();
}

void zC3dSmoothTrailRendererSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Smooth renderer"));
    a_rMetaClass.SetVersion(1, 0);
}

const zIMetaClass& zC3dSmoothTrailRendererSetting::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zC3dSmoothTrailRenderer>();
}

void zC3dCasteljauTrailRendererSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Casteljau renderer"));
    a_rMetaClass.SetVersion(1, 0);
}

const zIMetaClass& zC3dCasteljauTrailRendererSetting::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zC3dCasteljauTrailRenderer>();
}
