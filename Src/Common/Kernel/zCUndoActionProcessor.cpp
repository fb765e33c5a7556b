#include "Kernel/zCUndoActionProcessor.h"

#include <new>

namespace
{
// Actions come from the basic allocator; the block starts at the most derived
// object, wherever the interface sits in it.
void _DeleteAction(zIUndoAction* a_pAction)
{
    void* pBlock = dynamic_cast<void*>(a_pAction);
    a_pAction->~zIUndoAction();
    zCBasicAllocator::Free(pBlock);
}

zIUndoAction& _NewStopPoint()
{
    void* pBlock = zCBasicAllocator::Allocate(sizeof(zCStopPointUndoAction), alignof(zCStopPointUndoAction));
    return *new (pBlock) zCStopPointUndoAction();
}
} // namespace

template <class t_Notify>
void zCUndoActionProcessor::_Notify(t_Notify a_tNotify)
{
    // A listener may leave the list while it is told.
    for (zIUndoActionProcessorListener* pListener = m_lListeners.GetFirstNode(); pListener != m_lListeners.End();)
    {
        zIUndoActionProcessorListener* pNext = m_lListeners.Next(pListener);
        a_tNotify(*pListener);
        pListener = pNext;
    }
}

zCUndoActionProcessor::~zCUndoActionProcessor()
{
    Clear();
    zASSERT(m_lListeners.IsEmpty());
    m_lListeners.Clear();
}

bool zCUndoActionProcessor::Execute(zIUndoAction& a_rAction)
{
    zASSERT(m_bExecuteInProgress == false);
    // A nested call joins the step being executed.
    if (m_bExecuteInProgress) [[unlikely]]
        return ExecuteNoStopPoint(a_rAction);
    m_bExecuteInProgress = true;
    const bool bResult = ExecuteNoStopPoint(a_rAction);
    if (bResult && m_vpActions.IsNotEmpty() && !m_vpActions.GetLast()->IsStopPoint())
    {
        ExecuteNoStopPoint(_NewStopPoint());
        _Trim();
    }
    m_bExecuteInProgress = false;
    return bResult;
}

bool zCUndoActionProcessor::ExecuteNoStopPoint(zIUndoAction& a_rAction)
{
    a_rAction.m_pProcessor = this;
    const zUInt uOldActionsCount = m_vpActions.GetLength();
    _InsertLastAction(a_rAction);
    // An action the history already holds is not run a second time.
    if (m_vpActions.GetLength() == uOldActionsCount) [[unlikely]]
        return false;

    const bool bResult = a_rAction.Execute();
    _Notify([&](zIUndoActionProcessorListener& a_rListener) { a_rListener.OnExecuted(*this, a_rAction); });

    zUInt uActionIndex = zCt::uMax;
    m_vpActions.Find(&a_rAction, &uActionIndex);
    zASSERT_EQ(uActionIndex, uOldActionsCount);
    if (bResult)
    {
        if (uActionIndex == uOldActionsCount && uActionIndex > 0)
            _TryIntegrateAction(uActionIndex);
    }
    else
    {
        while (m_vpActions.GetLength() > uOldActionsCount)
            _RemoveAndDeleteLastAction();
    }
    return bResult;
}

void zCUndoActionProcessor::Undo()
{
    // A closed step starts with its stop point; the stop point before it stays.
    bool bFirst = true;
    while (m_vpActions.IsNotEmpty())
    {
        zIUndoAction& rAction = *m_vpActions.GetLast();
        if (!bFirst && rAction.IsStopPoint())
            break;
        bFirst = false;
        rAction.Undo();
        _Notify([&](zIUndoActionProcessorListener& a_rListener) { a_rListener.OnUndone(*this, rAction); });
        _RemoveAndDeleteLastAction();
    }
}

void zCUndoActionProcessor::Clear()
{
    while (m_vpActions.IsNotEmpty())
        _RemoveAndDeleteLastAction();
}

void zCUndoActionProcessor::RemoveAndDeleteAction(zIUndoAction& a_rAction)
{
    zUInt uIndex;
    if (m_vpActions.Find(&a_rAction, &uIndex))
        _RemoveAndDeleteAt(uIndex);
}

void zCUndoActionProcessor::SetMaxStopPoints(zUInt a_uVal)
{
    const bool bSmaller = a_uVal < m_uMaxStopPoints;
    m_uMaxStopPoints = a_uVal;
    if (bSmaller)
        _Trim();
}

void zCUndoActionProcessor::SetMaxMemory(zUInt64 a_u64Val)
{
    const bool bSmaller = a_u64Val < m_u64MaxMemory;
    m_u64MaxMemory = a_u64Val;
    if (bSmaller)
        _Trim();
}

void zCUndoActionProcessor::_InsertLastAction(zIUndoAction& a_rAction)
{
    zASSERT(m_vpActions.Contains(&a_rAction) == false);
    if (m_vpActions.Contains(&a_rAction)) [[unlikely]]
        return;
    m_vpActions.AddCopy(&a_rAction);
    _Notify([&](zIUndoActionProcessorListener& a_rListener) { a_rListener.OnInserted(*this, a_rAction); });
}

void zCUndoActionProcessor::_RemoveAndDeleteLastAction()
{
    zASSERT(m_vpActions.IsNotEmpty());
    if (m_vpActions.IsEmpty()) [[unlikely]]
        return;
    _RemoveAndDeleteAt(m_vpActions.GetLength() - 1);
}

void zCUndoActionProcessor::_TryIntegrateAction(zUInt a_uActionIndex)
{
    zASSERT(a_uActionIndex > 0);
    if (a_uActionIndex == 0 || a_uActionIndex >= m_vpActions.GetLength()) [[unlikely]]
        return;
    zIUndoAction& rAction = *m_vpActions[a_uActionIndex];
    zIUndoAction* pPrevious = m_vpActions[a_uActionIndex - 1];
    if (!rAction.Integrate(*pPrevious))
        return;
    _Notify([&](zIUndoActionProcessorListener& a_rListener) { a_rListener.OnRemoved(*this, *pPrevious); });
    m_vpActions.RemoveAt(a_uActionIndex - 1);
    _DeleteAction(pPrevious);
    _Notify([&](zIUndoActionProcessorListener& a_rListener) { a_rListener.OnIntegrated(*this, rAction); });
}

void zCUndoActionProcessor::_Trim()
{
    zUInt64 u64Memory = 0;
    zUInt uStopPoints = 0;
    for (zUInt uIndex = m_vpActions.GetLength(); uIndex-- > 0;)
    {
        const zIUndoAction& rAction = *m_vpActions[uIndex];
        u64Memory += rAction.GetMemorySize();
        if (!rAction.IsStopPoint())
            continue;
        ++uStopPoints;
        if (uStopPoints > m_uMaxStopPoints || u64Memory > m_u64MaxMemory)
        {
            // That stop point and everything older, oldest first.
            for (zUInt uCount = uIndex + 1; uCount > 0; --uCount)
                _RemoveAndDeleteAt(0);
            return;
        }
    }
}

void zCUndoActionProcessor::_RemoveAndDeleteAt(zUInt a_uIndex)
{
    zIUndoAction* pAction = m_vpActions[a_uIndex];
    _Notify([&](zIUndoActionProcessorListener& a_rListener) { a_rListener.OnRemoved(*this, *pAction); });
    m_vpActions.RemoveAt(a_uIndex);
    _DeleteAction(pAction);
}
