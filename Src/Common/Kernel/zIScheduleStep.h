#pragma once

// A step run once per frame by a zCScheduler, in descending priority.

#include "Kernel/zCTNodeList.h"
#include "Kernel/zSTime.h"

class zCScheduler;

class zIScheduleStep : public zCTNodeListNode<zIScheduleStep>
{
public:
    zIScheduleStep() = default;
    explicit zIScheduleStep(zInt a_iPriority) : m_iPriority(a_iPriority) {}
    // Copies the priority and the step id only.
    zIScheduleStep(const zIScheduleStep& a_rVal)
        : zCTNodeListNode<zIScheduleStep>(), m_iPriority(a_rVal.m_iPriority), m_uStepId(a_rVal.m_uStepId)
    {
        zASSERT(a_rVal.m_bRunning == false);
    }
    zIScheduleStep& operator=(const zIScheduleStep&) = delete;
    virtual ~zIScheduleStep() = default;

    virtual void StepRun(const zSTime& a_rTime) = 0;
    // Called by zCScheduler::AddStep before the step is linked.
    virtual void OnAddedToScheduler(zCScheduler& a_rScheduler) { (void)a_rScheduler; }
    // Called by zCScheduler::RemoveStep after the step is unlinked.
    virtual void OnRemovedFromScheduler(zCScheduler& a_rScheduler) { (void)a_rScheduler; }
    // Asked after every run of the step: true makes the scheduler remove it (and
    // delete it when delete on remove is set).
    virtual bool MustBeRemoved() { return false; }

    // Does not move a step that is already in a scheduler: set it before AddStep.
    void SetPriority(zInt a_iPriority)
    {
        zASSERT(IsRunning() == false);
        m_iPriority = a_iPriority;
    }
    zInt GetPriority() const { return m_iPriority; }
    void SetStepId(zUInt a_uStepId) { m_uStepId = a_uStepId; }
    zUInt GetStepId() const { return m_uStepId; }
    void SetDeleteOnRemove(bool a_bDeleteOnRemove)
    {
        zASSERT(IsRunning() == false);
        m_bDeleteOnRemove = a_bDeleteOnRemove;
    }
    bool GetDeleteOnRemove() const { return m_bDeleteOnRemove; }

    void _BeginRun()
    {
        zASSERT(m_bRunning == false);
        m_bRunning = true;
    }
    void _EndRun()
    {
        zASSERT(m_bRunning);
        m_bRunning = false;
    }
    bool IsRunning() const { return m_bRunning; }

private:
    zInt m_iPriority = 0;
    zUInt m_uStepId = 0;
    bool m_bDeleteOnRemove = false;
    bool m_bRunning = false;
};
