#pragma once

// Particle effectors: what changes a particle effect's particles over their lives. Each kind pairs a
// settings class derived from zI3dParticleEffectorSetting with the run-time class, derived
// from zI3dParticleEffector, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dParticleEffectorSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dParticleEffectorSetting, zIRsSettings, 79442090) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dParticleEffector : public zIRsRuntime
{
    zMETA_CLASS(zI3dParticleEffector, zIRsRuntime, 1941972) public : ~zI3dParticleEffector() override = 0;
};
