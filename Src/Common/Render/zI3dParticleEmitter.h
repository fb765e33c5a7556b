#pragma once

// Particle emitters: where and when a particle effect's particles are born. Each kind pairs a
// settings class derived from zI3dParticleEmitterSetting with the run-time class, derived
// from zI3dParticleEmitter, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dParticleEmitterSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dParticleEmitterSetting, zIRsSettings, 79480026) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dParticleEmitter : public zIRsRuntime
{
    zMETA_CLASS(zI3dParticleEmitter, zIRsRuntime, 79480131) public : ~zI3dParticleEmitter() override = 0;
};
