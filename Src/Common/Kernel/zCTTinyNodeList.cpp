#include "Kernel/zCTTinyNodeList.h"

void zCTinyNodeListBase::InsertFirst(zCTinyNodeBase& a_rNode)
{
    zASSERT(a_rNode.m_pNext == zInvalidPtr(zCTinyNodeBase));
    if (a_rNode.m_pNext != zInvalidPtr(zCTinyNodeBase)) [[unlikely]]
        return;
    a_rNode.m_pNext = m_pFirst;
    m_pFirst = &a_rNode;
}

void zCTinyNodeListBase::InsertAfter(zCTinyNodeBase& a_rNode, zCTinyNodeBase& a_rWhere)
{
    zASSERT(a_rNode.m_pNext == zInvalidPtr(zCTinyNodeBase));
    zASSERT(a_rWhere.m_pNext != zInvalidPtr(zCTinyNodeBase));
    if (a_rNode.m_pNext != zInvalidPtr(zCTinyNodeBase) || a_rWhere.m_pNext == zInvalidPtr(zCTinyNodeBase)) [[unlikely]]
        return;
    a_rNode.m_pNext = a_rWhere.m_pNext;
    a_rWhere.m_pNext = &a_rNode;
}

zCTinyNodeBase* zCTinyNodeListBase::RemoveFirst()
{
    zASSERT_NOT_NULL(m_pFirst);
    zCTinyNodeBase* pFirst = m_pFirst;
    if (pFirst == nullptr) [[unlikely]]
        return nullptr;
    zASSERT(pFirst->m_pNext != zInvalidPtr(zCTinyNodeBase));
    m_pFirst = pFirst->m_pNext != zInvalidPtr(zCTinyNodeBase) ? pFirst->m_pNext : nullptr;
    pFirst->m_pNext = zInvalidPtr(zCTinyNodeBase);
    return pFirst;
}

zCTinyNodeBase* zCTinyNodeListBase::RemoveLast()
{
    zASSERT_NOT_NULL(m_pFirst);
    if (m_pFirst == nullptr) [[unlikely]]
        return nullptr;
    zCTinyNodeBase* pPrevious = nullptr;
    zCTinyNodeBase* pLast = m_pFirst;
    while (pLast->m_pNext != nullptr)
    {
        pPrevious = pLast;
        pLast = pLast->m_pNext;
    }
    if (pPrevious != nullptr)
        pPrevious->m_pNext = nullptr;
    else
        m_pFirst = nullptr;
    pLast->m_pNext = zInvalidPtr(zCTinyNodeBase);
    return pLast;
}

void zCTinyNodeListBase::Remove(zCTinyNodeBase& a_rNode)
{
    zASSERT(a_rNode.m_pNext != zInvalidPtr(zCTinyNodeBase));
    zASSERT_NOT_NULL(m_pFirst);
    if (a_rNode.m_pNext == zInvalidPtr(zCTinyNodeBase) || m_pFirst == nullptr) [[unlikely]]
        return;
    if (m_pFirst == &a_rNode)
    {
        m_pFirst = a_rNode.m_pNext;
        a_rNode.m_pNext = zInvalidPtr(zCTinyNodeBase);
        return;
    }
    // Reaching the end means the node sits in another list: it is left there.
    zCTinyNodeBase* pNode = m_pFirst;
    zCTinyNodeBase* pNextNode = pNode->m_pNext;
    while (pNextNode != &a_rNode)
    {
        zASSERT_NOT_NULL(pNextNode);
        if (pNextNode == nullptr) [[unlikely]]
            return;
        pNode = pNextNode;
        pNextNode = pNode->m_pNext;
    }
    pNode->m_pNext = a_rNode.m_pNext;
    a_rNode.m_pNext = zInvalidPtr(zCTinyNodeBase);
}

void zCTinyNodeListBase::SortMlc(bool a_bAscending)
{
    // True when the first node must come before the second.
    auto IsBefore = [a_bAscending](const zCTinyNodeBase* a_pNode1, const zCTinyNodeBase* a_pNode2)
    { return a_bAscending ? a_pNode1 < a_pNode2 : a_pNode1 > a_pNode2; };

    // Each node of the old chain is placed into a growing sorted chain.
    zCTinyNodeBase* pRemaining = m_pFirst;
    m_pFirst = nullptr;
    while (pRemaining != nullptr)
    {
        zCTinyNodeBase* pNode = pRemaining;
        pRemaining = pNode->m_pNext;
        if (m_pFirst == nullptr || IsBefore(pNode, m_pFirst))
        {
            pNode->m_pNext = m_pFirst;
            m_pFirst = pNode;
            continue;
        }
        zCTinyNodeBase* pSortAfter = m_pFirst;
        while (pSortAfter->m_pNext != nullptr && IsBefore(pSortAfter->m_pNext, pNode))
            pSortAfter = pSortAfter->m_pNext;
        pNode->m_pNext = pSortAfter->m_pNext;
        pSortAfter->m_pNext = pNode;
    }
}
