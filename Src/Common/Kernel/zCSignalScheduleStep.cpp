#include "Kernel/zCSignalScheduleStep.h"

#include "Kernel/zCScheduler.h"
#include "Kernel/zGlobalFunctions.h"

namespace
{
zCSignalScheduleStep* g_pAnimationSignalStep = nullptr;

void _InitTermAnimationSignalStep(bool a_bInit)
{
    zCMainScheduler& rScheduler = zCMainScheduler::GetSingle();
    if (a_bInit)
    {
        g_pAnimationSignalStep = new zCSignalScheduleStep(300);
        rScheduler.AddStep(*g_pAnimationSignalStep);
        return;
    }
    if (g_pAnimationSignalStep == nullptr)
        return;
    rScheduler.RemoveStep(*g_pAnimationSignalStep);
    delete g_pAnimationSignalStep;
    g_pAnimationSignalStep = nullptr;
}

zCGlobalFunction g_oAnimationSignalStepFunction(&_InitTermAnimationSignalStep, 3000);
} // namespace

zCSignalScheduleStep* zCSignalScheduleStep::GetAnimationStep()
{
    return g_pAnimationSignalStep;
}
