#pragma once

// The per-frame list of steps. Run walks it with the frame time in descending
// priority, steps of equal priority in the order they were added. Steps may be
// added and removed while it runs: a step added after the running one runs in the
// same pass, one removed before its turn is skipped, and the running step removes
// itself through RemoveStepAtRunEnd.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zIScheduleStep.h"

class zCScheduler
{
public:
    zCScheduler() = default;
    // Every step must have been removed before.
    ~zCScheduler();
    zCScheduler(const zCScheduler&) = delete;
    zCScheduler& operator=(const zCScheduler&) = delete;

    // Inserts before the first step of strictly lower priority.
    void AddStep(zIScheduleStep& a_rStep);
    // Unlinks a step that is not running; does not delete it.
    void RemoveStep(zIScheduleStep& a_rStep);
    // Removes the running step once its run ends, deleting it when asked.
    void RemoveStepAtRunEnd(zIScheduleStep& a_rStep, bool a_bDelete);
    // The first step from the head with those keys, or null.
    zIScheduleStep* FindStep(zInt a_iPriority, zUInt a_uStepId) const;
    zIScheduleStep* FindStep(zUInt a_uStepId) const;

    void Run(const zSTime& a_rTime);

    const zCTNodeList<zIScheduleStep>& GetSteps() const { return m_lSteps; }
    zIScheduleStep* GetCurrentRunningStep() const { return m_pCurrentRunningStep; }

private:
    bool _AssertIdle(const zCCodeRef& a_rCodeRef) const;

    zCTNodeList<zIScheduleStep> m_lSteps;
    zIScheduleStep* m_pCurrentRunningStep = nullptr;
    bool m_bRemoveCurrentRunningStep = false;
    bool m_bDeleteCurrentRunningStep = false;
};

// The process-wide scheduler, run once per frame by the engine.
class zCMainScheduler : public zCScheduler, public zCTSingleton<zCMainScheduler>
{
public:
    zCMainScheduler() { SetAsSingle(); }
    virtual ~zCMainScheduler() { UnsetAsSingleIfSet(); }
};
