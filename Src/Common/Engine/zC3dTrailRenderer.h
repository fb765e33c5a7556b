#pragma once

// The three trail renderers with their settings: the simple renderer draws a flat
// ribbon through the trail points, the smooth renderer samples a curve through
// each segment first, the Casteljau renderer samples one curve through all the
// points of a trail. Each settings class names its run-time class.

#include "Math/zCVec3.h"
#include "Render/zI3dTrailRenderer.h"

class zC3dSimpleTrailRendererSetting : public zI3dTrailRendererSetting
{
    zMETA_CLASS(zC3dSimpleTrailRendererSetting, zI3dTrailRendererSetting, 329836007) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zIMetaClass& GetRuntimeMetaClass() const override;

    // The ribbon turns towards the camera; otherwise it keeps m_v3Normal as axis.
    bool m_bFaceCamera = true;
    zCVec3 m_v3Normal = zCVec3(0.0f, 1.0f, 0.0f);
};

class zC3dSmoothTrailRendererSetting : public zC3dSimpleTrailRendererSetting
{
    zMETA_CLASS(zC3dSmoothTrailRendererSetting, zC3dSimpleTrailRendererSetting, 329928536) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zIMetaClass& GetRuntimeMetaClass() const override;

    // Length of the curve handles as a fraction of the segment; neither stored nor
    // reflected.
    float m_fTension = 0.3f;
};

class zC3dCasteljauTrailRendererSetting : public zC3dSimpleTrailRendererSetting
{
    zMETA_CLASS(zC3dCasteljauTrailRendererSetting, zC3dSimpleTrailRendererSetting, 330358285) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zIMetaClass& GetRuntimeMetaClass() const override;

    // Samples added per trail segment.
    zUInt32 m_uSubdivisions = 5;
    // Cap on the samples of a trail, applied only above 1.
    zUInt32 m_uMaxPoints = 200;
};

class zC3dSimpleTrailRenderer : public zI3dTrailRenderer
{
    zMETA_CLASS(zC3dSimpleTrailRenderer, zI3dTrailRenderer, 329836010) public : zC3dSimpleTrailRenderer() = default;
};

class zC3dSmoothTrailRenderer : public zC3dSimpleTrailRenderer
{
    zMETA_CLASS(zC3dSmoothTrailRenderer, zC3dSimpleTrailRenderer, 329928566) public
        : zC3dSmoothTrailRenderer() = default;
};

class zC3dCasteljauTrailRenderer : public zC3dSimpleTrailRenderer
{
    zMETA_CLASS(zC3dCasteljauTrailRenderer, zC3dSimpleTrailRenderer, 330358298) public
        : zC3dCasteljauTrailRenderer() = default;
};
