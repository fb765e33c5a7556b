#include "Render/zSRsSettingsFamily.h"

#include "Render/zC3dBeamEffect.h"
#include "Render/zC3dParticleEffect.h"
#include "Render/zC3dTrailEffect.h"
#include "Render/zILensFlareRsRuntime.h"
#include "Render/zILensFlareRsSettings.h"
#include "Render/zIVisualEffect.h"

#include <cstring>

namespace
{
const char* const c_aszVisualEffects[] = {"zCVisualEffectParticle",    "zCVisualEffectTrail",
                                          "zCVisualEffectBeam",        "zCVisualEffectSound",
                                          "zCVisualEffectCameraShake", "zCFModEventVisualEffect"};
const char* const c_aszParticleEmitters[] = {"zC3dParticleEmitter", "zC3dParticleEmitterPoint",
                                             "zC3dParticleEmitterSphere", "zC3dParticleEmitterBox",
                                             "zC3dParticleEmitterCylinder"};
const char* const c_aszParticleEffectors[] = {
    "zC3dParticleEffectorAlphaConstant",    "zC3dParticleEffectorAlphaRamp",    "zC3dParticleEffectorApplyParentColor",
    "zC3dParticleEffectorApplyParentSpeed", "zC3dParticleEffectorCameraOffset", "zC3dParticleEffectorCollisionPlane",
    "zC3dParticleEffectorColorConstant",    "zC3dParticleEffectorColorRamp",    "zC3dParticleEffectorConstraintZone",
    "zC3dParticleEffectorDamping",          "zC3dParticleEffectorFadeNearCam",  "zC3dParticleEffectorFadeWithLife",
    "zC3dParticleEffectorForceField",       "zC3dParticleEffectorForceOrient",  "zC3dParticleEffectorForcePosition",
    "zC3dParticleEffectorForceSpeedNorm",   "zC3dParticleEffectorGravityAxis",  "zC3dParticleEffectorGravityPoint",
    "zC3dParticleEffectorMoveToOrigin",     "zC3dParticleEffectorNoise",        "zC3dParticleEffectorOrientWithSpeed",
    "zC3dParticleEffectorPhysicCollision",  "zC3dParticleEffectorRandomForce",  "zC3dParticleEffectorRandomOrient",
    "zC3dParticleEffectorSelfRotate",       "zC3dParticleEffectorSizeConstant", "zC3dParticleEffectorSizeRamp",
    "zC3dParticleEffectorSubImageIndex",    "zC3dParticleEffectorUvRamp",       "zC3dParticleEffectorWind"};
const char* const c_aszParticleRenderers[] = {"zI3dBillboardParticleRenderer", "zI3dMeshParticleRenderer",
                                              "zC3dLightParticleRenderer", "zC3dSubParticleRenderer",
                                              "zC3dTrailParticleRenderer"};
const char* const c_aszTrailEmitters[] = {"zC3dTrailEmitterPoint", "zC3dTrailEmitterStick"};
const char* const c_aszTrailEffectors[] = {
    "zC3dTrailEffectorAlphaRamp",     "zC3dTrailEffectorColorConstant", "zC3dTrailEffectorColorRamp",
    "zC3dTrailEffectorConstantSpeed", "zC3dTrailEffectorFadeTrailEnd",  "zC3dTrailEffectorFadeWithAge",
    "zC3dTrailEffectorForceField",    "zC3dTrailEffectorGravityAxis",   "zC3dTrailEffectorGravityPoint",
    "zC3dTrailEffectorNoise",         "zC3dTrailEffectorRandomForce",   "zC3dTrailEffectorSizeRamp",
    "zC3dTrailEffectorSpeedNorm",     "zC3dTrailEffectorSplineDraw",    "zC3dTrailEffectorUvRamp"};
const char* const c_aszTrailEffectorsSingular[] = {"zC3dTrailEffectorConstantSpeed", "zC3dTrailEffectorSpeedNorm"};
const char* const c_aszTrailRenderers[] = {"zC3dSimpleTrailRenderer", "zC3dSmoothTrailRenderer",
                                           "zC3dCasteljauTrailRenderer"};
const char* const c_aszBeamEmitters[] = {"zC3dBeamEmitter"};
const char* const c_aszBeamEffectors[] = {"zC3dBeamEffectorAlphaRamp",    "zC3dBeamEffectorColorRamp",
                                          "zC3dBeamEffectorFade",         "zC3dBeamEffectorOscillation",
                                          "zC3dBeamEffectorRandomOffset", "zC3dBeamEffectorSizeRamp",
                                          "zC3dBeamEffectorUvOffset"};
const char* const c_aszBeamRenderers[] = {"zC3dBillboardBeamRenderer", "zC3dMeshBeamRenderer"};
const char* const c_aszLensFlares[] = {"zCAdvancedLensFlare", "zCHaloLensFlare"};
const char* const c_aszRuntimeOnly[] = {"zC3dParticleEffectorColorRampOld", "zC3dParticleEffectorSizeRampOld",
                                        "zC3dParticleModSizeWithLifeOld"};

template <class T>
const zIMetaClass& _GetClass()
{
    return zGetMetaClass<T>();
}

template <class t_Settings, class t_Runtime, zUInt N>
constexpr zSRsSettingsFamily _Family(const char* a_szName, zUInt32 a_uGroupClassId, const char* a_szSettingsEnding,
                                     const char* a_szRuntimeEnding, const char* const (&a_aszStems)[N])
{
    return {a_szName,
            &_GetClass<t_Settings>,
            &_GetClass<t_Runtime>,
            a_uGroupClassId,
            a_szSettingsEnding,
            a_szRuntimeEnding,
            a_aszStems,
            N,
            nullptr,
            0};
}

zSRsSettingsFamily _TrailEffectors()
{
    zSRsSettingsFamily oFamily = _Family<zI3dTrailEffectorSetting, zI3dTrailEffector>(
        "trail effectors", zCTrailModifiersSettings::c_uMetaClassId, "Settings", "", c_aszTrailEffectors);
    oFamily.m_aszSingularStems = c_aszTrailEffectorsSingular;
    oFamily.m_uSingularStemsCount = zArrayLength(c_aszTrailEffectorsSingular);
    return oFamily;
}

const zSRsSettingsFamily c_aFamilies[] = {
    _Family<zIVisualEffectSetting, zIVisualEffect>("visual effects", zCVisualEffectSettings::c_uMetaClassId, "Setting",
                                                   "", c_aszVisualEffects),
    _Family<zI3dParticleEmitterSetting, zI3dParticleEmitter>(
        "particle emitters", zCParticleEmittersSettings::c_uMetaClassId, "Settings", "", c_aszParticleEmitters),
    _Family<zI3dParticleEffectorSetting, zI3dParticleEffector>(
        "particle effectors", zCParticleModifiersSettings::c_uMetaClassId, "Settings", "", c_aszParticleEffectors),
    _Family<zI3dParticleRendererSetting, zI3dParticleRenderer>(
        "particle renderers", zCParticleRenderersSettings::c_uMetaClassId, "Settings", "", c_aszParticleRenderers),
    _Family<zI3dTrailEmitterSetting, zI3dTrailEmitter>("trail emitters", zCTrailEmittersSettings::c_uMetaClassId,
                                                       "Settings", "", c_aszTrailEmitters),
    _TrailEffectors(),
    _Family<zI3dTrailRendererSetting, zI3dTrailRenderer>("trail renderers", zCTrailRenderersSettings::c_uMetaClassId,
                                                         "Setting", "", c_aszTrailRenderers),
    _Family<zI3dBeamEmitterSetting, zI3dBeamEmitter>("beam emitters", zCBeamEmittersSettings::c_uMetaClassId,
                                                     "Settings", "", c_aszBeamEmitters),
    _Family<zI3dBeamEffectorSetting, zI3dBeamEffector>("beam effectors", zCBeamModifiersSettings::c_uMetaClassId,
                                                       "Setting", "", c_aszBeamEffectors),
    _Family<zI3dBeamRendererSetting, zI3dBeamRenderer>("beam renderers", zCBeamRenderersSettings::c_uMetaClassId,
                                                       "Setting", "", c_aszBeamRenderers),
    _Family<zILensFlareRsSettings, zILensFlareRsRuntime>("lens flares", zIRsSettingsGroup::c_uMetaClassId, "Settings",
                                                         "Runtime", c_aszLensFlares),
};

bool _Contains(const char* const* a_aszNames, zUInt a_uCount, const zCTStr<char>& a_sName)
{
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        if (a_sName == zCTStr<char>(a_aszNames[uIndex]))
            return true;
    return false;
}
} // namespace

