#include "Kernel/zConsole.h"

#include <cstdio>
#include <mutex>

namespace
{
std::recursive_mutex& _GetMutex()
{
    static std::recursive_mutex s_oMutex;
    return s_oMutex;
}
} // namespace

void zConsole::Print(const char* a_szText)
{
    std::lock_guard<std::recursive_mutex> oLock(_GetMutex());
    std::fputs(a_szText, stdout);
    std::fflush(stdout);
}

void zConsole::Lock()
{
    _GetMutex().lock();
}

void zConsole::Unlock()
{
    _GetMutex().unlock();
}
