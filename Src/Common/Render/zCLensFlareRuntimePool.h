#pragma once

// The run-time objects of one lens flare's elements.

#include "Basis/zCRsRuntimePool.h"

class zCLensFlareRuntimePool : public zCTRsRuntimePool<zIRsRuntime>
{
};
