#include "Kernel/zCThreadFunction.h"

zDEFINE_GLOBAL_NODE_LIST(zCThreadFunction, 0)

    namespace
{
    thread_local bool g_bThreadFunctionsInitialized = false;
}

bool zCThreadFunction::GetLocalInitialized()
{
    return g_bThreadFunctionsInitialized;
}

zUInt zCThreadFunction::InvokeAll(bool a_bInit)
{
    zASSERT(g_bThreadFunctionsInitialized != a_bInit);
    // A second begin (or an end without begin) would build (or release) the
    // thread's contexts twice.
    if (g_bThreadFunctionsInitialized == a_bInit) [[unlikely]]
        return 0;
    g_bThreadFunctionsInitialized = a_bInit;
    zCGlobalList* const pList = GetBuiltGlobalList();
    if (pList == nullptr || pList->IsEmpty())
        return 0;
    zUInt uCount = 0;
    for (zCThreadFunction* pFunction = pList->Begin(); pFunction != zCGlobalList::End();
         pFunction = zCGlobalList::Next(pFunction))
    {
        pFunction->m_pfFunction(a_bInit);
        ++uCount;
    }
    return uCount;
}
