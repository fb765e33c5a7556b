#include "Kernel/zCScheduler.h"

namespace
{
zCMainScheduler g_oMainScheduler;
} // namespace

zCScheduler::~zCScheduler()
{
    _AssertIdle(zCODE_REF);
}

bool zCScheduler::_AssertIdle(const zCCodeRef& a_rCodeRef) const
{
    bool bIdle = true;
    if (m_pCurrentRunningStep != nullptr) [[unlikely]]
    {
        const zSizeT stStep = zSizeT(m_pCurrentRunningStep);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zSizeT(m_pCurrentRunningStep)", stStep)};
        zAssertion::_FailWithOperands("m_pCurrentRunningStep == nullptr", "m_pCurrentRunningStep == nullptr",
                                      a_rCodeRef, aOperands, 1);
        bIdle = false;
    }
    if (m_bRemoveCurrentRunningStep) [[unlikely]]
    {
        zAssertion::_Fail("m_bRemoveCurrentRunningStep == false", "m_bRemoveCurrentRunningStep == false", a_rCodeRef);
        bIdle = false;
    }
    if (m_bDeleteCurrentRunningStep) [[unlikely]]
    {
        zAssertion::_Fail("m_bDeleteCurrentRunningStep == false", "m_bDeleteCurrentRunningStep == false", a_rCodeRef);
        bIdle = false;
    }
    return bIdle;
}

void zCScheduler::AddStep(zIScheduleStep& a_rStep)
{
    a_rStep.OnAddedToScheduler(*this);
    zIScheduleStep* pWhere = m_lSteps.Begin();
    while (pWhere != m_lSteps.End() && pWhere->GetPriority() >= a_rStep.GetPriority())
        pWhere = m_lSteps.Next(pWhere);
    m_lSteps._Insert(a_rStep, pWhere);
}

void zCScheduler::RemoveStep(zIScheduleStep& a_rStep)
{
    zASSERT(a_rStep.IsRunning() == false);
    const zIScheduleStep* const pStep = &a_rStep;
    zASSERT_OP_AS(m_pCurrentRunningStep, !=, pStep, "m_pCurrentRunningStep", "&a_rStep");
    if (a_rStep.IsRunning() || m_pCurrentRunningStep == pStep) [[unlikely]]
        return;
    if (a_rStep.GetList() != &m_lSteps) [[unlikely]]
    {
        m_lSteps.Remove(a_rStep); // reports the stranger
        return;
    }
    m_lSteps.Remove(a_rStep);
    a_rStep.OnRemovedFromScheduler(*this);
}

void zCScheduler::RemoveStepAtRunEnd(zIScheduleStep& a_rStep, bool a_bDelete)
{
    const zIScheduleStep* const pStep = &a_rStep;
    zASSERT_OP_AS(m_pCurrentRunningStep, ==, pStep, "m_pCurrentRunningStep", "&a_rStep");
    zASSERT(m_bRemoveCurrentRunningStep == false);
    zASSERT(m_bDeleteCurrentRunningStep == false);
    if (m_pCurrentRunningStep != pStep || m_bRemoveCurrentRunningStep) [[unlikely]]
        return;
    m_bRemoveCurrentRunningStep = true;
    m_bDeleteCurrentRunningStep = a_bDelete;
}

zIScheduleStep* zCScheduler::FindStep(zInt a_iPriority, zUInt a_uStepId) const
{
    for (zIScheduleStep* pStep = m_lSteps.Begin(); pStep != m_lSteps.End(); pStep = m_lSteps.Next(pStep))
        if (pStep->GetPriority() == a_iPriority && pStep->GetStepId() == a_uStepId)
            return pStep;
    return nullptr;
}

zIScheduleStep* zCScheduler::FindStep(zUInt a_uStepId) const
{
    for (zIScheduleStep* pStep = m_lSteps.Begin(); pStep != m_lSteps.End(); pStep = m_lSteps.Next(pStep))
        if (pStep->GetStepId() == a_uStepId)
            return pStep;
    return nullptr;
}

void zCScheduler::Run(const zSTime& a_rTime)
{
    // Not from inside one of its own steps.
    if (!_AssertIdle(zCODE_REF)) [[unlikely]]
        return;
    zIScheduleStep* pStep = m_lSteps.Begin();
    while (pStep != m_lSteps.End())
    {
        m_pCurrentRunningStep = pStep;
        pStep->_BeginRun();
        pStep->StepRun(a_rTime);
        pStep->_EndRun();
        // Read only now: the step may have added or removed others.
        zIScheduleStep* const pNext = m_lSteps.Next(pStep);
        if (m_bRemoveCurrentRunningStep)
        {
            m_bRemoveCurrentRunningStep = false;
            m_pCurrentRunningStep = nullptr;
            RemoveStep(*pStep);
            if (m_bDeleteCurrentRunningStep)
            {
                m_bDeleteCurrentRunningStep = false;
                delete pStep;
            }
        }
        else if (pStep->MustBeRemoved())
        {
            m_pCurrentRunningStep = nullptr;
            RemoveStep(*pStep);
            if (pStep->GetDeleteOnRemove())
                delete pStep;
        }
        pStep = pNext;
    }
    m_pCurrentRunningStep = nullptr;
}
