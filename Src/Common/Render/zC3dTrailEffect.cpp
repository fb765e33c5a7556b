#include "Render/zC3dTrailEffect.h"

void zCTrailEmittersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Emitters"));
}

void zCTrailModifiersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Effectors"));
}

void zCTrailRenderersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Renderers"));
}
