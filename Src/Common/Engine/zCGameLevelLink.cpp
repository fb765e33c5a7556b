#include "Engine/zCGameLevelLink.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

#include <cstring>

void zCGameLevelLink::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(333540955, m_oRef);
    zMETA_ATTRIBUTE(333540956, m_uFlag);
}

zCStatus zCGameLevelLink::Serialize(zISerializer& a_rSerializer, const char*)
{
    // Written as 1; what a file holds is not looked at.
    zUInt32 uVersion = 1;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure() || m_oRef.Serialize(a_rSerializer, "").IsFailure() ||
        a_rSerializer.Serialize(m_uFlag, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCGameLevelLink::GetDisplayText(zCTString<char>& a_rsOut) const
{
    m_oRef.GetDisplayText(a_rsOut);
}

namespace
{
// A C-string order: unsigned bytes, a prefix first.
int _CompareBytes(const zCTStr<char>& a_s1, const zCTStr<char>& a_s2)
{
    const zUInt uLength = a_s1.GetLength() < a_s2.GetLength() ? a_s1.GetLength() : a_s2.GetLength();
    const int iCompare = uLength == 0 ? 0 : std::memcmp(a_s1.GetBuffer(), a_s2.GetBuffer(), uLength);
    if (iCompare != 0)
        return iCompare;
    return a_s1.GetLength() < a_s2.GetLength() ? -1 : (a_s1.GetLength() > a_s2.GetLength() ? 1 : 0);
}
} // namespace

bool zCGameLevelLink::IsSameLevel(const zCResourceRef& a_rRef) const
{
    return m_oRef == a_rRef;
}

bool zContainsLevelLink(const zCGameLevelLinkVector& a_rvLinks, const zCResourceRef& a_rRef)
{
    for (zUInt uIndex = 0; uIndex < a_rvLinks.GetLength(); ++uIndex)
        if (a_rvLinks[uIndex].IsSameLevel(a_rRef))
            return true;
    return false;
}

bool zIsLevelLinkLess(const zCGameLevelLink& a_rLink1, const zCGameLevelLink& a_rLink2)
{
    const int iArchive = _CompareBytes(a_rLink1.m_oRef.GetArchiveId(), a_rLink2.m_oRef.GetArchiveId());
    if (iArchive != 0)
        return iArchive < 0;
    return _CompareBytes(a_rLink1.m_oRef.GetStreamId(), a_rLink2.m_oRef.GetStreamId()) < 0;
}
