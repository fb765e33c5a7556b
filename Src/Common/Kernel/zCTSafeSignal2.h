#pragma once

// A safe signal of two arguments; see zCTCallSafeSignalBase.h.

#include "Kernel/zCTCall2.h"
#include "Kernel/zCTCallSafeSignalBase.h"

template <class A1, class A2, class R>
class zCTCallSafeSignal2 : public _zCTCallSafeSignalBase<zCTCall2<A1, A2, R>, A1, A2>
{
};
