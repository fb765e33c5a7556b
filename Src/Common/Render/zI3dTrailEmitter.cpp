#include "Render/zI3dTrailEmitter.h"

void zI3dTrailEmitterSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 5);
}

zI3dTrailEmitter::~zI3dTrailEmitter() = default;
