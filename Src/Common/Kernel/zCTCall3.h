#pragma once

// A callable of three arguments returning R; see zCTCallBase.h.

#include "Kernel/zCTCallBase.h"

template <class A1, class A2, class A3, class R>
class zCTCall3 : public _zCTCallBase<zCTCall3<A1, A2, A3, R>, R, A1, A2, A3>
{
};
