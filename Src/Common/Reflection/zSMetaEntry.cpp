#include "Reflection/zSMetaEntry.h"

#include <cstring>
#include <new>

zCColor g_oMetaEntryDefaultColor(1.0f, 1.0f, 1.0f, 1.0f);

void zConstructMetaEntryInPlace(void* a_pStorage)
{
    if (a_pStorage == nullptr)
        return;
    std::memset(a_pStorage, 0, sizeof(zSMetaEntry));
    ::new (a_pStorage) zSMetaEntry();
}

zSMetaEntry& zAddMetaEntry(zCTVector<zSMetaEntry>& a_rvEntries, const zCTStr<char>& a_sName, const zCColor& a_rColor,
                           const zCTStr<char>& a_sText, zInt32 a_iLevel)
{
    // The arguments may be parts of the list's entries: copied before it can move.
    zSMetaEntry oEntry;
    oEntry.m_sName = a_sName;
    oEntry.m_oColor = a_rColor;
    oEntry.m_sText = a_sText;
    oEntry.m_iLevel = a_iLevel;
    return a_rvEntries.AddCopy(oEntry);
}

zSMetaEntry& zAddMetaEntry(zCTVector<zSMetaEntry>& a_rvEntries, const zCTStr<char>& a_sName,
                           const zCTStr<char>& a_sText, zInt32 a_iLevel)
{
    return zAddMetaEntry(a_rvEntries, a_sName, g_oMetaEntryDefaultColor, a_sText, a_iLevel);
}
