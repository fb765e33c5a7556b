#include "Render/zI3dBeamRenderer.h"

void zI3dBeamRendererSetting::StaticConstructor(zCMetaClass&)
{
}

zI3dBeamRenderer::~zI3dBeamRenderer() = default;
