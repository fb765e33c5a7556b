#include "Render/zI3dParticleRenderer.h"

void zI3dParticleRendererSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 2);
}

zI3dParticleRenderer::~zI3dParticleRenderer() = default;
