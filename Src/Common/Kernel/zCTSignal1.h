#pragma once

// A plain signal of one argument; see zCTCallSignalBase.h.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTCallSignalBase.h"

template <class A1, class R>
class zCTCallSignal1 : public _zCTCallSignalBase<zCTCall1<A1, R>, A1>
{
};
