#include "Kernel/zApplication.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zThread.h"
#include "Kernel/zWindows.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

// Each test runs the whole process entry in a child process: start-up happens
// once per process. The child reports through its exit code (0 = as expected).

namespace
{
std::vector<std::string> g_vOrder;

template <int t_iTag>
void RecordOrder(bool a_bInit)
{
    g_vOrder.push_back(std::to_string(t_iTag) + (a_bInit ? "+" : "-"));
}

class zCCountingApplication : public zIApplication
{
public:
    void Init() override
    {
        g_vOrder.push_back("init");
        zIApplication::Init();
    }
    void Step() override
    {
        zIApplication::Step();
        ++m_uSteps;
    }
    bool IsQuitRequested() const override { return m_uSteps >= m_uStepsWanted; }
    void Terminate() override
    {
        zIApplication::Terminate();
        g_vOrder.push_back("terminate");
    }

    zUInt m_uSteps = 0;
    zUInt m_uStepsWanted = 0;
};

// Runs zWindows::Main with the arguments after the program path, without log files.
int RunMain(std::vector<const char*> a_vArgs)
{
    a_vArgs.insert(a_vArgs.begin(), "KernelTest");
    a_vArgs.push_back("-logtxt=n");
    a_vArgs.push_back("-logdbg=n");
    return zWindows::Main(int(a_vArgs.size()), a_vArgs.data());
}

[[noreturn]] void ExitWith(bool a_bExpected)
{
    std::fflush(nullptr);
    _exit(a_bExpected ? 0 : 1);
}

zUInt64 MaskAfter(const char* a_szTam, const char* a_szPt = nullptr)
{
    zCCountingApplication oApplication;
    std::vector<const char*> vArgs{a_szTam};
    if (a_szPt)
        vArgs.push_back(a_szPt);
    RunMain(vArgs);
    return zThread::GetLocalAffinityMask();
}
} // namespace

