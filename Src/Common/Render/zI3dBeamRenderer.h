#pragma once

// Beam renderers: how a beam effect's beams are drawn. Each kind pairs a
// settings class derived from zI3dBeamRendererSetting with the run-time class, derived
// from zI3dBeamRenderer, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dBeamRendererSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dBeamRendererSetting, zIRsSettings, 307213339) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dBeamRenderer : public zIRsRuntime
{
    zMETA_CLASS(zI3dBeamRenderer, zIRsRuntime, 307213346) public : ~zI3dBeamRenderer() override = 0;
};
