#pragma once

// The settings of one lens flare element: each kind creates the run-time object
// that draws it.

#include "Basis/zIRsSettings.h"

class zILensFlareRsSettings : public zIRsSettings
{
    zMETA_CLASS(zILensFlareRsSettings, zIRsSettings, 79609642) public : ~zILensFlareRsSettings() override = 0;
};
