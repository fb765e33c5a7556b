#pragma once

// Kernel start-up and shutdown.

#include "Kernel/zCTCall1.h"

// Records the main thread, registers the default log outputters, applies the
// kernel's command-line options and runs every global init function.
void zKernelMainInit();
// Runs every global terminate function, then removes the default log outputters.
void zKernelMainTerminate();
// The whole cycle for programs without an application object.
int zKernelMain(int (*a_pfMain)());
