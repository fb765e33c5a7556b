#include "Render/zI3dBeamEmitter.h"

void zI3dBeamEmitterSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 0);
}

zI3dBeamEmitter::~zI3dBeamEmitter() = default;
