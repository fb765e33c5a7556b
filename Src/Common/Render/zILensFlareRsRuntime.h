#pragma once

// The run-time object that draws one lens flare element.

#include "Basis/zIRsRuntime.h"

class zILensFlareRsRuntime : public zIRsRuntime
{
    zMETA_CLASS(zILensFlareRsRuntime, zIRsRuntime, 79609643) public : ~zILensFlareRsRuntime() override = 0;
};
