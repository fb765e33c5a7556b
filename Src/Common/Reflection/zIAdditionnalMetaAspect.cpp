#include "Reflection/zIAdditionnalMetaAspect.h"

zIAdditionnalMetaAspect::~zIAdditionnalMetaAspect()
{
    if (m_bOwnsAdapters)
        for (zUInt uIndex = 0; uIndex < m_vpAdapters.GetLength(); ++uIndex)
            delete m_vpAdapters[uIndex];
}

bool zIAdditionnalMetaAspect::UsesField(const zIMetaField& a_rField) const
{
    return m_vpFields.Contains(&a_rField) || _UsesOwnField(&a_rField);
}

void zIAdditionnalMetaAspect::SetClass(zCMetaClass* a_pClass)
{
    if (a_pClass == nullptr || !m_bOwnsAdapters)
        return;
    for (zUInt uIndex = 0; uIndex < m_vpAdapters.GetLength(); ++uIndex)
        a_pClass->AddAdapter(*m_vpAdapters[uIndex], this, 0, m_vpAdapters[uIndex]->GetName());
    m_bOwnsAdapters = false;
}

zCColor zIAdditionnalMetaAspect::_GetColor(const zCSubject& a_rSubject, const zCDebugDrawInfo& a_rInfo) const
{
    if (a_rInfo.m_bSelected)
        return m_bUseFirstStateColor ? m_oFirstStateColor : a_rInfo.m_oColor;
    if (a_rInfo.m_bHighlighted)
        return m_bUseSecondStateColor ? m_oSecondStateColor : a_rInfo.m_oColor;
    if (!m_oEnabled.GetValue(a_rSubject))
        return zCColor(0.5f, 0.5f, 0.5f, 1.0f);
    return m_bUseIdleColor ? m_oIdleColor : a_rInfo.m_oColor;
}
