#include "Engine/zIGameTest.h"

#include "Engine/zCGameProbe.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"
#include "Serialization/zSTSerialize.h"

void zIGameTest::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
    zMETA_ATTRIBUTE(8208, m_bNegate);
}

zCStatus zIGameTest::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving() || a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor > 0)
        if (a_rSerializer.Serialize(m_bNegate, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

bool zIGameTest::Call(bool& a_rbResult) const
{
    bool bResult = false;
    const bool bSuccess = Test(bResult);
    a_rbResult = bResult != m_bNegate;
    return bSuccess;
}

zCTBuffer<zCGameObject*> zIGameTest::GetContextGos(const zCTStr<char>& a_sContext) const
{
    if (m_pProbe == nullptr || m_pProbe->GetOwner() == nullptr)
        return zCTBuffer<zCGameObject*>();
    return m_pProbe->GetOwner()->GetContextGos(a_sContext);
}

zCGameObject* zIGameTest::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    if (m_pProbe == nullptr || m_pProbe->GetOwner() == nullptr)
        return nullptr;
    return m_pProbe->GetOwner()->FindGoInContext(a_sGoName, a_sContext);
}

void zIGameTest::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    if (m_pProbe != nullptr && m_pProbe->GetOwner() != nullptr)
        m_pProbe->GetOwner()->ListContexts(a_rLister);
}

namespace
{
constexpr const char* c_szTestRefusal = "Game test held twice in the test tree or in a cycle";
} // namespace

zCStatus _zSerializeOwnedGameTest(zISerializer& a_rSerializer, zIGameTest*& a_rpTest, const zISerializable& a_rOwner)
{
    return zSerializeOwnedObject(a_rSerializer, a_rpTest, a_rOwner, c_szTestRefusal);
}

// The first holder of a test keeps it; the holder frees only what it claimed.
zCStatus _zSerializeOwnedGameTests(zISerializer& a_rSerializer, zCTVector<zIGameTest*>& a_rvpTests,
                                   const zISerializable& a_rOwner)
{
    return zSerializeOwnedObjects(a_rSerializer, a_rvpTests, a_rOwner, false, c_szTestRefusal);
}
