#include "Serialization/zISerializer.h"

#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zCDependencyParser.h"
#include "Serialization/zISerializable.h"

zISerializer::~zISerializer()
{
    zASSERT(m_oLoadIdInfoMaps.m_uSize == 0);
    zASSERT(m_vObjectToDeleteAfterPostLoad.IsEmpty());
    zASSERT(m_vPostLoads.IsEmpty());
}

void zISerializer::AddObjectToDeleteAfterPostLoad(zISerializable& a_rObject)
{
    zASSERT(&a_rObject != m_pMainObject);
    zASSERT(m_vObjectToDeleteAfterPostLoad.Contains(&a_rObject) == false);
    if (&a_rObject == m_pMainObject || m_vObjectToDeleteAfterPostLoad.Contains(&a_rObject)) [[unlikely]]
        return;
    m_vObjectToDeleteAfterPostLoad.AddCopy(&a_rObject);
}

bool zISerializer::UnregisterPostLoad(zISerializable& a_rObject)
{
    return m_vPostLoads.Remove(&a_rObject);
}

zCTStr<char> zISerializer::GetStreamName() const
{
    return zCTStrLiteral<char>("<Unknown>");
}

zCStatus zISerializer::ProcessObjectAndPointers(zISerializable& a_rMainObject, const char*)
{
    m_pMainObject = &a_rMainObject;
    zCDependencyParser oParser(m_vpExistingObjects, m_vExistingClasses, m_pMainObject);
    oParser.m_bIsCooked = m_bIsCooked;
    oParser.AddClassChain(a_rMainObject.GetMetaClass());
    if (oParser.Serialize(a_rMainObject, "").IsFailure())
    {
        _zStopError();
        zASSERT_MSG(false, "Parsing of the main object failed");
    }
    while (!oParser.IsDone())
        if (oParser.ContinueParsing().IsFailure())
            return zFailure;
    return zSuccess;
}

void zISerializer::AddDebug(const char*)
{
}

zCStatus zISerializer::Serialize(zISerializable*&, const char*)
{
    zASSERT(false);
    return _zStartError(zCODE_REF, "Not implemented");
}

zCStatus zISerializer::Serialize(zInt16& a_riVal, const char* a_szName)
{
    zInt32 iVal = a_riVal;
    const zCStatus oStatus = Serialize(iVal, a_szName);
    a_riVal = zInt16(iVal);
    return oStatus;
}

zCStatus zISerializer::Serialize(zUInt16& a_ruVal, const char* a_szName)
{
    zUInt32 uVal = a_ruVal;
    const zCStatus oStatus = Serialize(uVal, a_szName);
    a_ruVal = zUInt16(uVal);
    return oStatus;
}

zCStatus zISerializer::Serialize(const void*, const char*)
{
    zASSERT(false);
    return _zStartError(zCODE_REF, "Not implemented");
}

void zISerializer::RegisterPostLoad(zISerializable& a_rObj)
{
    if (&a_rObj == m_pMainObject || !a_rObj.GetHasPostLoad())
        return;
    zASSERT(m_vPostLoads.Contains(&a_rObj) == false);
    if (m_vPostLoads.Contains(&a_rObj)) [[unlikely]]
        return;
    m_vPostLoads.AddCopy(&a_rObj);
}

