#include "Kernel/zWindows.h"

#include "Kernel/zApplication.h"

#include <sys/resource.h>

namespace
{
// The default entry run on a temporary entry point that never registers itself.
class zCDefaultWinEntryPoint : public zIWinEntryPoint
{
};
} // namespace

int zWindows::Main(int a_iArgc, const char* const* a_aszArgv)
{
    // High priority needs privileges here; when refused the program carries on at
    // its normal priority.
    ::setpriority(PRIO_PROCESS, 0, -10);

    if (zIWinEntryPoint* pEntryPoint = zIWinEntryPoint::GetSinglePtr())
        return pEntryPoint->Main(a_iArgc, a_aszArgv);

    zCDefaultWinEntryPoint oDefaultEntry;
    return oDefaultEntry.Main(a_iArgc, a_aszArgv);
}
