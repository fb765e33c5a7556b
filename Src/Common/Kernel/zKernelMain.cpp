#include "Kernel/zKernelMain.h"

#include "Kernel/zCommandLine.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zStrScan.h"
#include "Kernel/zThread.h"
#include "Kernel/zWindows.h"

#include <cstdio>

namespace
{
// Two entries that keep their place in the start-up order with no work here.
zCGlobalFunction g_oKernelEmptyFunction9999(&zCGlobalFunction::EmptyFunction, 9999);
zCGlobalFunction g_oKernelEmptyFunction1500(&zCGlobalFunction::EmptyFunction, 1500);

bool _Has(const zCCommandLine* a_pCommandLine, const zCTStr<char>& a_rsName)
{
    return a_pCommandLine != nullptr && a_pCommandLine->Has(a_rsName);
}

// The sanitizers must let the fault reach the crash handler.
__attribute__((noinline, no_sanitize_undefined)) int _Divide(int a_iNumerator, int a_iDivisor)
{
    volatile int iQuotient = a_iNumerator / a_iDivisor;
    return iQuotient;
}
} // namespace

void zKernelMainInit()
{
    zThread::SetMainId(zThread::GetLocalId());

    zLog::_ReadTimeStampOption();
    zLog::_RegisterDefaultOutputters();

    const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr();
    if (_Has(pCommandLine, zCTStrLiteral<char>("-dev")))
        zPlatform::SetDemoMode(0);
    else if (_Has(pCommandLine, zCTStrLiteral<char>("-demo")))
        zPlatform::SetDemoMode(1);

    zPlatform::SetCommandLineMode(_Has(pCommandLine, zCTStrLiteral<char>("-cmdline")));

    if (const char* szMask = pCommandLine ? pCommandLine->FindValue(zCTStrLiteral<char>("-tam=")) : nullptr)
    {
        bool bSuccess = false;
        const zUInt uMask = zStrToUInt(szMask, bSuccess);
        zThread::SetLocalAffinityMask((bSuccess && uMask != 0) ? uMask : 1);
    }
    if (_Has(pCommandLine, zCTStrLiteral<char>("-pt=")))
        zThread::SetLocalAffinityMask(1);

    zWindows::SetProcessDpiAware();

    zCGlobalFunction::SortAll();
    zCGlobalFunction::InvokeAll(true);

    if (_Has(pCommandLine, zCTStrLiteral<char>("-assertfail")))
    {
        zLOG_INFO("Forcing assertion failure due to argument -assertfail");
        zASSERT(false);
    }
    if (_Has(pCommandLine, zCTStrLiteral<char>("-warnfail")))
        zLOG_INFO("Forcing warning failure due to argument -warnfail");
    if (_Has(pCommandLine, zCTStrLiteral<char>("-crash")))
    {
        zLOG_INFO("Forcing crash due to argument -crash");
        // The operands come from text so that the division cannot be folded away.
        int iNumerator = 0;
        int iDivisor = 0;
        std::sscanf("0 0", "%d %d", &iNumerator, &iDivisor);
        const int iQuotient = _Divide(iNumerator, iDivisor);
        std::printf("%d-%d-%d", iNumerator, iDivisor, iQuotient);
    }
}

void zKernelMainTerminate()
{
    zCGlobalFunction::InvokeAll(false);
    zLog::_UnregisterDefaultOutputters();
}

int zKernelMain(int (*a_pfMain)())
{
    zKernelMainInit();
    const int iResult = a_pfMain ? a_pfMain() : 0;
    zKernelMainTerminate();
    return iResult;
}
