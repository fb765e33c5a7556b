#include "Render/zC3dBeamEffect.h"

void zCBeamEmittersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Emitters"));
}

void zCBeamModifiersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Effectors"));
}

void zCBeamRenderersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Renderers"));
}
