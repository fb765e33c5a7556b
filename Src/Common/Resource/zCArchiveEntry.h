#pragma once

// One resource file of an archive: its stream id (the path inside the archive),
// the absolute path of its source file and, when the used-resource cache gave one,
// the path of its cooked file.

#include "Kernel/zCHashId.h"
#include "Kernel/zCTString.h"

class zCArchive;
class zIMetaClass;

class zCArchiveEntry
{
public:
    // The cooked file for a variant (".gen") under a cooking folder ("_Cooking").
    void BuildCookedFileName(const zIMetaClass& a_rResourceClass, const zCTStr<char>& a_sVariant,
                             const zCTStr<char>& a_sCookingFolder, zCTString<char>& a_rsResult) const;
    // The cached cooked path with the type filled in; empty, with a warning, without one.
    void BuildCookedFileNameUsingCache(const zIMetaClass& a_rResourceClass, zCTString<char>& a_rsResult) const;
    bool SourceFileExists() const;

    const zCTString<char>& GetStreamId() const { return m_oStreamId.GetName(); }
    const zCTString<char>& GetFilePath() const { return m_sFilePath; }
    zCArchive& GetArchive() const { return *m_pArchive; }

    zCArchive* m_pArchive = nullptr;
    // Empty for an entry known only from the cooking folder or the cache.
    zCTString<char> m_sFilePath;
    zCHashId m_oStreamId;
    // May hold "[RSCTYPE]" in place of the type name.
    zCTString<char> m_sCookedFilePath;
};
