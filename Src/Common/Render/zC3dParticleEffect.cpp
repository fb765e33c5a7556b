#include "Render/zC3dParticleEffect.h"

void zCParticleEmittersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Emitters"));
    a_rMetaClass.SetVersion(1, 0);
}

void zCParticleModifiersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Effectors"));
    a_rMetaClass.SetVersion(1, 0);
}

void zCParticleRenderersSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Renderers"));
    a_rMetaClass.SetVersion(1, 0);
}
