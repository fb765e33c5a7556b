#include "Resource/zResourcePaths.h"

#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zResourceCommon.h"

void zCResourceRef::GetSourceFilePath(zCTString<char>& a_rsPath, bool a_bReportErrors) const
{
    const zCTString<char>& sRoot = zCArchiveManager::GetRootDirectory();
    zASSERT(sRoot.IsNotEmpty());
    // Names set by code are not checked on the way in: one that would climb out of
    // the root gives no path at all.
    if (!zIsSafeStreamId(m_sStream) || !zIsSafeArchiveId(m_sArchive)) [[unlikely]]
    {
        if (a_bReportErrors)
            zLOG_WARN("Resource reference [{0}\\{1}] leaves the resource folder", m_sArchive, m_sStream);
        a_rsPath.Clear();
        return;
    }
    zCArchive* pArchive = zCArchiveManager::GetSingle().FindArchive(m_sArchive, true);
    if (pArchive == nullptr)
    {
        if (a_bReportErrors)
            zLOG_WARN("Archive {0} not found", m_sArchive);
        a_rsPath = zCTString<char>(sRoot, m_sArchive, zCTStrLiteral<char>("\\"), m_sStream);
        return;
    }
    if (zCArchiveEntry* pEntry = pArchive->FindEntry(m_sStream))
    {
        a_rsPath = pEntry->GetFilePath();
        return;
    }
    if (a_bReportErrors)
        zLOG_WARN("Entry {0} not found in archive {1}", m_sStream, m_sArchive);
    zASSERT(pArchive->GetMainDirectory().EndsWith('\\'));
    a_rsPath = zCTString<char>(pArchive->GetMainDirectory(), m_sStream);
}

bool zCResourceRef::SetFromFilePath(const zCTStr<char>& a_sPath)
{
    if (a_sPath.IsEmpty())
    {
        Clear();
        return false;
    }
    const zCTString<char>& sRoot = zCArchiveManager::GetRootDirectory();
    zASSERT(sRoot.IsNotEmpty());
    zCTStr<char> sRelative = a_sPath;
    const zUInt uCommon = a_sPath.FindFirstIndex(g_CommonResourcesFolderName);
    if (a_sPath.StartsWith(sRoot))
    {
        sRelative = a_sPath + sRoot.GetLength();
    }
    else if (uCommon != zCt::uMax && uCommon + g_CommonResourcesFolderName.GetLength() < a_sPath.GetLength())
    {
        sRelative = a_sPath + (uCommon + g_CommonResourcesFolderName.GetLength() + 1);
    }
    else if (zFilePath::IsAbsolute(a_sPath) || a_sPath.FindFirstIndex(zCTStrLiteral<char>("\\\\")) != zCt::uMax)
    {
        // Outside both folders: only a known entry's source path names a file.
        zCArchiveEntry* pEntry = zCArchiveManager::GetSingle().FindArchiveEntryFromSourceFilePath(a_sPath);
        if (pEntry == nullptr)
        {
            Clear();
            return false;
        }
        m_sArchive = pEntry->GetArchive().GetArchiveId();
        m_sStream = pEntry->GetStreamId();
        m_bRefEmpty = false;
        return true;
    }

    zUInt uSeparator = sRelative.FindFirstIndex('\\');
    if (uSeparator == zCt::uMax)
        uSeparator = sRelative.FindFirstIndex('/');
    if (uSeparator == zCt::uMax)
        return false;
    const bool bPrefixed = sRelative.GetFirst() == '@';
    const zCTStr<char> sArchive(sRelative.GetBuffer() + (bPrefixed ? 1 : 0), uSeparator - (bPrefixed ? 1 : 0), 0, 1);
    const zCTStr<char> sStream = sRelative + (uSeparator + 1);
    if (!zIsSafeStreamId(sStream) || !zIsSafeArchiveId(sArchive))
    {
        Clear();
        return false;
    }
    m_sArchive = sArchive;
    m_sStream = sStream;
    m_bRefEmpty = false;
    return true;
}

