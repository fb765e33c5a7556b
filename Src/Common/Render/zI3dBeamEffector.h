#pragma once

// Beam effectors: what changes a beam effect's beams over time. Each kind pairs a
// settings class derived from zI3dBeamEffectorSetting with the run-time class, derived
// from zI3dBeamEffector, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dBeamEffectorSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dBeamEffectorSetting, zIRsSettings, 306574153) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dBeamEffector : public zIRsRuntime
{
    zMETA_CLASS(zI3dBeamEffector, zIRsRuntime, 306574170) public : ~zI3dBeamEffector() override = 0;
};
