// The engine object of the process. It is built before every other static object
// of the program, so that the engine modules, built later, find it.

#include "GlEngine/zGlEngine.h"

__attribute__((init_priority(30000))) zGlEngine g_oGlEngine;
