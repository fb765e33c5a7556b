#pragma once

// The editor's list of every level source file ("*.level.ot") that the mounted
// archives hold, built by scanning them on first use; the level-link editor
// offers its levels as new links. Also the cheap scan of a level file's
// identifier. Nothing stores the database.

#include "Engine/zCGameLevelLink.h"
#include "Serialization/zISerializable.h"

class zCArchiveEntry;
class zCGameLevelIdentifier;

class zCGameLevelDatabase : public zISerializable
{
    zMETA_CLASS(zCGameLevelDatabase, zISerializable, 105552589) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // One level file: the level as a link, and its archive entry.
    struct zSEntry
    {
        zCGameLevelLink m_oLink;
        zCArchiveEntry* m_pArchiveEntry = nullptr;
    };

    zCGameLevelDatabase() = default;
    zCGameLevelDatabase(const zCGameLevelDatabase& a_rVal) = default;

    // Has no stored form: fails both ways.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    // Rebuilds the entries: every archive but the default one and those whose
    // name is empty or begins with '_', every entry ending exactly in ".level.ot".
    void Scan();
    void EnsureScanned()
    {
        if (!m_bScanned)
            Scan();
    }
    bool IsScanned() const { return m_bScanned; }
    const zCTVector<zSEntry>& GetEntries();
    // Same empty flag, archive and stream, case included.
    const zSEntry* FindEntry(const zCResourceRef& a_rRef);
    const zSEntry* FindEntryByPath(const zCTStr<char>& a_sPath);
    const zSEntry* FindEntryByArchiveEntry(const void* a_pArchiveEntry);

    // Reads the identifier of the level's source file; false when the file cannot
    // be read or its identifier holds no unique id. An identifier naming another
    // place is logged and still counts.
    static bool ScanLevelIdentifier(const zCResourceRef& a_rLevel, zCGameLevelIdentifier& a_rIdentifier);

private:
    bool m_bScanned = false;
    zCTVector<zSEntry> m_vEntries;
};
