#pragma once

// A safe signal of no argument; see zCTCallSafeSignalBase.h.

#include "Kernel/zCTCall0.h"
#include "Kernel/zCTCallSafeSignalBase.h"

template <class R>
class zCTCallSafeSignal0 : public _zCTCallSafeSignalBase<zCTCall0<R>>
{
};
