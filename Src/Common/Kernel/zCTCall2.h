#pragma once

// A callable of two arguments returning R; see zCTCallBase.h.

#include "Kernel/zCTCallBase.h"

template <class A1, class A2, class R>
class zCTCall2 : public _zCTCallBase<zCTCall2<A1, A2, R>, R, A1, A2>
{
};
