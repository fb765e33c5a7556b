#include "Render/zI3dTrailRenderer.h"

void zI3dTrailRendererSetting::StaticConstructor(zCMetaClass&)
{
}

zI3dTrailRenderer::~zI3dTrailRenderer() = default;