void zISerializer::CallPostLoads()
{
    if (m_pMainObject != nullptr && m_pMainObject->GetHasPostLoad())
        m_pMainObject->OnPostLoad(*this);
    const zUInt uPostLoads = m_vPostLoads.GetLength();
    for (zUInt uIndex = 0; uIndex < uPostLoads && uIndex < m_vPostLoads.GetLength(); ++uIndex)
    {
        zISerializable& rMemberObject = *m_vPostLoads[uIndex];
        zASSERT(rMemberObject.GetHasPostLoad());
        rMemberObject.OnPostLoad(*this);
    }
    // Objects already called above are skipped: a table object read through its
    // record was registered there.
    const zUInt uObjects = m_vpExistingObjects.GetLength();
    for (zUInt uIndex = 0; uIndex < uObjects && uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
    {
        zISerializable* pObject = m_vpExistingObjects[uIndex];
        if (pObject != nullptr && pObject->GetHasPostLoad() && !m_vPostLoads.Contains(pObject))
            pObject->OnPostLoad(*this);
    }
}

void zISerializer::DeleteObjectsAfterPostLoad()
{
    for (zISerializable* pObject : _zItems(m_vObjectToDeleteAfterPostLoad))
        delete pObject;
    m_vObjectToDeleteAfterPostLoad.Clear();
}

void zISerializer::ClearLoadedObjects()
{
    m_vpExistingObjects.Clear();
    m_vLoadedObjects.Clear();
    m_vuHandedOut.Clear();
    m_mOwnedObjects.clear();
    m_vPostLoads.Clear();
}

void zISerializer::AddLoadedObject(zISerializable& a_rObject)
{
    m_vpExistingObjects.AddCopy(&a_rObject);
    // Asked now, while the new object is at hand.
    m_vLoadedObjects.AddCopy(zSLoadedObject{&a_rObject, &a_rObject.GetMetaClass()});
}

void zISerializer::TruncateLoadedObjects(zUInt a_uLength)
{
    if (a_uLength < m_vpExistingObjects.GetLength())
        m_vpExistingObjects.Resize(a_uLength);
    if (a_uLength < m_vLoadedObjects.GetLength())
        m_vLoadedObjects.Resize(a_uLength);
}

void zISerializer::DeleteObjectsNotTaken()
{
    // After a load: a table object that no pointer took (or that its only pointer
    // refused) belongs to nothing, unless it waits for its own deletion.
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength() && !m_bKeepObjectsNotTaken; ++uIndex)
        if ((uIndex >= m_vuHandedOut.GetLength() || m_vuHandedOut[uIndex] == 0) &&
            !m_vObjectToDeleteAfterPostLoad.Contains(m_vpExistingObjects[uIndex]))
            delete m_vpExistingObjects[uIndex];
    ClearLoadedObjects();
}

void zISerializer::MarkObjectHandedOut(zUInt a_uIndex)
{
    while (m_vuHandedOut.GetLength() <= a_uIndex)
        m_vuHandedOut.AddCopy(zUInt8(0));
    // Counted: an object two pointers took stays taken when one of them refuses it.
    // A count that reaches the top stays there, taken for good.
    if (m_vuHandedOut[a_uIndex] != 0xFF)
        ++m_vuHandedOut[a_uIndex];
}

void zISerializer::UnmarkObjectHandedOut(const zISerializable* a_pObject)
{
    zUInt uIndex = 0;
    if (m_vpExistingObjects.Find(const_cast<zISerializable*>(a_pObject), &uIndex) &&
        uIndex < m_vuHandedOut.GetLength() && m_vuHandedOut[uIndex] != 0 && m_vuHandedOut[uIndex] != 0xFF)
        --m_vuHandedOut[uIndex];
}

void zISerializer::DeleteObjectsNotHandedOut()
{
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
        if (uIndex >= m_vuHandedOut.GetLength() || m_vuHandedOut[uIndex] == 0)
            delete m_vpExistingObjects[uIndex];
    m_vpExistingObjects.Clear();
    m_vLoadedObjects.Clear();
    m_vuHandedOut.Clear();
    m_mOwnedObjects.clear();
}

bool zISerializer::IsOwnedObject(const zISerializable* a_pObject) const
{
    return m_mOwnedObjects.find(a_pObject) != m_mOwnedObjects.end();
}

bool zISerializer::ClaimOwnedObject(const zISerializable* a_pObject, const zISerializable* a_pOwner)
{
    if (a_pObject == m_pMainObject)
        return false;
    if (IsOwnedObject(a_pObject))
        return false;
    // Up the owners of the owner: meeting the object closes a cycle.
    const zISerializable* pAncestor = a_pOwner;
    for (size_t stDepth = 0; pAncestor != nullptr && stDepth <= m_mOwnedObjects.size(); ++stDepth)
    {
        if (pAncestor == a_pObject)
            return false;
        const auto itOwner = m_mOwnedObjects.find(pAncestor);
        pAncestor = itOwner != m_mOwnedObjects.end() ? itOwner->second : nullptr;
    }
    m_mOwnedObjects.emplace(a_pObject, a_pOwner);
    return true;
}

void zISerializer::RebuildExistingClassesKeys()
{
    if (m_mExistingClassesKeys.GetLength() == m_vExistingClasses.GetLength())
        return;
    m_mExistingClassesKeys.Clear();
    for (zCMetaClassSaveInfo& rInfo : _zItems(m_vExistingClasses))
    {
        zASSERT(m_mExistingClassesKeys.FindByKey(rInfo.m_uId) == nullptr);
        if (m_mExistingClassesKeys.FindByKey(rInfo.m_uId) == nullptr)
            m_mExistingClassesKeys.AddCopy(rInfo.m_uId, &rInfo);
    }
}

