#pragma once

// The billboard beam renderer: draws the beams of a beam effect as ribbons that
// always face the camera. Its settings name it as their run-time class.

#include "Render/zI3dBeamRenderer.h"

class zC3dBillboardBeamRendererSetting : public zI3dBeamRendererSetting
{
    zMETA_CLASS(zC3dBillboardBeamRendererSetting, zI3dBeamRendererSetting, 307213765) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zIMetaClass& GetRuntimeMetaClass() const override;
};

class zC3dBillboardBeamRenderer : public zI3dBeamRenderer
{
    zMETA_CLASS(zC3dBillboardBeamRenderer, zI3dBeamRenderer, 307213943) public : zC3dBillboardBeamRenderer() = default;
};
