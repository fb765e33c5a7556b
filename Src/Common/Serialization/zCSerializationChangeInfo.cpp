#include "Serialization/zCSerializationChangeInfo.h"

#include "Kernel/zAssert.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zISerializer.h"

namespace
{
// The id of a registered class; 0 (after the assertion) when the registry lacks it.
zUInt32 _FindClassId(const zCTStr<char>& a_sName)
{
    const zCTString<char> sName(a_sName);
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClassByName(sName.GetBuffer(), true);
    zASSERT_NOT_NULL(pClass);
    return pClass != nullptr ? pClass->GetId() : 0;
}
} // namespace

bool zCSerializationChangeInfo::HandleClassNameChange(const zCTStr<char>& a_sOld, const zCTStr<char>& a_sNew)
{
    zASSERT_NE(a_sOld, a_sNew);
    if (!(*m_psRecordedClassName == a_sOld) || !(*m_psExpectedClassName == a_sNew))
        return false;
    *m_psRecordedClassName = a_sNew;
    m_uRecordedClassId = _FindClassId(a_sNew);
    return true;
}

bool zCSerializationChangeInfo::HandleClassNameChange(const zCTStr<char>& a_sOld, const zCTStr<char>& a_sNew,
                                                      bool a_bKeepCount)
{
    if (!(*m_psRecordedClassName == a_sOld) || !(*m_psExpectedClassName == a_sNew))
        return false;
    *m_psRecordedClassName = a_sNew;
    *m_pRecordedVersion = zSClassInfo{1, 0};
    m_uRecordedClassId = _FindClassId(a_sNew);
    AddClassInfoToSerializer(a_sOld);
    if (!a_bKeepCount)
        ++*m_puSkipCount;
    return true;
}

bool zCSerializationChangeInfo::HandleClassKept(const zCTStr<char>& a_sName)
{
    if (!(*m_psRecordedClassName == a_sName))
        return false;
    AddClassInfoToSerializer(a_sName);
    return true;
}

void zCSerializationChangeInfo::AddClassInfoToSerializer(const zCTStr<char>& a_sClassName)
{
    const zCTString<char> sName(a_sClassName);
    const zIMetaClass* pOldClass = zCMetaClassLister::GrabInstance().TryFindMetaClassByName(sName.GetBuffer(), true);
    zASSERT_NOT_NULL(pOldClass);
    if (pOldClass == nullptr || m_pSerializer == nullptr)
        return;
    if (m_pSerializer->FindMetaClassSaveInfoFromId(pOldClass->GetId()) != nullptr)
        return;
    const zSMetaClassVersion& rVersion = pOldClass->GetVersion();
    if (m_pSerializer->m_bNeedIdInfoMaps)
        m_pSerializer->SetLoadedClassInfo(pOldClass->GetId(), zSClassInfo{rVersion.m_u16Major, rVersion.m_u16Minor});
    m_pSerializer->RebuildExistingClassesKeys();
}
