#pragma once

// A plain signal of two arguments; see zCTCallSignalBase.h.

#include "Kernel/zCTCall2.h"
#include "Kernel/zCTCallSignalBase.h"

template <class A1, class A2, class R>
class zCTCallSignal2 : public _zCTCallSignalBase<zCTCall2<A1, A2, R>, A1, A2>
{
};
