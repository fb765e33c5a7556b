#include "Render/zI3dParticleEffector.h"

void zI3dParticleEffectorSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 0);
}

zI3dParticleEffector::~zI3dParticleEffector() = default;
