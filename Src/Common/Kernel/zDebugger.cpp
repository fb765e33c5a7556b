#include "Kernel/zDebugger.h"

#include <csignal>
#include <cstdio>
#include <cstring>

bool zDebugger::IsPresent()
{
    // A tracer shows as a non-zero TracerPid in the process status.
    FILE* pFile = std::fopen("/proc/self/status", "r");
    if (pFile == nullptr)
        return false;
    char acLine[256];
    bool bPresent = false;
    while (std::fgets(acLine, sizeof(acLine), pFile))
    {
        if (std::strncmp(acLine, "TracerPid:", 10) == 0)
        {
            int iPid = 0;
            bPresent = std::sscanf(acLine + 10, "%d", &iPid) == 1 && iPid != 0;
            break;
        }
    }
    std::fclose(pFile);
    return bPresent;
}

void zDebugger::Break()
{
    if (IsPresent())
        std::raise(SIGTRAP);
}

void zDebugger::Print(const char* a_szText)
{
    std::fputs(a_szText, stderr);
}
