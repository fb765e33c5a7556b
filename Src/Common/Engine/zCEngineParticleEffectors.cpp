#include "Engine/zCEngineParticleEffectors.h"

#include "Kernel/zUnits.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zC3dParticleEffectorFadeNearCamSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Fade Near Cam"));
    a_rMetaClass.SetVersion(1, 0);
    zMETA_ATTRIBUTE(202770354, m_oFadeInterval).SetUnit(g_oUnitMeter);
}

const zIMetaClass& zC3dParticleEffectorFadeNearCamSettings::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zC3dParticleEffectorFadeNearCam>();
}
