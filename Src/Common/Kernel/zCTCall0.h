#pragma once

// A callable of no argument returning R; see zCTCallBase.h.

#include "Kernel/zCTCallBase.h"

template <class R>
class zCTCall0 : public _zCTCallBase<zCTCall0<R>, R>
{
};
