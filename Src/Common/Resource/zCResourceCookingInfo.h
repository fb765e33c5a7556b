#pragma once

// What loading through cooking needs of one archive entry and resource type: the
// cooked file that the entry names for a variant (".gen") and cooking folder.

#include "Resource/zCArchiveEntry.h"

class zCResourceCookingInfo
{
public:
    zCResourceCookingInfo(const zCArchiveEntry& a_rEntry, const zIMetaClass& a_rResourceClass,
                          const zCTStr<char>& a_sVariant, const zCTStr<char>& a_sCookingFolder)
        : m_pEntry(&a_rEntry), m_pResourceClass(&a_rResourceClass)
    {
        a_rEntry.BuildCookedFileName(a_rResourceClass, a_sVariant, a_sCookingFolder, m_sCookedFilePath);
    }

    const zCTString<char>& GetCookedFilePath() const { return m_sCookedFilePath; }

    const zCArchiveEntry* m_pEntry;
    const zIMetaClass* m_pResourceClass;
    zCTString<char> m_sCookedFilePath;
};
