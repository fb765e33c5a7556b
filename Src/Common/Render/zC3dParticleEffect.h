#pragma once

// The settings groups of a particle effect's parts: its emitters, effectors and
// renderers. The effect keeps one run-time pool per group (zCTRsRuntimePool of
// the part's run-time interface) and syncs each from its group whenever its own
// settings are set.

#include "Basis/zCRsRuntimePool.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Render/zI3dParticleEffector.h"
#include "Render/zI3dParticleEmitter.h"
#include "Render/zI3dParticleRenderer.h"

class zCParticleEmittersSettings : public zCTRsSettingsGroup<zI3dParticleEmitterSetting>
{
    zMETA_CLASS(zCParticleEmittersSettings, zIRsSettingsGroup, 79479851) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCParticleModifiersSettings : public zCTRsSettingsGroup<zI3dParticleEffectorSetting>
{
    zMETA_CLASS(zCParticleModifiersSettings, zIRsSettingsGroup, 79443520) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCParticleRenderersSettings : public zCTRsSettingsGroup<zI3dParticleRendererSetting>
{
    zMETA_CLASS(zCParticleRenderersSettings, zIRsSettingsGroup, 79644586) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
