#include "Math/zIAdditionnalMetaAspect.h"

bool zIAdditionnalMetaAspect::UsesField(const zIMetaField* a_pField) const
{
    return m_vpFields.Contains(a_pField) || _UsesOwnField(a_pField);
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
