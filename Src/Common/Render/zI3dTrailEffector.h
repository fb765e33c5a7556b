#pragma once

// Trail effectors: what changes a trail effect's trails over their lives. Each kind pairs a
// settings class derived from zI3dTrailEffectorSetting with the run-time class, derived
// from zI3dTrailEffector, that the settings create.

#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettings.h"

class zI3dTrailEffectorSetting : public zIRsSettings
{
    zMETA_CLASS(zI3dTrailEffectorSetting, zIRsSettings, 290416923) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zI3dTrailEffector : public zIRsRuntime
{
    zMETA_CLASS(zI3dTrailEffector, zIRsRuntime, 290416928) public : ~zI3dTrailEffector() override = 0;
};
