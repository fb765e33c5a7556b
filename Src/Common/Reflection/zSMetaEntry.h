#pragma once

// An entry of the lists the reflection core hands to its tools: a name and a
// second text, the colour to show them in and a level. Entries are built in place
// in the lists' storage.

#include "Kernel/zCColor.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

struct zSMetaEntry
{
    zCTString<char> m_sName;
    zCTString<char> m_sText;
    zCColor m_oColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    zInt32 m_iLevel = 2;
};

// The colour of the entries appended without one.
extern zCColor g_oMetaEntryDefaultColor;

// Builds a default entry in the storage (zero-filled first); null storage is left
// alone.
void zConstructMetaEntryInPlace(void* a_pStorage);
zSMetaEntry& zAddMetaEntry(zCTVector<zSMetaEntry>& a_rvEntries, const zCTStr<char>& a_sName, const zCColor& a_rColor,
                           const zCTStr<char>& a_sText, zInt32 a_iLevel);
// In the default colour.
zSMetaEntry& zAddMetaEntry(zCTVector<zSMetaEntry>& a_rvEntries, const zCTStr<char>& a_sName,
                           const zCTStr<char>& a_sText, zInt32 a_iLevel);
