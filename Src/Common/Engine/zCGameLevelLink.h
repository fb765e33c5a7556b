#pragma once

// One link of a level to another level: the linked level's game stream and the
// category bits the streamer tests against its link mask.

#include "Kernel/zCTVector.h"
#include "Resource/zCResourceRef.h"

class zCGameLevelLink
{
    zMETA_VALUE_CLASS(zCGameLevelLink, zCNullClass, 333537551) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Written as 1, the reference, then the flag word; all unnamed.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);
    bool HasFlag(zUInt32 a_uMask) const { return (m_uFlag & a_uMask) != 0; }
    // "(Empty)", or "archive/stream".
    void GetDisplayText(zCTString<char>& a_rsOut) const;
    // Empty flag, archive and stream; the flag word takes no part.
    bool IsSameLevel(const zCResourceRef& a_rRef) const;

    zCResourceRef m_oRef;
    zUInt32 m_uFlag = 1;
};

using zCGameLevelLinkVector = zCTVector<zCGameLevelLink>;

// Whether the vector holds a link to the level of the reference.
bool zContainsLevelLink(const zCGameLevelLinkVector& a_rvLinks, const zCResourceRef& a_rRef);
// Archive name, then stream path, compared as unsigned bytes.
bool zIsLevelLinkLess(const zCGameLevelLink& a_rLink1, const zCGameLevelLink& a_rLink2);
