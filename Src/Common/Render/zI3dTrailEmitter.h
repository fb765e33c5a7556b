#pragma once

// Trail emitters: where a trail effect's trails start and grow. Each kind pairs a
// settings class derived from zI3dTrailEmitterSetting with the run-time class, derived
// from zI3dTrailEmitter, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dTrailEmitterSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dTrailEmitterSetting, zIRsSettings, 290416967) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dTrailEmitter : public zIRsRuntime
{
    zMETA_CLASS(zI3dTrailEmitter, zIRsRuntime, 290416972) public : ~zI3dTrailEmitter() override = 0;
};