const zCMetaClassSaveInfo& zISerializer::FastFindMetaClassSaveInfoFromId(zUInt32 a_uId) const
{
    zASSERT_EQ(m_mExistingClassesKeys.GetLength(), m_vExistingClasses.GetLength());
    static const zCMetaClassSaveInfo s_oMissing;
    zCMetaClassSaveInfo* const* ppFoundMetaClassInfo = m_mExistingClassesKeys.FindByKey(a_uId);
    if (ppFoundMetaClassInfo == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("ppFoundMetaClassInfo != 0", zCTString<char>("Cannot find meta class with id {}", a_uId),
                          zCODE_REF);
        return s_oMissing;
    }
    return **ppFoundMetaClassInfo;
}

zSClassInfo zISerializer::GetLoadedClassInfo(zUInt32 a_uId) const
{
    if (m_vExistingClasses.IsNotEmpty())
    {
        // A class the file's table lacks is data, not a broken program: it reads
        // as version 0, as in the older layout.
        zCMetaClassSaveInfo* const* ppInfo = m_mExistingClassesKeys.FindByKey(a_uId);
        if (ppInfo == nullptr) [[unlikely]]
            return zSClassInfo{};
        return zSClassInfo{(*ppInfo)->m_uVersionMaj, (*ppInfo)->m_uVersionMin};
    }
    zASSERT(m_bNeedIdInfoMaps);
    if (m_oLoadIdInfoMaps.m_uSize == 0) [[unlikely]]
        return zSClassInfo{};
    const zSClassInfo* pInfo = m_oLoadIdInfoMaps.GetTop().FindByKey(a_uId);
    return pInfo != nullptr ? *pInfo : zSClassInfo{};
}

const zCMetaClassSaveInfo* zISerializer::FindMetaClassSaveInfoFromId(zUInt32 a_uId, zUInt* a_puIndex) const
{
    for (zUInt uIndex = 0; uIndex < m_vExistingClasses.GetLength(); ++uIndex)
        if (m_vExistingClasses[uIndex].m_uId == a_uId)
        {
            if (a_puIndex != nullptr)
                *a_puIndex = uIndex;
            return &m_vExistingClasses[uIndex];
        }
    return nullptr;
}

void zISerializer::ApplyHeaderFlag(const zCTStr<char>& a_sName, const zCTStr<char>& a_sValue)
{
    if (a_sName == zCTStrLiteral<char>("Cooked"))
        m_bIsCooked = a_sValue == zCTStrLiteral<char>("1");
}

void zISerializer::PushLoadIdInfoMap()
{
    if (m_bNeedIdInfoMaps)
        m_oLoadIdInfoMaps.Push();
}

void zISerializer::PopLoadIdInfoMap()
{
    if (m_bNeedIdInfoMaps)
        m_oLoadIdInfoMaps.Pop();
}

void zISerializer::SetLoadedClassInfo(zUInt32 a_uId, const zSClassInfo& a_rInfo)
{
    if (!m_bNeedIdInfoMaps || m_oLoadIdInfoMaps.m_uSize == 0)
        return;
    zCLoadIdInfoMap& rMap = m_oLoadIdInfoMaps.GetTop();
    if (zSClassInfo* pInfo = rMap.FindByKey(a_uId))
        *pInfo = a_rInfo;
    else
        rMap.Add(a_uId, a_rInfo);
}

zCStatus _zAddMemberErrorLine(const zISerializer& a_rSerializer, const char* a_szName, const zCCodeRef& a_rCodeRef)
{
    zCTString<char> sLine("Error ");
    if (a_szName != nullptr && a_szName[0] != 0)
    {
        sLine += "\"";
        sLine += a_szName;
        sLine += "\" attribute ";
    }
    else
    {
        sLine += "0 attribute ";
    }
    sLine += a_rSerializer.GetDirectionText();
    return _zAddErrorLine(a_rCodeRef, sLine);
}

zCStatus _zAddMemberTextErrorLine(const zISerializer& a_rSerializer, const char* a_szMemberText,
                                  const zCCodeRef& a_rCodeRef)
{
    zCTString<char> sLine("Error ");
    sLine += a_szMemberText;
    sLine += a_rSerializer.GetDirectionText();
    return _zAddErrorLine(a_rCodeRef, sLine);
}

zCStatus _zAddParentClassErrorLine(const zISerializer& a_rSerializer, const char* a_szParentName,
                                   const zCCodeRef& a_rCodeRef)
{
    zCTString<char> sLine("Error ");
    sLine += a_rSerializer.GetDirectionText();
    sLine += " parent class ";
    sLine += a_szParentName;
    return _zAddErrorLine(a_rCodeRef, sLine);
}
