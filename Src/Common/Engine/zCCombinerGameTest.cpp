#include "Engine/zCCombinerGameTest.h"

#include "Engine/zCGameProbe.h"
#include "Serialization/zISerializer.h"

void zCCombinerGameTest::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Combine"));
}

zCCombinerGameTest::zCCombinerGameTest(const zCCombinerGameTest& a_rOther)
    : zIGameTest(a_rOther), m_bAnd(a_rOther.m_bAnd)
{
    m_pProbe = nullptr;
    for (zUInt uIndex = 0; uIndex < a_rOther.m_vpTests.GetLength(); ++uIndex)
    {
        zIGameTest* pClone = nullptr;
        if (zISerializable::CloneObjectT(*a_rOther.m_vpTests[uIndex], pClone).IsSuccess() && pClone != nullptr)
            m_vpTests.AddCopy(pClone);
    }
}

zCCombinerGameTest::~zCCombinerGameTest()
{
    _DeleteTests();
}

void zCCombinerGameTest::_DeleteTests()
{
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
        delete m_vpTests[uIndex];
    m_vpTests.Clear();
}

bool zCCombinerGameTest::Test(bool& a_rbResult) const
{
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
    {
        bool bChild = false;
        if (!m_vpTests[uIndex]->Call(bChild))
            return false;
        if (bChild != m_bAnd)
        {
            a_rbResult = bChild;
            return true;
        }
    }
    a_rbResult = m_bAnd;
    return true;
}

bool zCCombinerGameTest::AddTest(zIGameTest* a_pTest)
{
    zASSERT_NOT_NULL(a_pTest);
    if (a_pTest == nullptr || a_pTest == this || m_vpTests.Contains(a_pTest)) [[unlikely]]
        return false;
    a_pTest->SetProbe(m_pProbe);
    if (m_pProbe != nullptr && m_pProbe->IsGameRegistered())
        a_pTest->OnGameRegister();
    m_vpTests.AddCopy(a_pTest);
    return true;
}

void zCCombinerGameTest::SetProbe(zCGameProbe* a_pProbe)
{
    m_pProbe = a_pProbe;
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
        m_vpTests[uIndex]->SetProbe(a_pProbe);
}

void zCCombinerGameTest::OnGameRegister()
{
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
        m_vpTests[uIndex]->OnGameRegister();
}

void zCCombinerGameTest::OnGameUnregister()
{
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
        m_vpTests[uIndex]->OnGameUnregister();
}

void zCCombinerGameTest::OnSceneChanged()
{
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
        m_vpTests[uIndex]->OnSceneChanged();
}

void zCCombinerGameTest::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                                   const zIGameAtom* a_pAtom) const
{
    if (a_eCheck != zSGameCheck::PreStart)
        return;
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
        m_vpTests[uIndex]->GameCheck(a_eCheck, a_rReport, a_pAtom);
}

void zCCombinerGameTest::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (m_vpTests.IsEmpty())
        return;
    if (m_bNegate)
        a_rsOut += "NOT(";
    for (zUInt uIndex = 0; uIndex < m_vpTests.GetLength(); ++uIndex)
    {
        if (uIndex != 0)
            a_rsOut += m_bAnd ? " AND " : " OR ";
        m_vpTests[uIndex]->GetDebugName(a_rsOut);
    }
    if (m_bNegate)
        a_rsOut += ")";
}

zCStatus zCCombinerGameTest::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameTest::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameTest", zCODE_REF);
    if (a_rSerializer.IsLoading())
        _DeleteTests();
    if (_zSerializeOwnedGameTests(a_rSerializer, m_vpTests, *this).IsFailure() ||
        a_rSerializer.Serialize(m_bAnd, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
