#include "Reflection/zCSubject.h"

#include "Reflection/zIMetaAdapter.h"

zCSubject::zCSubject(const zCVariant& a_rvValue, const zIMetaAspect* a_pAspect, zUInt32 a_uAspectIndex)
    : m_vValue(a_rvValue), m_pAspect(a_pAspect), m_uAspectIndex(a_uAspectIndex)
{
    if (m_pAspect == nullptr && a_rvValue.IsConstructed())
        m_pAspect = &a_rvValue.GetType().GetDefaultAspect();
}

zCSubject& zCSubject::operator=(const zCSubject& a_rSubject)
{
    if (this != &a_rSubject)
    {
        m_vValue = a_rSubject.m_vValue;
        m_pAspect = a_rSubject.m_pAspect;
        m_uAspectIndex = a_rSubject.m_uAspectIndex;
    }
    return *this;
}

void* zCSubject::GetAccess(const zIMetaClass& a_rAccessClass, bool a_bRecursive) const
{
    if (m_vValue.GetValuePtr() == nullptr)
        return nullptr;
    const zIMetaAdapter* pAdapter = m_vValue.GetType().FindAdapter(&a_rAccessClass, m_pAspect, a_bRecursive);
    return pAdapter != nullptr ? pAdapter->GetAccess() : nullptr;
}
