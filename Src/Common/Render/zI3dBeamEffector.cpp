#include "Render/zI3dBeamEffector.h"

void zI3dBeamEffectorSetting::StaticConstructor(zCMetaClass&)
{
}

zI3dBeamEffector::~zI3dBeamEffector() = default;
