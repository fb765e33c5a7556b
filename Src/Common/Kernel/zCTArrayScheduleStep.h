#pragma once

// One step per class and member function that calls the function on every object
// of the class registered with it, in registration order. Registration finds the
// step of a scheduler by priority and step id, creating it for the first object;
// the step is removed and deleted once its last object leaves. A multithreaded step
// runs its objects as a task set on the main task scheduler and waits for it.

#include "Kernel/zCMutex.h"
#include "Kernel/zCScheduler.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zITaskSet.h"

template <class C, void (C::*t_pfUpdate)(const zSTime&)>
class zCTArrayScheduleStep : public zIScheduleStep
{
public:
    static constexpr zUInt32 c_uRunIndexIdle = 0xFFFFFFFFu;
    static constexpr zUInt32 c_uRunIndexParallel = 0xFFFFFFFEu;

    zCTArrayScheduleStep() { SetDeleteOnRemove(true); }
    ~zCTArrayScheduleStep() override
    {
        zASSERT(m_vpObjects.IsEmpty());
        if (m_oPendingMutex.IsInitialized())
            m_oPendingMutex.Terminate();
    }

    // Appends the object to the scheduler's step of that priority and step id, made
    // (as a t_Step) when there is none. An object registered twice is updated twice.
    template <class t_Step = zCTArrayScheduleStep>
    static t_Step* RegisterToSchedulerT(zCScheduler& a_rScheduler, C& a_rtObject, zInt a_iPriority, zUInt a_uStepId,
                                        bool a_bMultiThreaded)
    {
        if (zIScheduleStep* pFound = a_rScheduler.FindStep(a_iPriority, a_uStepId))
        {
            t_Step& rtStep = static_cast<t_Step&>(*pFound);
            zASSERT_OP_AS(rtStep.GetMultiThreaded(), ==, a_bMultiThreaded, "rtStep.GetMultiThreaded()",
                          "a_bMultiThreaded");
            rtStep.m_vpObjects.AddCopy(&a_rtObject);
            return &rtStep;
        }
        t_Step* ptStep = new t_Step();
        ptStep->SetStepId(a_uStepId);
        ptStep->SetPriority(a_iPriority);
        if (a_bMultiThreaded)
            ptStep->_SetMultiThreaded();
        ptStep->m_vpObjects.AddCopy(&a_rtObject);
        a_rScheduler.AddStep(*ptStep);
        return ptStep;
    }

    // Removes the object from its step; the step leaves the scheduler (and is
    // deleted) once empty, at the end of its run when it is running.
    static void UnregisterFromScheduler(zCScheduler& a_rScheduler, C& a_rtObject, zInt a_iPriority, zUInt a_uStepId,
                                        bool a_bMultiThreaded)
    {
        (void)a_bMultiThreaded;
        zIScheduleStep* pStep = a_rScheduler.FindStep(a_iPriority, a_uStepId);
        zASSERT_NOT_NULLPTR(pStep);
        if (pStep == nullptr) [[unlikely]]
            return;
        zCTArrayScheduleStep& rStep = static_cast<zCTArrayScheduleStep&>(*pStep);
        rStep.RemoveObject(a_rtObject);
        if (rStep.MustBeRemoved() && !rStep.IsRunning())
        {
            a_rScheduler.RemoveStep(rStep);
            if (rStep.GetDeleteOnRemove())
                delete &rStep;
        }
    }

    void RemoveObject(C& a_rtVal)
    {
        zUInt uIndex = 0;
        if (!m_vpObjects.Find(&a_rtVal, &uIndex)) [[unlikely]]
        {
            zAssertion::_Fail("m_vpObjects.Find(&a_rtVal)", "m_vpObjects.Find(&a_rtVal)", zCODE_REF);
            return;
        }
        if (m_uRunIndex == c_uRunIndexParallel)
        {
            // The array is being read by the task set: applied after the run.
            const zCMutexLock oLock(m_oPendingMutex);
            m_vpPendingRemovals.AddCopy(&a_rtVal);
            return;
        }
        if (m_uRunIndex != c_uRunIndexIdle && uIndex < m_uRunIndex)
        {
            // The objects after it move down: so must the next one to update.
            zASSERT(m_uRunIndex != 0);
            --m_uRunIndex;
        }
        m_vpObjects.RemoveAt(uIndex);
    }

