#include "Kernel/zCWaitingList.h"

#include "Kernel/zGlobalFunctions.h"

namespace
{
// The waiting lists' places in the start-up order; they have no work there.
zCGlobalFunction g_oWaitingListGlobalFunction1(&zCGlobalFunction::EmptyFunction, 3000);
zCGlobalFunction g_oWaitingListGlobalFunction2(&zCGlobalFunction::EmptyFunction, 3000);
} // namespace

bool zCWaitingTicket::TryUse()
{
    if (!m_bGranted)
        return false;
    if (m_pWaitingList != nullptr)
        ++m_pWaitingList->m_uUsesCount;
    m_bUsed = true;
    return true;
}

void zCWaitingTicket::Leave()
{
    zASSERT_NOT_NULL(m_pWaitingList);
    if (m_pWaitingList != nullptr)
        m_pWaitingList->RemoveTicket(*this);
}

void zCWaitingTicket::Requeue()
{
    zASSERT_NOT_NULL(m_pWaitingList);
    if (m_pWaitingList == nullptr)
        return;
    zCWaitingList& rList = *m_pWaitingList;
    rList.RemoveTicket(*this);
    rList.AddTicket(*this);
}

zCWaitingList::~zCWaitingList()
{
    zASSERT(m_aWaitingList.IsEmpty());
    // Tickets left behind must not point at a dead list.
    RemoveAllTickets();
}

void zCWaitingList::AddTicket(zCWaitingTicket& a_rTicket)
{
    zASSERT(a_rTicket.IsInList() == false);
    if (a_rTicket.IsInList()) [[unlikely]]
        return;
    _AddTicket(a_rTicket);
}

void zCWaitingList::_AddTicket(zCWaitingTicket& a_rTicket)
{
    m_aWaitingList.InsertLast(a_rTicket);
    a_rTicket.m_pWaitingList = this;
    a_rTicket.m_bGranted = false;
    a_rTicket.m_bQueued = true;
    a_rTicket.m_uGrantCount = 0;
}

void zCWaitingList::RemoveTicket(zCWaitingTicket& a_rTicket)
{
    zASSERT(a_rTicket.IsInList());
    if (!a_rTicket.IsInList()) [[unlikely]]
        return;
    zASSERT(m_aWaitingList.Contains(a_rTicket));
    if (!m_aWaitingList.Contains(a_rTicket)) [[unlikely]]
        return;
    _RemoveTicket(a_rTicket);
}

void zCWaitingList::_RemoveTicket(zCWaitingTicket& a_rTicket)
{
    m_aWaitingList.Remove(a_rTicket);
    a_rTicket.m_pWaitingList = nullptr;
    a_rTicket.m_bGranted = false;
    a_rTicket.m_bUsed = false;
    a_rTicket.m_bQueued = false;
}

void zCWaitingList::RemoveAllTickets()
{
    while (m_aWaitingList.IsNotEmpty())
    {
        zCWaitingTicket& rTicket = m_aWaitingList.RemoveFirst();
        rTicket.m_pWaitingList = nullptr;
        rTicket.m_bGranted = false;
        rTicket.m_bUsed = false;
        rTicket.m_bQueued = false;
    }
}

zCWaitingTicket* zCWaitingList::GetNextTicket(const zCWaitingTicket* a_pTicket)
{
    zCWaitingTicket* const pNext = zCList::Next(a_pTicket);
    return pNext == zCList::End() ? nullptr : pNext;
}

void zCWaitingList::_Grant(zCWaitingTicket& a_rTicket)
{
    ++a_rTicket.m_uGrantCount;
    a_rTicket.m_bGranted = true;
    a_rTicket.m_bUsed = false;
}

void zCWaitingList::Update()
{
    const zUInt uLength = m_aWaitingList.GetLength();
    if (uLength == 0)
        return;
    if (uLength == 1)
    {
        _Grant(*m_aWaitingList.Begin());
        return;
    }
    const zUInt uBudget = (m_uGrantBudget != 0 && m_uGrantBudget < uLength) ? m_uGrantBudget : uLength;
    zUInt uGranted = 0;
    zCWaitingTicket* pTicket = m_aWaitingList.Begin();
    while (uGranted < uBudget && pTicket != zCList::End())
    {
        zCWaitingTicket* const pNext = zCList::Next(pTicket);
        if (pTicket->m_uGrantCount > m_uConsecutiveLimit || pTicket->m_bUsed)
        {
            // To the back, flags cleared: the walk meets it again at the end.
            _RemoveTicket(*pTicket);
            _AddTicket(*pTicket);
        }
        else
        {
            _Grant(*pTicket);
            ++uGranted;
        }
        pTicket = pNext;
    }
    m_uUsesCount = 0;
}
