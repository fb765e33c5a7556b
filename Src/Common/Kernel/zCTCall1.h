#pragma once

// A callable of one argument returning R; see zCTCallBase.h.

#include "Kernel/zCTCallBase.h"

template <class A1, class R>
class zCTCall1 : public _zCTCallBase<zCTCall1<A1, R>, R, A1>
{
};
