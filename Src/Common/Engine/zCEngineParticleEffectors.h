#pragma once

// The particle effectors of the engine folder: the fade-near-camera effector makes
// particles transparent as they come close to the camera.

#include "Math/zCFloatInterval.h"
#include "Reflection/zMathMetaClasses.h"
#include "Render/zI3dParticleEffector.h"

class zC3dParticleEffectorFadeNearCamSettings : public zI3dParticleEffectorSetting
{
    zMETA_CLASS(zC3dParticleEffectorFadeNearCamSettings, zI3dParticleEffectorSetting, 202770253) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zC3dParticleEffectorFadeNearCamSettings() { m_oFadeInterval.SetMinAndMax(1.0f, 3.0f); }

    const zIMetaClass& GetRuntimeMetaClass() const override;

    // Distances from the camera, in metres: invisible at or below the minimum,
    // untouched beyond the maximum, fading in between.
    zCFloatInterval m_oFadeInterval;
};

class zC3dParticleEffectorFadeNearCam : public zI3dParticleEffector
{
    zMETA_CLASS(zC3dParticleEffectorFadeNearCam, zI3dParticleEffector, 202770252) public
        : zC3dParticleEffectorFadeNearCam() = default;
};
