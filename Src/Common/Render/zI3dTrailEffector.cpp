#include "Render/zI3dTrailEffector.h"

void zI3dTrailEffectorSetting::StaticConstructor(zCMetaClass&)
{
}

zI3dTrailEffector::~zI3dTrailEffector() = default;