    bool MustBeRemoved() override
    {
        if (m_bMultiThreaded && m_uRunIndex == c_uRunIndexParallel)
        {
            const zCMutexLock oLock(m_oPendingMutex);
            return m_vpPendingRemovals.GetLength() == m_vpObjects.GetLength();
        }
        return m_vpObjects.IsEmpty();
    }

    void StepRun(const zSTime& a_rTime) override
    {
        zASSERT((*this).IsRunning());
        if (!m_bMultiThreaded)
        {
            // Objects appended meanwhile are updated in the same pass.
            m_uRunIndex = 0;
            while (m_uRunIndex < m_vpObjects.GetLength())
            {
                C* ptObject = m_vpObjects[m_uRunIndex];
                ++m_uRunIndex;
                (ptObject->*t_pfUpdate)(a_rTime);
            }
        }
        else
        {
            m_uRunIndex = c_uRunIndexParallel;
            _zCTaskSet oTaskSet(*this, a_rTime);
            zRunOnMainTaskScheduler(oTaskSet);
            const zCMutexLock oLock(m_oPendingMutex);
            for (zUInt uIndex = 0; uIndex < m_vpPendingRemovals.GetLength(); ++uIndex)
                m_vpObjects.Remove(m_vpPendingRemovals[uIndex]);
            m_vpPendingRemovals.Clear();
        }
        m_uRunIndex = c_uRunIndexIdle;
    }

    bool GetMultiThreaded() const { return m_bMultiThreaded; }
    const zCTVector<C*>& GetObjects() const { return m_vpObjects; }
    zUInt32 GetRunIndex() const { return m_uRunIndex; }

private:
    // The step's objects over the partition's range.
    class _zCTaskSet : public zITaskSet
    {
    public:
        _zCTaskSet(zCTArrayScheduleStep& a_rStep, const zSTime& a_rTime)
            : zITaskSet(a_rStep.m_vpObjects.GetLength()), m_rStep(a_rStep), m_oTime(a_rTime)
        {
        }
        void ExecuteRange(zCTaskSetPartition a_oPartition, zUInt32) override
        {
            for (zUInt32 uIndex = a_oPartition.m_u32Start; uIndex < a_oPartition.m_u32End; ++uIndex)
                (m_rStep.m_vpObjects[uIndex]->*t_pfUpdate)(m_oTime);
        }

    private:
        zCTArrayScheduleStep& m_rStep;
        const zSTime m_oTime;
    };

    void _SetMultiThreaded()
    {
        m_bMultiThreaded = true;
        m_oPendingMutex.Initialize();
    }

    zCTVector<C*> m_vpObjects;
    zCTVector<C*> m_vpPendingRemovals;
    zCMutex m_oPendingMutex;
    zUInt32 m_uRunIndex = c_uRunIndexIdle;
    bool m_bMultiThreaded = false;
};

// The same step for game atoms, with its keys in its type; always sequential.
template <class C, void (C::*t_pfUpdate)(const zSTime&), zInt t_iPriority, zUInt t_uStepId, zInt t_iFlag = 0>
class zCTGameAtomArrayScheduleStep : public zCTArrayScheduleStep<C, t_pfUpdate>
{
    using _zCBase = zCTArrayScheduleStep<C, t_pfUpdate>;

public:
    static zCTGameAtomArrayScheduleStep* Register(zCScheduler& a_rScheduler, C& a_rtObject)
    {
        return _zCBase::template RegisterToSchedulerT<zCTGameAtomArrayScheduleStep>(a_rScheduler, a_rtObject,
                                                                                    t_iPriority, t_uStepId, false);
    }
    static void Unregister(zCScheduler& a_rScheduler, C& a_rtObject)
    {
        _zCBase::UnregisterFromScheduler(a_rScheduler, a_rtObject, t_iPriority, t_uStepId, false);
    }
};