bool zSRsSettingsFamily::GetSettingsClassName(const zCTStr<char>& a_sRuntimeName, zCTString<char>& a_rsOut) const
{
    const zUInt uEndingLength = zStrLen(m_szRuntimeEnding);
    for (zUInt uIndex = 0; uIndex < m_uStemsCount; ++uIndex)
    {
        const char* szStem = m_aszStems[uIndex];
        const zUInt uStemLength = zStrLen(szStem);
        if (a_sRuntimeName.GetLength() != uStemLength + uEndingLength ||
            std::memcmp(a_sRuntimeName.GetBuffer(), szStem, uStemLength) != 0 ||
            std::memcmp(a_sRuntimeName.GetBuffer() + uStemLength, m_szRuntimeEnding, uEndingLength) != 0)
            continue;
        a_rsOut = zCTStr<char>(szStem);
        a_rsOut +=
            _Contains(m_aszSingularStems, m_uSingularStemsCount, zCTStr<char>(szStem)) ? "Setting" : m_szSettingsEnding;
        return true;
    }
    return false;
}

const zSRsSettingsFamily* zSRsSettingsFamily::GetFamilies(zUInt& a_ruCount)
{
    a_ruCount = zArrayLength(c_aFamilies);
    return c_aFamilies;
}

const zSRsSettingsFamily* zSRsSettingsFamily::FindBySettingsClass(const zIMetaClass& a_rClass)
{
    for (const zSRsSettingsFamily& rFamily : c_aFamilies)
        if (a_rClass.IsKindOf(rFamily.m_pfGetSettingsBase()))
            return &rFamily;
    return nullptr;
}

const char* const* zSRsSettingsFamily::GetRuntimeOnlyClassNames(zUInt& a_ruCount)
{
    a_ruCount = zArrayLength(c_aszRuntimeOnly);
    return c_aszRuntimeOnly;
}