TEST(KernelMainDeathTest, RunsInitStepsAndTerminateInPriorityOrder)
{
    EXPECT_EXIT(
        {
            zCGlobalFunction oLow(&RecordOrder<10>, 10);
            zCGlobalFunction oHigh(&RecordOrder<30>, 30);
            zCGlobalFunction oMiddle(&RecordOrder<20>, 20);
            zCCountingApplication oApplication;
            oApplication.m_uStepsWanted = 3;
            const int iExitCode = RunMain({});
            ExitWith(iExitCode == 0 && oApplication.m_uSteps == 3 && !oApplication.IsInitialized() &&
                     g_vOrder ==
                         std::vector<std::string>{"init", "30+", "20+", "10+", "10-", "20-", "30-", "terminate"});
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KernelMainDeathTest, PlainApplicationStartsAndStopsWithoutAStep)
{
    EXPECT_EXIT(
        {
            zCGlobalFunction oEntry(&RecordOrder<1>, 1);
            zIApplication oApplication;
            const int iExitCode = RunMain({});
            ExitWith(iExitCode == 0 && g_vOrder == std::vector<std::string>{"1+", "1-"});
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KernelMainDeathTest, TheApplicationsExitStatusIsTheProcesss)
{
    EXPECT_EXIT(
        {
            zCCountingApplication oApplication;
            oApplication.m_uStepsWanted = 1;
            EXPECT_EQ(oApplication.GetExitCode(), 0);
            oApplication.SetExitCode(3);
            const int iExitCode = RunMain({});
            ExitWith(iExitCode == 3 && oApplication.m_uSteps == 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KernelMainDeathTest, WithoutApplicationMainReturnsZero)
{
    EXPECT_EXIT(
        {
            zCGlobalFunction oEntry(&RecordOrder<1>, 1);
            const int iExitCode = RunMain({});
            ExitWith(iExitCode == 0 && g_vOrder.empty());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KernelMainDeathTest, RegisteredEntryPointReplacesTheDefaultEntry)
{
    EXPECT_EXIT(
        {
            struct zCEntry : zIWinEntryPoint
            {
                int Main(int a_iArgc, const char* const*) override { return 40 + a_iArgc; }
            } oEntry;
            oEntry.SetAsSingle();
            zCCountingApplication oApplication;
            const int iExitCode = RunMain({"-dev"});
            oEntry.UnsetAsSingle();
            ExitWith(iExitCode == 44 && g_vOrder.empty());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KernelMainDeathTest, RunModes)
{
    struct zSCase
    {
        std::vector<const char*> m_vArgs;
        zUInt m_uDemo;
        bool m_bCommandLine;
    };
    const zSCase aCases[] = {
        {{"-dev"}, 0, false},
        {{"-demo"}, 1, false},
        {{"-demo", "-dev"}, 0, false},   // -dev wins over -demo
        {{"-DEV", "-cmdline"}, 7, true}, // not an option: the static value stays
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EXIT(
            {
                zPlatform::SetDemoMode(7);
                zIApplication oApplication;
                RunMain(rCase.m_vArgs);
                ExitWith(zPlatform::IsDemoMode() == rCase.m_uDemo &&
                         zPlatform::IsCommandLineMode() == rCase.m_bCommandLine);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST(KernelMainDeathTest, MainThreadAffinityOptions)
{
    if (sysconf(_SC_NPROCESSORS_ONLN) < 2)
        GTEST_SKIP() << "needs two processors";
    struct zSCase
    {
        const char* m_szTam;
        const char* m_szPt;
        zUInt64 m_u64Mask;
    };
    const zSCase aCases[] = {
        {"-tam=3", nullptr, 3}, {"-tam=0", nullptr, 1},  {"-tam=", nullptr, 1},
        {"-tam=x", nullptr, 1}, {"-tam=-3", nullptr, 1}, {"-tam=4294967296", nullptr, 1},
        {"-tam=3", "-pt=", 1},  {"-tam=3", "-pt=9", 1},  {"-tam=3", "-pt", 3},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EXIT(ExitWith(MaskAfter(rCase.m_szTam, rCase.m_szPt) == rCase.m_u64Mask), ::testing::ExitedWithCode(0),
                    "")
            << rCase.m_szTam << " " << (rCase.m_szPt ? rCase.m_szPt : "");
    }
}

TEST(KernelMainDeathTest, AssertFailEndsTheProcessUnlessTheFailureMayContinue)
{
    // The default failure function stops the process with code 1000, which the
    // system reports as its low byte.
    EXPECT_EXIT(
        {
            zAssertion::SetFailureFunction(&zAssertion::DefaultFailure);
            zIApplication oApplication;
            RunMain({"-assertfail"});
            ExitWith(false);
        },
        ::testing::ExitedWithCode(1000 & 0xFF), "");

    EXPECT_EXIT(
        {
            zCGlobalFunction oEntry(&RecordOrder<1>, 1);
            zIApplication oApplication;
            zCExpectAssertions oExpect;
            const int iExitCode = RunMain({"-assertfail", "-warnfail"});
            ExitWith(iExitCode == 0 && oExpect.Count() == 1 && oExpect[0].m_sExpanded == "false" &&
                     oExpect[0].m_sFunction.find("zKernelMainInit") != std::string::npos &&
                     g_vOrder == std::vector<std::string>{"1+", "1-"});
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KernelMainDeathTest, CrashDividesByZero)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers catch the fault and end the process themselves.
    const auto oEnd = [](int a_iStatus) { return !(WIFEXITED(a_iStatus) && WEXITSTATUS(a_iStatus) == 0); };
#else
    const auto oEnd = ::testing::KilledBySignal(SIGFPE);
#endif
    EXPECT_EXIT(
        {
            zIApplication oApplication;
            RunMain({"-crash"});
            ExitWith(false);
        },
        oEnd, "");
}
