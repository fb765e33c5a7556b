#include "Engine/zCGameLevelDatabase.h"

#include "Engine/zCGameLevel.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zResourceCommon.h"
#include "Serialization/zCTextLoader.h"

#include <cstring>

void zCGameLevelDatabase::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game level database"));
}

zCStatus zCGameLevelDatabase::Serialize(zISerializer& a_rSerializer)
{
    return _zStartError(zCODE_REF,
                        zCTString<char>(zCTStrLiteral<char>("Error "), zCTStr<char>(a_rSerializer.GetDirectionText()),
                                        zCTStrLiteral<char>(" parent class zISerializable")));
}

void zCGameLevelDatabase::Scan()
{
    m_bScanned = true;
    m_vEntries.Clear();
    zCArchiveManager* pManager = zCArchiveManager::GetSinglePtr();
    if (pManager == nullptr)
        return;
    for (zCArchive& rArchive : pManager->m_lArchives)
    {
        const zCTString<char>& sArchiveId = rArchive.GetArchiveId();
        if (sArchiveId.IsEmpty() || sArchiveId == g_DefaultArchiveId || sArchiveId.GetFirst() == '_')
            continue;
        for (zCArchiveEntry& rEntry : rArchive.GetEntries())
        {
            const zCTString<char>& sStream = rEntry.GetStreamId();
            if (!sStream.EndsWith(c_sLevelTextFileExt))
                continue;
            // Names come from the disk: one that climbs out of its archive is no level.
            if (sStream.Contains(zCTStrLiteral<char>(".."))) [[unlikely]]
            {
                zLOG_WARN("Level entry {0}/{1} skipped: its name holds \"..\"", sArchiveId, sStream);
                continue;
            }
            zSEntry& rNew = m_vEntries.AddLast(zSEntry());
            rNew.m_oLink.m_oRef = zCResourceRef(sArchiveId, sStream, nullptr);
            rNew.m_pArchiveEntry = &rEntry;
        }
    }
}

const zCTVector<zCGameLevelDatabase::zSEntry>& zCGameLevelDatabase::GetEntries()
{
    EnsureScanned();
    return m_vEntries;
}

const zCGameLevelDatabase::zSEntry* zCGameLevelDatabase::FindEntry(const zCResourceRef& a_rRef)
{
    EnsureScanned();
    for (zUInt uIndex = 0; uIndex < m_vEntries.GetLength(); ++uIndex)
        if (m_vEntries[uIndex].m_oLink.IsSameLevel(a_rRef))
            return &m_vEntries[uIndex];
    return nullptr;
}

const zCGameLevelDatabase::zSEntry* zCGameLevelDatabase::FindEntryByPath(const zCTStr<char>& a_sPath)
{
    zCResourceRef oRef;
    if (!oRef.SetFromFilePath(a_sPath))
        return nullptr;
    return FindEntry(oRef);
}

const zCGameLevelDatabase::zSEntry* zCGameLevelDatabase::FindEntryByArchiveEntry(const void* a_pArchiveEntry)
{
    EnsureScanned();
    for (zUInt uIndex = 0; uIndex < m_vEntries.GetLength(); ++uIndex)
        if (m_vEntries[uIndex].m_pArchiveEntry == a_pArchiveEntry)
            return &m_vEntries[uIndex];
    return nullptr;
}

bool zCGameLevelDatabase::ScanLevelIdentifier(const zCResourceRef& a_rLevel, zCGameLevelIdentifier& a_rIdentifier)
{
    zCTString<char> sPath;
    a_rLevel.GetSourceFilePath(sPath, true);
    zCTextLoader oLoader;
    if (oLoader.Open(sPath.GetBuffer()).IsFailure())
    {
        _zSilentError();
        return false;
    }
    const zCStatus oStatus = zCGameLevel::_ProcessSerializer(oLoader, nullptr, &a_rIdentifier, nullptr);
    oLoader.Close();
    if (oStatus.IsFailure())
    {
        _zSilentError();
        return false;
    }
    const zCResourceUniqueId& rId = a_rIdentifier.m_oIdentifier;
    static const zCUniqueId s_oNoId;
    if (rId.m_oRef.IsRefEmpty() || rId.m_oId == s_oNoId)
        return false;
    if (!(rId.m_oRef == a_rLevel))
        zLOG_ERROR("Error on level {0}, level ID is {1}", a_rLevel.GetStreamId(), rId.m_oRef.GetStreamId());
    return true;
}
