#include "Engine/zIGameTest.h"

#include "Engine/zCGameProbe.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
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
zCStatus _RefuseShared(zISerializer& a_rSerializer, zIGameTest*& a_rpTest)
{
    // Another owner keeps it; one that closed a cycle and that no owner took goes
    // back to the loader's table, which the failed load frees.
    if (a_rpTest != a_rSerializer.m_pMainObject && !a_rSerializer.IsOwnedObject(a_rpTest))
        a_rSerializer.UnmarkObjectHandedOut(a_rpTest);
    a_rpTest = nullptr;
    return _zStartError(zCODE_REF, zCTString<char>("Game test held twice in the test tree or in a cycle, error {0}",
                                                   a_rSerializer.GetDirectionText()));
}
} // namespace

zCStatus _zSerializeOwnedGameTest(zISerializer& a_rSerializer, zIGameTest*& a_rpTest, const zISerializable& a_rOwner)
{
    if (a_rSerializer.SerializeValue(a_rpTest, "").IsFailure())
        return zFailure;
    if (a_rSerializer.IsLoading() && a_rpTest != nullptr && !a_rSerializer.ClaimOwnedObject(a_rpTest, &a_rOwner))
        return _RefuseShared(a_rSerializer, a_rpTest);
    return zSuccess;
}

zCStatus _zSerializeOwnedGameTests(zISerializer& a_rSerializer, zCTVector<zIGameTest*>& a_rvpTests,
                                   const zISerializable& a_rOwner)
{
    zCStatus oStatus = a_rSerializer.SerializeValue(a_rvpTests, "");
    if (a_rSerializer.IsSaving())
        return oStatus;
    // The first holder of a test keeps it; the holder frees only what it claimed.
    for (zUInt uIndex = 0; uIndex < a_rvpTests.GetLength();)
    {
        zIGameTest*& rpTest = a_rvpTests[uIndex];
        if (rpTest != nullptr && a_rSerializer.ClaimOwnedObject(rpTest, &a_rOwner))
        {
            ++uIndex;
            continue;
        }
        if (rpTest != nullptr && oStatus.IsSuccess())
            oStatus = _RefuseShared(a_rSerializer, rpTest);
        a_rvpTests.RemoveAt(uIndex);
    }
    return oStatus;
}
