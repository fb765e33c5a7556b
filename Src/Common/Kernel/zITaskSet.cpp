#include "Kernel/zITaskSet.h"

namespace
{
zTTaskSetRunner g_oMainTaskSetRunner;
} // namespace

zITaskSet::~zITaskSet()
{
    if (GetRunningCount() != 0) [[unlikely]]
        zAssertion::_Fail("m_i32RunningCount == 0", "m_i32RunningCount == 0", zCODE_REF);
}

void zRunOnMainTaskScheduler(zITaskSet& a_rTaskSet)
{
    if (g_oMainTaskSetRunner.IsNull()) [[unlikely]]
    {
        zAssertion::_Fail("IsInitialized()", "IsInitialized()", zCODE_REF);
        return;
    }
    g_oMainTaskSetRunner.Call(a_rTaskSet);
}

void zSetMainTaskSetRunner(const zTTaskSetRunner& a_rRunner)
{
    g_oMainTaskSetRunner = a_rRunner;
}
