// The engine's places in the start-up and shutdown order that have no work of
// their own yet; the working entries sit beside what they set up.

#include "Kernel/zGlobalFunctions.h"

namespace
{
zCGlobalFunction g_oGameObjectFunction(&zCGlobalFunction::EmptyFunction, 3900);
zCGlobalFunction g_oGameObjectComponentFunction(&zCGlobalFunction::EmptyFunction, 3900);
zCGlobalFunction g_oGoPtrFunction(&zCGlobalFunction::EmptyFunction, 3899);
zCGlobalFunction g_oGameObjectLateFunction(&zCGlobalFunction::EmptyFunction, 1250);
} // namespace
