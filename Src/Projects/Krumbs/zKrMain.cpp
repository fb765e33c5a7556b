#include "Kernel/zApplication.h"
#include "Kernel/zWindows.h"

namespace
{
// The game's application object, built before the entry runs.
zIApplication g_oKrApplication;
} // namespace

int main(int a_iArgc, char** a_aszArgv)
{
    return zWindows::Main(a_iArgc, a_aszArgv);
}
