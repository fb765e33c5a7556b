#pragma once

// The plain aspect, of which every default aspect is one.

#include "Reflection/zIMetaAspect.h"

class zCBasicMetaAspect : public zIMetaAspect
{
};
