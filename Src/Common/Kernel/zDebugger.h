#pragma once

// Debugger services: presence test, break and output. Debugger output goes to
// the standard error stream.

namespace zDebugger
{
bool IsPresent();
// Stops in the debugger when one is attached; does nothing otherwise.
void Break();
void Print(const char* a_szText);
} // namespace zDebugger
