#pragma once

// Beam emitters: where a beam effect's beams run. Each kind pairs a
// settings class derived from zI3dBeamEmitterSetting with the run-time class, derived
// from zI3dBeamEmitter, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dBeamEmitterSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dBeamEmitterSetting, zIRsSettings, 306579882) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dBeamEmitter : public zIRsRuntime
{
    zMETA_CLASS(zI3dBeamEmitter, zIRsRuntime, 306579970) public : ~zI3dBeamEmitter() override = 0;
};
