#include "Reflection/zIMetaCall.h"

#include "Reflection/zMetaLabels.h"

void zIMetaCall::Clear()
{
    zIMetaMember::Clear();
    m_sShortName.Clear();
}

void zIMetaCall::SetName(const zCTStr<char>& a_sName)
{
    zIMetaMember::SetName(a_sName);
    m_sShortName.Clear();
    zStripNamePrefixes(m_sName, m_sShortName);
}
