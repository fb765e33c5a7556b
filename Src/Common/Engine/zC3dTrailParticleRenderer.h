#pragma once

// The trail particle renderer: draws no sprites but gives every living particle of
// its effect a trail, drawn by the trail renderer its settings embed.

#include "Engine/zC3dTrailRenderer.h"
#include "Render/zI3dParticleRenderer.h"

class zC3dTrailParticleRendererSettings : public zI3dParticleRendererSetting
{
    zMETA_CLASS(zC3dTrailParticleRendererSettings, zI3dParticleRendererSetting, 133007409) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zIMetaClass& GetRuntimeMetaClass() const override;

    // Longest move of a particle from its last fixed trail point, in metres.
    float m_fSegmentLengthMax = 1.0f;
    // Lifetime of a trail point, in seconds.
    float m_fPersistence = 1.0f;
    // From particle size to trail width.
    float m_fSizeFactor = 1.0f;
    // The trail renderer to build, held by value.
    zC3dSimpleTrailRendererSetting m_oTrailSettings;
};

class zC3dTrailParticleRenderer : public zI3dParticleRenderer
{
    zMETA_CLASS(zC3dTrailParticleRenderer, zI3dParticleRenderer, 133007405) public
        : zC3dTrailParticleRenderer() = default;
    // A renderer's trails belong to it alone.
    zC3dTrailParticleRenderer(const zC3dTrailParticleRenderer&) = delete;
    zC3dTrailParticleRenderer& operator=(const zC3dTrailParticleRenderer&) = delete;
};
