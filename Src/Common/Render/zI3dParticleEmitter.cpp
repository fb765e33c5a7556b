#include "Render/zI3dParticleEmitter.h"

void zI3dParticleEmitterSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 14);
}

zI3dParticleEmitter::~zI3dParticleEmitter() = default;
