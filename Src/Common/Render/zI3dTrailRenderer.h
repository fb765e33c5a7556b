#pragma once

// Trail renderers: how a trail effect's trails are drawn. Each kind pairs a
// settings class derived from zI3dTrailRendererSetting with the run-time class, derived
// from zI3dTrailRenderer, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dTrailRendererSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dTrailRendererSetting, zIRsSettings, 329836001) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dTrailRenderer : public zIRsRuntime
{
    zMETA_CLASS(zI3dTrailRenderer, zIRsRuntime, 329836003) public : ~zI3dTrailRenderer() override = 0;
};
