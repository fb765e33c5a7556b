#include "Reflection/zIMetaCall.h"

#include "Reflection/zCTNativeMetaClass.h"
#include "Reflection/zMetaLabels.h"

zIMetaCall::zIMetaCall() : zIMetaMember(false, true)
{
    m_oResult.SetName(zCTStrLiteral<char>("return"));
    m_oResult.SetType(&zGetMetaClass<zCNullClass>());
}

zIMetaCall::~zIMetaCall()
{
    _ReleaseArgs();
}

void zIMetaCall::Clear()
{
    zIMetaMember::Clear();
    m_sShortName.Clear();
    _ReleaseArgs();
}

void zIMetaCall::_ReleaseArgs()
{
    for (zUInt uIndex = 0; uIndex < m_vpArgs.GetLength(); ++uIndex)
        delete m_vpArgs[uIndex];
    m_vpArgs.Clear();
}

void zIMetaCall::SetName(const zCTStr<char>& a_sName)
{
    zIMetaMember::SetName(a_sName);
    m_sShortName.Clear();
    zStripNamePrefixes(m_sName, m_sShortName);
}

zCMetaArgument& zIMetaCall::AddArgument(const zIMetaType* a_pType)
{
    zCMetaArgument* pArgument = new zCMetaArgument();
    pArgument->SetType(a_pType);
    m_vpArgs.AddCopy(pArgument);
    return *pArgument;
}
