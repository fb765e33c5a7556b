#include "Engine/zCGameCallScheduleStep.h"

#include "Engine/zIGameCall.h"
#include "Kernel/zLog.h"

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
    pNew->m_fTime = a_fTime;
    ++m_uCount;
    zCGameCallRecord* pFirst = m_lRecords.GetFirst();
    if (pFirst == nullptr || !(pFirst->m_fTime < a_fTime))
        m_lRecords.InsertFirst(*pNew);
    else
    {
        zCGameCallRecord* pWhere = pFirst;
        for (zCGameCallRecord* pNext = pWhere->GetNext(); pNext != nullptr && pNext->m_fTime < a_fTime;
             pNext = pNext->GetNext())
            pWhere = pNext;
        m_lRecords.InsertAfter(*pNew, *pWhere);
    }
    // The list was in order before: the new record's neighbours are all that can break it.
    zCGameCallRecord* pNextRecord = pNew->GetNext();
    if (pNextRecord != nullptr)
        zASSERT(pNextRecord->m_fTime >= pNew->m_fTime);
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
        delete m_lRecords.RemoveFirst();
    m_uCount = 0;
}