bool zResourceFindFile(const zCResourceRef& a_rRef, const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sSubFolder,
                       zCResourceRef& a_rOut)
{
    zCTString<char> sFolder = zFilePath::GetDirectory(a_rRef.GetStreamId());
    zFilePath::NormalizePath(sFolder, true);
    if (a_sFileName.IsEmpty())
    {
        a_rOut.Clear();
        return false;
    }
    auto TryCandidate = [&a_rRef, &a_rOut](const zCTString<char>& a_sCandidate)
    {
        if (!zIsSafeStreamId(a_sCandidate))
            return false;
        a_rOut.Set(a_rRef.GetArchiveId(), a_sCandidate);
        zCTString<char> sPath;
        a_rOut.GetSourceFilePath(sPath, false);
        return sPath.IsNotEmpty() && zFile::GetFileExists(sPath);
    };
    for (;;)
    {
        if (TryCandidate(zCTString<char>(sFolder, a_sFileName)))
            return true;
        zASSERT(sFolder.IsEmpty() || sFolder.GetLast() == '\\');
        if (TryCandidate(zCTString<char>(sFolder, a_sSubFolder, zCTStrLiteral<char>("\\"), a_sFileName)))
            return true;
        if (sFolder.IsEmpty())
        {
            a_rOut.Clear();
            return false;
        }
        // Up one folder: drop the last one with its separator.
        sFolder.Truncate(sFolder.GetLength() - 1);
        const zUInt uLast = sFolder.FindLastIndex('\\');
        sFolder.Truncate(uLast == zCt::uMax ? 0 : uLast + 1);
    }
}

bool zResourceFindFileInArchive(const zCTStr<char>& a_sArchiveId, const zCTStr<char>& a_sPath, zCResourceRef& a_rOut,
                                const zCTStr<char>& a_sStreamPrefix)
{
    zCArchive* pArchive = zCArchiveManager::GetSingle().FindArchive(a_sArchiveId, true);
    if (pArchive == nullptr)
    {
        a_rOut.Clear();
        return false;
    }
    const zCTStr<char> sFileName = zFilePath::GetFileName(a_sPath);
    const zCTString<char> sDirectory = zFilePath::GetDirectory(a_sPath);
    zCTString<char> sName;
    if (sDirectory.IsNotEmpty())
    {
        const zCTStr<char> sWithoutEnd(sDirectory.GetBuffer(), sDirectory.GetLength() - 1, 0, 1);
        const zUInt uLast = sWithoutEnd.FindLastIndex('\\');
        sName = uLast == zCt::uMax ? zCTString<char>(sDirectory) : zCTString<char>(sDirectory + (uLast + 1));
    }
    sName += sFileName;
    pArchive->LoadIfNeeded();
    zCArchiveEntry* pEntry = pArchive->FindEntryFromFileName(sName, false, a_sStreamPrefix);
    if (pEntry == nullptr)
        pEntry = pArchive->FindEntryFromFileName(sFileName, false, a_sStreamPrefix);
    if (pEntry == nullptr)
    {
        a_rOut.Clear();
        return false;
    }
    a_rOut.Set(a_sArchiveId, pEntry->GetStreamId());
    return true;
}

void _zNotifyNullResourcePtr(const zCResourceRef& a_rRef)
{
    zCTString<char> sPath;
    a_rRef.GetSourceFilePath(sPath, true);
    const zIMetaClass* pClass = a_rRef.GetResourceTypeMetaClass();
    if (pClass == nullptr)
    {
        zASSERT_MSG(
            false,
            zCTString<char>("Trying to access null resource pointer, which is pointing at '{0}'", sPath).GetBuffer());
        return;
    }
    zASSERT_MSG(false, zCTString<char>("Trying to access null resource pointer of type {0} ({1}), which is pointing "
                                       "at '{2}'",
                                       pClass->GetLabel(), pClass->GetName(), sPath)
                           .GetBuffer());
}
