#include "Kernel/zGlobalFunctions.h"

zDEFINE_GLOBAL_NODE_LIST(zCGlobalFunction, 0)

    zCGlobalFunction* zCGlobalFunction::ms_pCurrent = nullptr;
bool zCGlobalFunction::ms_bInvokingAll = false;

zCGlobalFunction::zCGlobalFunction(zTFunc a_pfFunction, zUInt a_uPriority)
    : m_pfFunction(a_pfFunction), m_uPriority(a_uPriority), m_bInitialized(0)
{
    // Built from inside a running pass: take the sorted place so that the pass
    // reaches it when that place lies ahead of the current entry.
    if (ms_bInvokingAll)
    {
        zCGlobalList& rList = GetGlobalList();
        rList.Remove(*this);
        _InsertSorted(rList, *this);
    }
}

void zCGlobalFunction::EmptyFunction(bool)
{
}

void zCGlobalFunction::_InsertSorted(zCGlobalList& a_rList, zCGlobalFunction& a_rFunction)
{
    // Before the first entry of lower or equal priority, so equals keep their order.
    zCGlobalFunction* pWhere = a_rList.Begin();
    while (pWhere != zCGlobalList::End() && pWhere->m_uPriority > a_rFunction.m_uPriority)
        pWhere = zCGlobalList::Next(pWhere);
    a_rList._Insert(a_rFunction, pWhere);
}

bool zCGlobalFunction::Invoke(bool a_bInit)
{
    if (!HasFunction())
        return false;
    if (IsInitialized() != a_bInit)
    {
        m_pfFunction(a_bInit);
        m_bInitialized = a_bInit ? 1 : 0;
    }
    return true;
}

void zCGlobalFunction::SortAll()
{
    zCGlobalList* pList = GetBuiltGlobalList();
    if (pList == nullptr || pList->GetLength() < 2)
        return;
    zCGlobalList lSorted;
    while (pList->IsNotEmpty())
        _InsertSorted(lSorted, pList->RemoveFirst());
    pList->AppendList(lSorted);
}

zUInt zCGlobalFunction::InvokeAll(bool a_bInit, zUInt, zUInt)
{
    zASSERT_IS_NULL(ms_pCurrent);
    zASSERT(ms_bInvokingAll == false);
    // A nested pass would call the running entry again; refuse it.
    if (ms_bInvokingAll)
        return 0;

    zCGlobalList* pList = GetBuiltGlobalList();
    if (pList == nullptr || pList->IsEmpty())
        return 0;

    ms_bInvokingAll = true;
    zUInt uCount = 0;
    zCGlobalFunction* pEntry = a_bInit ? pList->Begin() : pList->GetLastNode();
    zCGlobalFunction* const pStop = a_bInit ? zCGlobalList::End() : nullptr;
    while (pEntry != pStop)
    {
        ms_pCurrent = pEntry;
        if (pEntry->Invoke(a_bInit))
            ++uCount;
        // Read after the call: the function may have inserted entries next to it.
        pEntry = a_bInit ? zCGlobalList::Next(pEntry) : zCGlobalList::Prev(pEntry);
    }
    ms_pCurrent = nullptr;
    ms_bInvokingAll = false;
    return uCount;
}
