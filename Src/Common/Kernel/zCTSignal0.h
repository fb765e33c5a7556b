#pragma once

// A plain signal of no argument; see zCTCallSignalBase.h.

#include "Kernel/zCTCall0.h"
#include "Kernel/zCTCallSignalBase.h"

template <class R>
class zCTCallSignal0 : public _zCTCallSignalBase<zCTCall0<R>>
{
};
