#include "Basis/zCRsRuntimePool.h"

zCRsRuntimePool::~zCRsRuntimePool()
{
    // The derived part is gone: only the base's hooks run from here.
    Clear();
}

void zCRsRuntimePool::RuntimeAdd(zIRsRuntime&)
{
}

void zCRsRuntimePool::RuntimeRemove(zIRsRuntime&)
{
}

void zCRsRuntimePool::Add(zIRsRuntime& a_rVal)
{
    zASSERT(m_vpObjects.Contains(&a_rVal) == false);
    if (m_vpObjects.Contains(&a_rVal)) [[unlikely]]
        return;
    RuntimeAdd(a_rVal);
    m_vpObjects.AddCopy(&a_rVal);
}

void zCRsRuntimePool::Clear()
{
    for (zUInt uIndex = 0; uIndex < m_vpObjects.GetLength(); ++uIndex)
    {
        zIRsRuntime* pRuntime = m_vpObjects[uIndex];
        RuntimeRemove(*pRuntime);
        pRuntime->SetSettings(nullptr);
        delete pRuntime;
    }
    m_vpObjects.Clear();
}

bool zCRsRuntimePool::Traverse(zIRsRuntimeTraverser& a_rTraverser)
{
    for (zUInt uIndex = 0; uIndex < m_vpObjects.GetLength(); ++uIndex)
        if (!a_rTraverser.Traverse(*m_vpObjects[uIndex]))
            return false;
    return true;
}
