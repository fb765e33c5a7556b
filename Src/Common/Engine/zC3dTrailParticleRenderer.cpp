#include "Engine/zC3dTrailParticleRenderer.h"

#include "Kernel/zUnits.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zC3dTrailParticleRendererSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Trail Fx"));
    a_rMetaClass.SetVersion(1, 2);
    zMETA_ATTRIBUTE(133016259, m_fSegmentLengthMax).SetUnit(g_oUnitMeter);
    zMETA_ATTRIBUTE(133017482, m_fPersistence).SetUnit(g_oUnitSecond);
    zMETA_ATTRIBUTE(133017483, m_fSizeFactor).SetUnit(g_oUnitRatio);
    zMETA_ATTRIBUTE(133008056, m_oTrailSettings);
}

const zIMetaClass& zC3dTrailParticleRendererSettings::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zC3dTrailParticleRenderer>();
}
