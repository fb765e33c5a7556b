#pragma once

// The process entry: main() hands its argument count and vector here.

namespace zWindows
{
// Raises the process priority (best effort), then runs the registered entry
// point, or the registered application's init/step/terminate cycle. Returns the
// process exit code.
int Main(int a_iArgc, const char* const* a_aszArgv);
} // namespace zWindows
