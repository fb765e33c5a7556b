#include "Serialization/zCClassInfoLoaderHarvester.h"

#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zISerializer.h"

zCClassInfoLoaderHarvester::zCClassInfoLoaderHarvester(zISerializer& a_rSerializer, zISerializable& a_rObject,
                                                       zUInt32 a_uFileClassId)
    : m_rSerializer(a_rSerializer), m_rObject(a_rObject), m_uFileClassId(a_uFileClassId)
{
    zASSERT(m_rSerializer.GetFileVersion().m_u16Minor >= 10);
}

zCStatus _zHandleClassChange(zISerializer& a_rSerializer, zISerializable& a_rObject, zCTString<char>& a_rsFileName,
                             zUInt32& a_ruFileId, zSClassInfo& a_rFileVersion, const zCTStr<char>& a_rsLiveName,
                             zUInt32 a_uLiveId, zInt& a_riSkipCount, bool& a_rbDone)
{
    const bool bNameDiffers = !(a_rsFileName == a_rsLiveName);
    const bool bIdDiffers = a_ruFileId != a_uLiveId;
    const zCTString<char> sOldName(a_rsFileName);
    const zUInt32 uOldId = a_ruFileId;
    const zSClassInfo oOldVersion = a_rFileVersion;
    zCSerializationChangeInfo oInfo(&a_rSerializer, &a_rsFileName, &a_rsLiveName, &a_rFileVersion, &a_riSkipCount);
    oInfo.m_uRecordedClassId = a_ruFileId;
    oInfo.m_uExpectedClassId = a_uLiveId;
    if (!a_rObject.HandleSerializationChange(oInfo))
    {
        _zStartError(zCODE_REF, "Class hierarchical change was not handled");
        return _zAddErrorLine(
            zCODE_REF, zCTString<char>("File class '{0}[{1}]({2}.{3})'; Expected engine class '{4}[{5}]'", sOldName,
                                       uOldId, oOldVersion.m_uMajor, oOldVersion.m_uMinor, a_rsLiveName, a_uLiveId));
    }
    a_ruFileId = oInfo.m_uRecordedClassId;
    const bool bFixed = (bNameDiffers && a_rsFileName == a_rsLiveName) || (bIdDiffers && a_ruFileId == a_uLiveId);
    if (!bFixed)
        a_rbDone = true;
    return zSuccess;
}

zCStatus _zCheckClassVersion(const zCTStr<char>& a_rsFileName, const zSClassInfo& a_rFileVersion, zUInt32 a_uLiveMajor,
                             zUInt32 a_uLiveMinor)
{
    if (a_rFileVersion.m_uMajor != a_uLiveMajor)
        return _zStartError(zCODE_REF,
                            zCTString<char>("Major version change. Class {0}: serialized:V{1}.{2}, current:V{3}.{4}",
                                            a_rsFileName, a_rFileVersion.m_uMajor, a_rFileVersion.m_uMinor,
                                            a_uLiveMajor, a_uLiveMinor));
    if (a_rFileVersion.m_uMinor > a_uLiveMinor)
    {
        _zStartError(zCODE_REF, "Executable version older than serialized version. Get a newer executable.");
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Unknown class version of '{0}' (serialized:V{1}.{2}, current:V{3}.{4})",
                                              a_rsFileName, a_rFileVersion.m_uMajor, a_rFileVersion.m_uMinor,
                                              a_uLiveMajor, a_uLiveMinor));
    }
    return zSuccess;
}

zCStatus zCClassInfoLoaderHarvester::OnNewClass(const zCTStr<char>& a_rsName, zUInt32 a_uId, zUInt32 a_uMajor,
                                                zUInt32 a_uMinor)
{
    if (m_iSkipCount > 0)
    {
        --m_iSkipCount;
        return zSuccess;
    }
    if (m_bDone)
        return zSuccess;
    const zCMetaClassSaveInfo* pRow = m_rSerializer.FindMetaClassSaveInfoFromId(m_uFileClassId);
    if (pRow == nullptr)
        return _zStartError(zCODE_REF, zCTString<char>("Class ID {0} not found", m_uFileClassId));
    // The class as the file saved it, the common case: nothing to copy or add.
    if (pRow->m_uId == a_uId && pRow->m_sName == a_rsName && pRow->m_uVersionMaj == a_uMajor &&
        pRow->m_uVersionMin <= a_uMinor)
    {
        if (m_rSerializer.m_bNeedIdInfoMaps)
            m_rSerializer.SetLoadedClassInfo(a_uId, zSClassInfo{pRow->m_uVersionMaj, pRow->m_uVersionMin});
        m_rSerializer.RebuildExistingClassesKeys();
        m_uFileClassId = pRow->m_uParentId;
        return zSuccess;
    }
    // Copies: a handler may add rows to the table.
    zCTString<char> sFileName(pRow->m_sName);
    zUInt32 uFileId = pRow->m_uId;
    zSClassInfo oFileVersion{pRow->m_uVersionMaj, pRow->m_uVersionMin};
    const zUInt32 uParentId = pRow->m_uParentId;
    const zCMetaClassSaveInfo oRow = *pRow;
    if (!(sFileName == a_rsName) || uFileId != a_uId)
        if (_zHandleClassChange(m_rSerializer, m_rObject, sFileName, uFileId, oFileVersion, a_rsName, a_uId,
                                m_iSkipCount, m_bDone)
                .IsFailure())
            return zFailure;
    if (_zCheckClassVersion(sFileName, oFileVersion, a_uMajor, a_uMinor).IsFailure())
        return zFailure;
    if (m_rSerializer.m_bNeedIdInfoMaps)
        m_rSerializer.SetLoadedClassInfo(a_uId, oFileVersion);
    // A renamed class's version is asked under its live id, which the file's table
    // may lack: the table receives a row for it.
    if (m_rSerializer.FindMetaClassSaveInfoFromId(a_uId) == nullptr)
    {
        zCMetaClassSaveInfo& rAdded = m_rSerializer.m_vExistingClasses.AddCopy(oRow);
        rAdded.m_sName = a_rsName;
        rAdded.m_uId = a_uId;
        rAdded.m_uVersionMaj = zUInt16(oFileVersion.m_uMajor);
        rAdded.m_uVersionMin = zUInt16(oFileVersion.m_uMinor);
    }
    m_rSerializer.RebuildExistingClassesKeys();
    m_uFileClassId = uParentId;
    return zSuccess;
}
