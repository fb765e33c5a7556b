#include "Kernel/zApplication.h"

#include "Kernel/zKernelMain.h"
#include "Kernel/zPlatform.h"

namespace
{
constexpr zCTStrLiteral<char> c_sDefaultApplicationName("Corvane application");
}

zIApplication::zIApplication() : m_bInitialized(false)
{
    SetAsSingle();
    zPlatform::SetApplicationName(c_sDefaultApplicationName);
}

zIApplication::~zIApplication()
{
    zPlatform::SetApplicationName(zCTStr<char>());
    UnsetAsSingleIfSet();
}

bool zIApplication::IsKind(zUInt a_uKind) const
{
    return a_uKind == eKind_Kernel;
}

void zIApplication::SetName(const zCTStr<char>& a_rsName)
{
    zPlatform::SetApplicationName(a_rsName.IsEmpty() ? zCTStr<char>(c_sDefaultApplicationName) : a_rsName);
}

void zIApplication::Init()
{
    zASSERT(m_bInitialized == false);
    zKernelMainInit();
    m_bInitialized = true;
}

void zIApplication::Terminate()
{
    zASSERT(m_bInitialized);
    zKernelMainTerminate();
    m_bInitialized = false;
}

void zIApplication::Step()
{
    zASSERT(m_bInitialized);
}

bool zIApplication::IsQuitRequested() const
{
    return true;
}

void zIApplication::OnLowMemory()
{
}

bool zIApplication::Run()
{
    for (;;)
    {
        const bool bQuit = IsQuitRequested();
        if (bQuit)
            return bQuit;
        Step();
    }
}

zIWinEntryPoint::~zIWinEntryPoint()
{
    UnsetAsSingleIfSet();
}

int zIWinEntryPoint::Main(int a_iArgc, const char* const* a_aszArgv)
{
    zIApplication* pApplication = zIApplication::GetSinglePtr();
    if (pApplication == nullptr)
        return 0;
    pApplication->GetCommandLine().Build(a_iArgc, a_aszArgv);
    pApplication->Init();
    pApplication->Run();
    pApplication->Terminate();
    return pApplication->GetExitCode();
}
