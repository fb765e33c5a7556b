#include "Kernel/zIInfoFeed.h"

#include "Kernel/zStringFormat.h"

namespace
{
// Constant-initialised: feeds of other static objects may register before any
// constructor of this file runs.
constinit zIInfoFeed::zSRegistry _g_oInfoFeeds;

bool _Find(const zIInfoFeed* a_pFeed, zUInt& a_ruIndex)
{
    return _g_oInfoFeeds.m_vpFeeds.Find(const_cast<zIInfoFeed*>(a_pFeed), &a_ruIndex);
}
} // namespace

zIInfoFeed::zSRegistry::~zSRegistry()
{
    m_vpFeeds.Clear();
    m_bDestroyed = true;
}

void zIInfoFeedParam::AddValue(const zCTStr<char>& a_rsName, float a_fValue)
{
    zCTString<char> sValue;
    zStringFormat(sValue, "{0}", a_fValue);
    AddValue(a_rsName, sValue);
}

void zIInfoFeedParam::AddValue(const zCTStr<char>& a_rsName, bool a_bValue)
{
    AddValue(a_rsName, a_bValue ? zCTStrLiteral<char>("true") : zCTStrLiteral<char>("false"));
}

zIInfoFeed::~zIInfoFeed()
{
    zUInt uIndex;
    if (_Find(this, uIndex))
        _g_oInfoFeeds.m_vpFeeds.RemoveAt(uIndex);
}

void zIInfoFeed::Register()
{
    zASSERT(_g_oInfoFeeds.m_vpFeeds.Contains(this) == false);
    if (IsRegistered())
        return;
    // In front of the first feed of lower or equal priority: among equals the
    // newest comes first.
    zCTVector<zIInfoFeed*>& rvpFeeds = _g_oInfoFeeds.m_vpFeeds;
    zUInt uIndex = 0;
    while (uIndex < rvpFeeds.GetLength() && rvpFeeds[uIndex]->m_iPriority > m_iPriority)
        ++uIndex;
    rvpFeeds.InsertCopy(uIndex, this);
}

void zIInfoFeed::Unregister()
{
    zUInt uIndex;
    const bool bFound = _Find(this, uIndex);
    zASSERT(bFound || _g_oInfoFeeds.m_bDestroyed);
    if (bFound)
        _g_oInfoFeeds.m_vpFeeds.RemoveAt(uIndex);
}

bool zIInfoFeed::IsRegistered() const
{
    zUInt uIndex;
    return _Find(this, uIndex);
}

const zIInfoFeed::zSRegistry& zIInfoFeed::GetFeeds()
{
    return _g_oInfoFeeds;
}

void zIInfoFeed::AppendAllFeeds(zCTString<char>& a_rsOut)
{
    for (zUInt uIndex = 0; uIndex < _g_oInfoFeeds.m_vpFeeds.GetLength(); ++uIndex)
    {
        const zIInfoFeed& rFeed = *_g_oInfoFeeds.m_vpFeeds[uIndex];
        a_rsOut += "\n==== ";
        zStringFormat(a_rsOut, " ({0}) {1}", rFeed.m_iPriority, rFeed.GetName());
        a_rsOut += " ====\n";
        zCStringInfoFeedParam oParam(a_rsOut);
        rFeed.Feed(oParam);
    }
}

void zCBasicInfoFeed::Feed(zIInfoFeedParam& a_rParam) const
{
    a_rParam.AddValue(zCTStrLiteral<char>("Value"), m_sValue);
}

void zCBasicInfoFeedParam::AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
{
    zSNamedValue& rValue = m_vStrings.Add();
    rValue.m_sName = a_rsName;
    rValue.m_sValue = a_rsValue;
}

void zCBasicInfoFeedParam::AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
{
    zSNamedValue& rValue = m_vValues.Add();
    rValue.m_sName = a_rsName;
    rValue.m_sValue = a_rsValue;
}

void zCStringInfoFeedParam::AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
{
    *m_psTarget += " * ";
    *m_psTarget += a_rsName;
    *m_psTarget += " : '";
    *m_psTarget += a_rsValue;
    *m_psTarget += "'\n";
}

void zCStringInfoFeedParam::AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
{
    *m_psTarget += " * ";
    *m_psTarget += a_rsName;
    *m_psTarget += " : ";
    *m_psTarget += a_rsValue;
    *m_psTarget += "\n";
}
