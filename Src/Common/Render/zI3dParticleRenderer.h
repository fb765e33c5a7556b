#pragma once

// Particle renderers: how a particle effect's particles are drawn. Each kind pairs a
// settings class derived from zI3dParticleRendererSetting with the run-time class, derived
// from zI3dParticleRenderer, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dParticleRendererSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dParticleRendererSetting, zIRsSettings, 79644801) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dParticleRenderer : public zIRsRuntime
{
    zMETA_CLASS(zI3dParticleRenderer, zIRsRuntime, 79644799) public : ~zI3dParticleRenderer() override = 0;
};
