#include "Serialization/zCDependencyParser.h"

#include "Kernel/zAssert.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zISerializable.h"

zCDependencyParser::zCDependencyParser(zCTVector<zISerializable*>& a_rvpObjects,
                                       zCTVector<zCMetaClassSaveInfo>& a_rvClasses, zISerializable* a_pMainObject)
    : m_pvpObjects(&a_rvpObjects), m_pvClasses(&a_rvClasses), m_pParsedMainObject(a_pMainObject)
{
    m_bNeedIdInfoMaps = false;
    for (const zISerializable* pObject : _zItems(a_rvpObjects))
        m_oKnownObjects.insert(pObject);
    for (const zCMetaClassSaveInfo& rInfo : _zItems(a_rvClasses))
        m_oKnownClasses.insert(rInfo.m_uId);
}

zCDependencyParser::~zCDependencyParser()
{
    m_vpExistingObjects.Clear();
    m_vPostLoads.Clear();
    m_vObjectToDeleteAfterPostLoad.Clear();
    m_vpPendingObjects.Clear();
}

zCVersion zCDependencyParser::GetFileVersion() const
{
    zASSERT_MSG(false, "The dependency parser has no file version");
    return zCVersion{0, 0};
}

bool zCDependencyParser::HasClass(zUInt32 a_uId) const
{
    return m_oKnownClasses.count(a_uId) != 0;
}

void zCDependencyParser::AddClassChain(const zIMetaClass& a_rMetaClass)
{
    for (const zIMetaClass* pClass = &a_rMetaClass; pClass != nullptr; pClass = pClass->GetSuperClass())
    {
        if (!m_oKnownClasses.insert(pClass->GetId()).second)
            return;
        m_pvClasses->AddCopy(zCMetaClassSaveInfo(*pClass));
    }
}

zCStatus zCDependencyParser::Serialize(zISerializable& a_rObject, const char*)
{
    AddClassChain(a_rObject.GetMetaClass());
    return a_rObject.Serialize(*this);
}

zCStatus zCDependencyParser::Serialize(zISerializable*& a_rpObject, const char*)
{
    zISerializable* pObject = a_rpObject;
    if (pObject == nullptr)
        return zSuccess;
    AddClassChain(pObject->GetMetaClass());
    if (pObject != m_pParsedMainObject && m_oKnownObjects.insert(pObject).second)
    {
        m_pvpObjects->AddCopy(pObject);
        m_vpPendingObjects.AddCopy(pObject);
    }
    return zSuccess;
}

zCStatus zCDependencyParser::ContinueParsing()
{
    zISerializable* pObj = m_vpPendingObjects[m_vpPendingObjects.GetLength() - 1];
    m_vpPendingObjects.RemoveAt(m_vpPendingObjects.GetLength() - 1);
    zASSERT(pObj != 0);
    if (pObj == nullptr) [[unlikely]]
        return zSuccess;
    return pObj->Serialize(*this);
}
