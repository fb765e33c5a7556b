#include "Engine/zCGameCallScheduleStep.h"

#include "Engine/zIGameCall.h"
#include "Kernel/zLog.h"

#include <limits>

zCGameCallScheduleStep::~zCGameCallScheduleStep()
{
    zASSERT(m_lRecords.IsEmpty());
    Clear();
}

void zCGameCallScheduleStep::AddCallOccurrence(zIGameCall& a_rCall, const zCGameCallSignalInfo& a_rInfo, float a_fTime)
{
    zCGameCallRecord* pNew = new zCGameCallRecord();
    pNew->m_pCall = &a_rCall;
    pNew->m_oInfo = a_rInfo;
    // A NaN time would have no place in the order; it is due at once.
    pNew->m_fTime = a_fTime == a_fTime ? a_fTime : -std::numeric_limits<float>::infinity();
    ++m_uCount;
    // At the head when no record is due earlier, else right after the last one that is.
    zCGameCallRecord* pWhere = _FindLastBefore(pNew->m_fTime);
    if (pWhere == nullptr)
        m_lRecords.InsertFirst(*pNew);
    else
        m_lRecords.InsertAfter(*pNew, *pWhere);
    if (m_oLastOfTime.Find(pNew->m_fTime) == nullptr)
    {
        pNew->m_tKey = pNew->m_fTime;
        m_oLastOfTime.Insert(*pNew);
    }
    // The list was in order before: the new record's neighbours are all that can break it.
    zCGameCallRecord* pNextRecord = pNew->GetNext();
    if (pNextRecord != nullptr)
        zASSERT(pNextRecord->m_fTime >= pNew->m_fTime);
    if (pWhere != nullptr)
        zASSERT(pNew->m_fTime >= pWhere->m_fTime);
}

zCGameCallRecord* zCGameCallScheduleStep::_FindLastBefore(float a_fTime) const
{
    using zCTree = zCTNodeMapBase<float, zCGameCallRecord>::zCTree;
    zCGameCallRecord* pFound = nullptr;
    const zCTinyNodeRbTreeNodeBase* pNode = m_oLastOfTime.m_oTree._GetRoot();
    while (!pNode->_IsNil())
    {
        zCGameCallRecord& rRecord = zCTree::_Cast(pNode)->GetObject();
        if (rRecord.m_fTime < a_fTime)
        {
            pFound = &rRecord;
            pNode = pNode->_GetRight();
        }
        else
            pNode = pNode->_GetLeft();
    }
    return pFound;
}

void zCGameCallScheduleStep::_Unindex(zCGameCallRecord& a_rRecord, zCGameCallRecord* a_pPrevious)
{
    // Only the last record of a time is in the index, and a record in no tree has no parent.
    if (a_rRecord._GetParent() == nullptr)
        return;
    m_oLastOfTime.Remove(a_rRecord);
    if (a_pPrevious != nullptr && a_pPrevious->m_fTime == a_rRecord.m_fTime)
    {
        a_pPrevious->m_tKey = a_pPrevious->m_fTime;
        m_oLastOfTime.Insert(*a_pPrevious);
    }
}

void zCGameCallScheduleStep::StepRun(const zSTime& a_rTime)
{
    // The record leaves the list before its call runs: whatever the call drops or
    // queues, the record stays ours to free.
    zUInt uBudget = m_uCount + c_uMaxQueuedInRun;
    for (zCGameCallRecord* pRecord = m_lRecords.GetFirst();
         pRecord != nullptr && !(a_rTime.m_fCurrentTime < pRecord->m_fTime); pRecord = m_lRecords.GetFirst())
    {
        if (uBudget == 0)
        {
            zLOG_ERROR("Game calls keep firing each other without delay; {0} wait for the next frame", m_uCount);
            return;
        }
        --uBudget;
        m_lRecords.RemoveFirst();
        _Unindex(*pRecord, nullptr);
        --m_uCount;
        pRecord->m_pCall->_Call(pRecord->m_oInfo);
        delete pRecord;
    }
}

void zCGameCallScheduleStep::RemoveCall(const zIGameCall& a_rCall)
{
    zCGameCallRecord* pPrevious = nullptr;
    zCGameCallRecord* pRecord = m_lRecords.GetFirst();
    while (pRecord != nullptr)
    {
        zCGameCallRecord* pNext = pRecord->GetNext();
        if (pRecord->m_pCall == &a_rCall)
        {
            if (pPrevious == nullptr)
                m_lRecords.RemoveFirst();
            else
            {
                // Unlinked in place: the list's own removal would search from the head.
                pPrevious->m_pNext = pRecord->m_pNext;
                pRecord->m_pNext = zInvalidPtr(zCTinyNodeBase);
            }
            _Unindex(*pRecord, pPrevious);
            --m_uCount;
            delete pRecord;
        }
        else
            pPrevious = pRecord;
        pRecord = pNext;
    }
}

void zCGameCallScheduleStep::Clear()
{
    while (m_lRecords.IsNotEmpty())
    {
        zCGameCallRecord* pRecord = m_lRecords.RemoveFirst();
        _Unindex(*pRecord, nullptr);
        delete pRecord;
    }
    m_uCount = 0;
}
