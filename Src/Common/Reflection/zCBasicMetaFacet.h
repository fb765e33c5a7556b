#pragma once

// The plain aspect, of which every default aspect is one.

#include "Reflection/zIMetaFacet.h"

class zCBasicMetaAspect : public zIMetaAspect
{
};
