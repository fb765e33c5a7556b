#pragma once

// The console: standard output, one line at a time under a lock shared by all
// threads, so that lines of different threads stay apart.

namespace zConsole
{
void Print(const char* a_szText);
void Lock();
void Unlock();
} // namespace zConsole
